/*
 * Creates, patches, resizes, reads and checks test files through the standard library. WriteFile
 * and PatchFile throw when the write fails, while ResizeFile, ReadFile and PathExists report
 * failure through their results.
 */
#include "support/file_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/whole_file.h"

namespace rod::testing {

void WriteFile(const std::string& path, const std::string& bytes) {
  if (!WriteWholeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void PatchFile(const std::string& path, uint64_t offset, const std::string& bytes) {
  // Opening for input and output together keeps the file's existing bytes, so only the patched
  // range changes and the length grows only if the patch runs past the end.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) throw std::runtime_error("cannot patch " + path);
}

bool ResizeFile(const std::string& path, uint64_t size) {
  std::error_code error;
  std::filesystem::resize_file(path, size, error);
  return !error;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PathExists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as present.
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

void MakeDirectory(const std::string& path) { std::filesystem::create_directories(path); }

}  // namespace rod::testing
