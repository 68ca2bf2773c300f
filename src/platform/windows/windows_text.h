// Names and texts between the program and the Windows API: UTF-8 inside, UTF-16 at the
// system calls.
#pragma once

#include <string>
#include <string_view>

namespace rod {

// UTF-8 as UTF-16. Bytes that are not UTF-8 are taken as CP437, the code page of the DOS
// program's own files, so that a RODEDEDA.CFG written on DOS still names its directory.
std::wstring Widen(std::string_view text);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view text);

}  // namespace rod
