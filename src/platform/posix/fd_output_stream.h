// An output stream onto a file descriptor, for the options that answer on standard output and
// standard error. Made only when such an option runs: the standard streams of <iostream> are
// set up in every run that links them, and would cost the editor half a megabyte of memory.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace rod {

class FdOutputStream : public std::ostream {
 public:
  // The descriptor stays open after the stream; a failed write sets badbit.
  explicit FdOutputStream(int fd);
  ~FdOutputStream() override;
  FdOutputStream(const FdOutputStream&) = delete;
  FdOutputStream& operator=(const FdOutputStream&) = delete;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(int fd);

   protected:
    int_type overflow(int_type ch) override;
    int sync() override;

   private:
    bool WriteOut();
    int fd_;
    std::array<char, 4096> bytes_;
  };
  Buffer buffer_;
};

}  // namespace rod
