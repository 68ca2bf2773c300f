/*
 * Maps the text dialog's Yes and No buttons to the answer codes, with Esc choosing No.
 */
#include "toolkit/yes_no_box.h"

#include "toolkit/text_dialog.h"

namespace rod {

int YesNoBox(Machine& machine, const std::string& title, const std::string& text) {
  return ShowTextDialog(machine, title, text, {"Yes", "No"}, 1) == 0 ? kAnswerYes : kAnswerNo;
}

}  // namespace rod
