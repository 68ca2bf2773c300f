// A yes/no box and then a message box on the real terminal, for boxes.sh. The exit code is
// the yes/no answer (1 Yes, 2 No), given only once the message box has been closed.
#include <string>

#include "platform/posix/terminal_curses.h"
#include "toolkit/message_box.h"
#include "toolkit/yes_no_box.h"

int main() {
  return rod::RunWithTerminal([](rod::Machine& machine) {
    machine.screen.Write("BOX DEMO");
    const int answer = rod::YesNoBox(machine, " Demo ", "Answer me?");
    rod::MessageBox(machine, " Done ",
                    std::string("You answered ") + (answer == rod::kAnswerYes ? "Yes." : "No."));
    return answer;
  });
}
