// Windows error numbers as the DOS ones the program reports: most are DOS's own numbers,
// kept by Windows; the few that differ are mapped in one table.
#pragma once

#include <cstdint>

namespace rod {

// The DOS error for a failed open, seek, size, truncate, delete or close.
int DosErrorFromWindows(uint32_t error);

}  // namespace rod
