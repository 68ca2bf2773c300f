// errno values as the DOS error numbers the program reports: every errno this program can
// meet is mapped in one table.
#pragma once

namespace rod {

// The DOS error for a failed open, seek, size, truncate, delete or close.
int DosErrorFromErrno(int error_number);

}  // namespace rod
