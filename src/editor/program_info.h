// The program's name plate, shown in the record screen's title and in the credits.
#pragma once

namespace rod {

constexpr const char* ProgramVersion = "v1.00";
constexpr const char* ReleaseDate = "April 30th, 2008.";

}  // namespace rod
