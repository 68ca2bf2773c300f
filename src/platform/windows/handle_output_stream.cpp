/*
 * Gathers stream output in a fixed array and writes it to a standard handle when the array fills
 * or the stream flushes. A file or pipe gets the bytes unchanged. A console gets them widened from
 * UTF-8 and written as characters, and a UTF-8 sequence cut by the end of the array is held back
 * and joined to the next write, so that no character is split in two.
 */
#include "platform/windows/handle_output_stream.h"

#include <windows.h>

#include "platform/windows/windows_text.h"

namespace rod {
namespace {

// How many bytes at the end of `text` begin a UTF-8 sequence that is not complete yet.
size_t IncompleteTail(const std::string& text) {
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) != 0x80) {
      // The lead byte gives the length: 0xF0 and up start four bytes, 0xE0 three, 0xC0 two. For
      // text ending E2 82, the lead is found at back 2 and needs 3, so 2 bytes are held back.
      const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return length > back ? back : 0;
    }
  }
  return 0;
}

bool WriteBytes(HANDLE handle, const char* bytes, size_t size) {
  while (size > 0) {
    DWORD done = 0;
    // A write that reports zero bytes counts as a failure, so the loop cannot spin forever.
    if (!WriteFile(handle, bytes, static_cast<DWORD>(size), &done, nullptr) || done == 0) {
      return false;
    }
    bytes += done;
    size -= done;
  }
  return true;
}

bool WriteCharacters(HANDLE handle, const std::wstring& text) {
  size_t next = 0;
  while (next < text.size()) {
    DWORD done = 0;
    if (!WriteConsoleW(handle, text.data() + next, static_cast<DWORD>(text.size() - next), &done,
                       nullptr) ||
        done == 0) {
      return false;
    }
    next += done;
  }
  return true;
}

}  // namespace

HandleOutputStream::Buffer::Buffer(unsigned long which) : handle_(GetStdHandle(which)) {
  DWORD mode = 0;
  console_ = GetConsoleMode(handle_, &mode) != 0;
  setp(bytes_.data(), bytes_.data() + bytes_.size());
}

bool HandleOutputStream::Buffer::WriteOut() {
  const size_t size = static_cast<size_t>(pptr() - pbase());
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  // With no usable handle, only an empty buffer counts as written; the put area is already reset
  // either way.
  if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) return size == 0;
  if (!console_) return WriteBytes(handle_, bytes_.data(), size);
  std::string text = partial_ + std::string(bytes_.data(), size);
  partial_ = text.substr(text.size() - IncompleteTail(text));
  text.resize(text.size() - partial_.size());
  return WriteCharacters(handle_, Widen(text));
}

HandleOutputStream::Buffer::int_type HandleOutputStream::Buffer::overflow(int_type ch) {
  if (!WriteOut()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int HandleOutputStream::Buffer::sync() { return WriteOut() ? 0 : -1; }

HandleOutputStream::HandleOutputStream(unsigned long which)
    : std::ostream(nullptr), buffer_(which) {
  rdbuf(&buffer_);
}

HandleOutputStream::~HandleOutputStream() { flush(); }

}  // namespace rod
