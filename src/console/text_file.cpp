/*
 * Reads a DOS text file through a 128-byte buffer that Peek refills only when every byte in it is
 * taken. ReadLine and AtEnd both look ahead through Peek, so a line end or a character 26 is
 * recognized even when it falls at the start of a new buffer load.
 */
#include "console/text_file.h"

#include <utility>

#include "platform/program_exit.h"

namespace rod {
namespace {

constexpr uint8_t kCr = 13;
constexpr uint8_t kLf = 10;

}  // namespace

TextFileReader::TextFileReader(FileSystem& files, const std::string& name, std::string place)
    : files_(files), file_(files), place_(std::move(place)) {
  EndOnFileError(file_.Open(name, kOpenRead), place_);
}

bool TextFileReader::Peek(uint8_t* ch) {
  // Once a read returns no bytes, drained_ stays set and no later Peek reads the file again.
  if (position_ == length_ && !drained_) {
    size_t done = 0;
    EndOnFileError(files_.Read(file_.handle(), buffer_, sizeof buffer_, &done), place_);
    position_ = 0;
    length_ = done;
    drained_ = done == 0;
  }
  if (position_ == length_) return false;
  *ch = buffer_[position_];
  return true;
}

std::string TextFileReader::ReadLine(size_t capacity) {
  std::string line;
  uint8_t ch = 0;
  // Character 26 is never taken, so every later ReadLine stops at it at once and gives an empty
  // line.
  while (Peek(&ch) && ch != kCr && ch != kLf && ch != kEndOfFileMark) {
    if (line.size() < capacity) line += static_cast<char>(ch);
    ++position_;
  }
  // A CR whose LF comes first in the next buffer load is still one line end, because Peek refills
  // before looking.
  if (Peek(&ch) && ch == kCr) {
    ++position_;
    if (Peek(&ch) && ch == kLf) ++position_;
  } else if (Peek(&ch) && ch == kLf) {
    ++position_;
  }
  return line;
}

bool TextFileReader::AtEnd() {
  uint8_t ch = 0;
  return !Peek(&ch) || ch == kEndOfFileMark;
}

void TextFileReader::Close() { EndOnFileError(file_.Close(), place_); }

}  // namespace rod
