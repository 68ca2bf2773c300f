/*
 * A streambuf over a fixed 4096-byte array writes straight to a descriptor. Bytes collect in the
 * put area until overflow or sync hands them to WriteOut, which loops over write and then resets
 * the area.
 */
#include "platform/posix/fd_output_stream.h"

#include <unistd.h>

#include <cerrno>

namespace rod {

FdOutputStream::Buffer::Buffer(int fd) : fd_(fd) {
  setp(bytes_.data(), bytes_.data() + bytes_.size());
}

// EINTR is retried. Any other failed or zero-byte write returns false and leaves the put area as
// it was, so the stream sees the failure.
bool FdOutputStream::Buffer::WriteOut() {
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t done = ::write(fd_, next, static_cast<size_t>(pptr() - next));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    next += done;
  }
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  return true;
}

FdOutputStream::Buffer::int_type FdOutputStream::Buffer::overflow(int_type ch) {
  if (!WriteOut()) return traits_type::eof();
  // overflow(eof) only flushes; not_eof reports success without storing a character.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int FdOutputStream::Buffer::sync() { return WriteOut() ? 0 : -1; }

FdOutputStream::FdOutputStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

FdOutputStream::~FdOutputStream() { flush(); }

}  // namespace rod
