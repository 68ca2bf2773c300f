// libFuzzer target: any 97 bytes as a player record must unpack, show on the record screen and
// pack back to the same bytes, as CheckRecordBytes states.
#include <cstdio>
#include <cstdlib>

#include "support/record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = rod::CheckRecordBytes(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
