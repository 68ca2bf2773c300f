// An output stream onto a standard handle, for the options that answer on standard output and
// standard error, and for the report after the terminal is put back. Bytes go out unchanged
// (no text-mode line ends: CSV keeps its CRLF, JSON its LF); a console gets the UTF-8 text
// as characters, whatever its code page.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace rod {

class HandleOutputStream : public std::ostream {
 public:
  // `which` is STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; a failed write sets badbit.
  explicit HandleOutputStream(unsigned long which);
  ~HandleOutputStream() override;
  HandleOutputStream(const HandleOutputStream&) = delete;
  HandleOutputStream& operator=(const HandleOutputStream&) = delete;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(unsigned long which);

   protected:
    int_type overflow(int_type ch) override;
    int sync() override;

   private:
    bool WriteOut();
    void* handle_;
    bool console_;
    // The start of a UTF-8 sequence cut by the end of the buffer, kept for the console.
    std::string partial_;
    std::array<char, 4096> bytes_;
  };
  Buffer buffer_;
};

}  // namespace rod
