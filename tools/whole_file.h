// Writing a whole file at once, for the tools, the tests and the benchmarks.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace rod {

// Replaces the file's bytes; false when it cannot be written.
inline bool WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace rod
