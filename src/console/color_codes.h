// Backtick colour codes and tilde commands as text: translating the one into the other, and the
// visible text of a coded text. Pure functions; texts are CP437 and at most 255 characters.
#pragma once

#include <cstddef>
#include <string>

namespace rod {

// Each backtick code becomes a four-character "~C0x" command; "`b"/"`B" vanish; a backtick
// before any other character, or at the very end, is dropped alone. Cut at 255 characters.
std::string TranslateBacktickCodes(std::string text);

// How many characters the tilde command with this letter takes, tilde included: 2 for W and Z,
// 3 for B and F, 4 for C, X and Y (either case); 1 for any other letter, the tilde alone.
size_t TildeCommandLength(char letter);

// Exactly the characters the writers show of the text: codes and commands removed, including
// commands cut short by the end of the text. `backtick_codes` as the console's
// TranslateColorCodes: whether backticks are codes or plain text.
std::string StripColorCodes(const std::string& text, bool backtick_codes);

}  // namespace rod
