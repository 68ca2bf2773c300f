/*
 * File and path helpers built on the FileSystem interface; every file error goes through
 * EndOnFileError with a place naming the caller. AppendLineToFile creates the file if needed,
 * reopens it read-write, cuts it at an end-of-file mark near the end and writes after it.
 * StartUtilities reads censor.dat from the program's directory.
 */
#include "console/file_helpers.h"

#include <algorithm>
#include <cstdint>

#include "console/text.h"
#include "console/text_file.h"
#include "platform/dos_path.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

constexpr size_t kEndOfFileWindow = 128;
constexpr size_t kCensorLineCapacity = 10;
constexpr int kCensorLines = 7;

// Cuts the open file at the first end-of-file mark within its last 128 bytes.
void CutAtEndOfFileMark(FileSystem& files, int handle, const std::string& place) {
  uint64_t size = 0;
  EndOnFileError(files.Size(handle, &size), place);
  // Only the last 128 bytes are searched: a 1000-byte file is read from byte 872, and a shorter
  // one from 0.
  const uint64_t start = size > kEndOfFileWindow ? size - kEndOfFileWindow : 0;
  EndOnFileError(files.Seek(handle, start), place);
  uint8_t tail[kEndOfFileWindow];
  size_t done = 0;
  EndOnFileError(files.Read(handle, tail, static_cast<size_t>(size - start), &done), place);
  const uint8_t* mark = std::find(tail, tail + done, kEndOfFileMark);
  if (mark != tail + done) {
    // The file is cut at the mark, dropping it and all after it: a mark at tail[5] from start 872
    // leaves 877 bytes.
    size = start + static_cast<uint64_t>(mark - tail);
    EndOnFileError(files.Truncate(handle, size), place);
  }
  // Seeking to the possibly new end makes the following write append.
  EndOnFileError(files.Seek(handle, size), place);
}

}  // namespace

bool FileExists(FileSystem& files, const std::string& name) { return files.Exists(name); }

void DeleteFileIfPresent(FileSystem& files, const std::string& name) {
  if (FileExists(files, name)) files.Delete(name);
}

std::string AddBackslash(const std::string& path) {
  if (path.empty()) return path;
  const char last = path.back();
  if (IsSeparator(last) || last == ':' || last == '\0') return path;
  // The result is held to the text limit of 255 characters.
  return CutText(path + '/');
}

std::string RemoveBackslash(std::string path) {
  if (!path.empty() && IsSeparator(path.back())) path.pop_back();
  return path;
}

std::string ProgramDirectory(FileSystem& files) {
  std::string path;
  // On failure the directory is empty, so StartUtilities then looks for a plain "censor.dat".
  if (files.ExecutablePath(&path) != 0) return "";
  // A drive colon also counts as a separator and stays: "C:prog.exe" gives "C:".
  const size_t last = path.find_last_of("\\/:");
  const std::string directory = last == std::string::npos ? "" : path.substr(0, last + 1);
  return RemoveBackslash(directory);
}

void AppendLineToFile(FileSystem& files, const std::string& line, const std::string& name,
                      bool delete_first) {
  const std::string place = ErrorPlace("AppendLineToFile", name);
  if (delete_first) DeleteFileIfPresent(files, name);
  if (!FileExists(files, name)) {
    OpenFile created(files);
    // Only makes an empty file; it is opened again below for the write.
    EndOnFileError(created.Create(name), place);
    EndOnFileError(created.Close(), place);
  }
  OpenFile file(files);
  EndOnFileError(file.Open(name, kOpenReadWrite), place);
  CutAtEndOfFileMark(files, file.handle(), place);
  const std::string text = line + "\r\n";
  EndOnFileError(
      files.Write(file.handle(), reinterpret_cast<const uint8_t*>(text.data()), text.size()),
      place);
  EndOnFileError(file.Close(), place);
}

std::vector<std::string> StartUtilities(FileSystem& files) {
  const std::string path = AddBackslash(ProgramDirectory(files)) + "censor.dat";
  std::vector<std::string> lines;
  if (!FileExists(files, path)) return lines;
  TextFileReader reader(files, path, ErrorPlace("StartUtilities", path));
  // At least one line is read, even from an empty file, and at most seven.
  do {
    lines.push_back(reader.ReadLine(kCensorLineCapacity));
  } while (static_cast<int>(lines.size()) < kCensorLines && !reader.AtEnd());
  reader.Close();
  return lines;
}

}  // namespace rod
