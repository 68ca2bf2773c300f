// Reading a DOS text file line by line: a carriage return ends a line and a line feed right
// after it belongs to that end; a line feed alone ends a line too; character 26 ends the
// file. Every failed open, read or close ends the program with the run-time error report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_system.h"

namespace rod {

// Character 26, Ctrl-Z: where a DOS text file ends, whatever bytes follow it.
constexpr uint8_t kEndOfFileMark = 26;

class TextFileReader {
 public:
  // Opens the file for reading; `place` names the operation and the file in a report.
  TextFileReader(FileSystem& files, const std::string& name, std::string place);

  // The next line, keeping at most `capacity` characters; the rest of it is skipped.
  // At the end of the file it gives an empty line.
  std::string ReadLine(size_t capacity);
  // True at the end of the data or at a character 26.
  bool AtEnd();
  void Close();

 private:
  // The next character without taking it; false at the end of the data.
  bool Peek(uint8_t* ch);

  FileSystem& files_;
  OpenFile file_;
  std::string place_;
  uint8_t buffer_[128];
  size_t position_ = 0;
  size_t length_ = 0;
  bool drained_ = false;
};

}  // namespace rod
