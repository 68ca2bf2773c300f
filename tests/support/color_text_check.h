// What every colour-coded text must satisfy, for the fuzz target and its deterministic twin:
// the writer matches a plain reading of the command rules, StripColorCodes gives exactly the
// characters written, no tilde reaches the screen, and the cursor stays on the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rod {

// Writes `text` with WriteAt at col, row (either may lie off the screen). Returns what broke,
// or the empty text when everything held.
std::string CheckColorText(const std::string& text, bool translate, int col, int row);

// The same for raw fuzz bytes: the first byte chooses translation, the next two the position.
std::string CheckColorBytes(const uint8_t* data, size_t size);

}  // namespace rod
