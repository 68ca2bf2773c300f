// Files for tests: whole-file reads and writes, and the scratch directories they go in.
#pragma once

#include <cstdint>
#include <string>

#include "tools/scratch_dir.h"

namespace rod::testing {

void WriteFile(const std::string& path, const std::string& bytes);
// Writes `bytes` over the file's bytes from `offset` on, in place.
void PatchFile(const std::string& path, uint64_t offset, const std::string& bytes);
// Makes the file `size` bytes long, the new part a hole; false when the file system refuses.
bool ResizeFile(const std::string& path, uint64_t size);
// The whole file; an empty text when it cannot be read.
std::string ReadFile(const std::string& path);
bool PathExists(const std::string& path);
void MakeDirectory(const std::string& path);

}  // namespace rod::testing
