// libFuzzer target: any bytes as a colour-coded text, written at any position, must keep the
// promises that CheckColorText states.
#include <cstdio>
#include <cstdlib>

#include "support/color_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = rod::CheckColorBytes(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
