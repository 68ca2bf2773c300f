/*
 * Shows the text in a text dialog with a single OK button, which Esc also chooses.
 */
#include "toolkit/message_box.h"

#include "toolkit/text_dialog.h"

namespace rod {

void MessageBox(Machine& machine, const std::string& title, const std::string& text) {
  ShowTextDialog(machine, title, text, {"OK"}, 0);
}

}  // namespace rod
