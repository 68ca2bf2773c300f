#include "platform/posix/curses_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"
#include "platform/posix/signals.h"

namespace rod {
namespace {

// Mouse reports, and bracketed paste so that pasted text arrives marked as such: on once
// curses has started, off again on every way out.
constexpr char kMouseAndPasteOn[] = "\033[?1000h\033[?1006h\033[?2004h";
constexpr char kMouseAndPasteOff[] = "\033[?2004l\033[?1006l\033[?1000l";

void WriteAll(int fd, const char* text) { (void)!write(fd, text, std::strlen(text)); }

// Whether the terminal type can hold a full screen; asked of its terminfo entry before
// anything touches the terminal or a file.
void CheckTerminalType(int tty_fd, bool utf8) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw Failure{"RODEDEDA needs the terminal type in TERM, which is not set."};
  }
  const std::string named = "RODEDEDA cannot use the terminal type \"" + TerminalText(term, utf8);
  int found = 0;
  if (setupterm(term, tty_fd, &found) != OK) {
    throw Failure{named + "\": it has no terminfo entry."};
  }
  const bool usable = !Capability("clear").empty() && !Capability("cup").empty();
  del_curterm(cur_term);
  if (!usable) throw Failure{named + "\": it cannot clear the screen and move the cursor."};
}

// A job in the background waits, stopped, until it is brought to the foreground, as the
// system would stop it at its first change of the terminal's modes.
void WaitForForeground(int tty_fd) {
  for (;;) {
    const pid_t foreground = tcgetpgrp(tty_fd);
    if (foreground < 0 || foreground == getpgrp()) return;
    if (!StopBy(SIGTTOU))
      throw Failure{"RODEDEDA cannot take the terminal: it runs in the background."};
  }
}

// The RGB capability may be a flag, a number or a string; any of them makes colour numbers
// RGB values.
TerminfoColours TerminfoFacts() {
  char rgb_name[] = "RGB";
  const char* rgb_string = tigetstr(rgb_name);
  const bool rgb = tigetflag(rgb_name) > 0 || tigetnum(rgb_name) > 0 ||
                   (rgb_string != nullptr && rgb_string != reinterpret_cast<const char*>(-1));
  return TerminfoColours{tigetnum("colors"), tigetnum("pairs"), rgb};
}

// Pairs for every attribute, or none: a terminal with too few pairs shows no colour, rather
// than wrong colours.
ColourMode SetUpColours(UndoStack& undo) {
  const ColourMode mode = ChooseColourMode(TerminfoFacts());
  if (mode == ColourMode::kNone || !has_colors() || start_color() != OK) return ColourMode::kNone;
  undo.Push([] { attrset(A_NORMAL); });
  const bool sixteen = mode != ColourMode::kEight;
  if (COLOR_PAIRS < PairsNeeded(sixteen)) return ColourMode::kNone;
  const bool direct = mode == ColourMode::kDirect;
  const auto colour = [direct](int ansi) { return direct ? DirectColour(ansi) : ansi; };
  assume_default_colors(colour(COLOR_WHITE), colour(COLOR_BLACK));
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < (sixteen ? 16 : 8); ++fg) {
      const int pair = PairNumber(fg, bg, sixteen);
      if (pair == 0) continue;
      // RGB values need the extended call; palette numbers keep the plain one.
      const int done = direct ? init_extended_pair(pair, colour(fg), colour(bg))
                              : init_pair(static_cast<short>(pair), static_cast<short>(fg),
                                          static_cast<short>(bg));
      if (done != OK) return ColourMode::kNone;
    }
  }
  return mode;
}

}  // namespace

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? "" : value;
}

void TerminalSession::SetUp() {
  try {
    Steps();
    up_ = true;
  } catch (...) {
    TearDown();
    throw;
  }
}

void TerminalSession::TearDown() {
  up_ = false;
  undo_.RunAll();
}

void TerminalSession::Steps() {
  const std::string old_locale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "");
  undo_.Push([old_locale] { std::setlocale(LC_ALL, old_locale.c_str()); });
  caps_ = Capabilities{};
  caps_.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  FILE* tty = std::fopen("/dev/tty", "r+e");
  if (tty == nullptr) throw Failure{"RODEDEDA cannot open the terminal /dev/tty."};
  undo_.Push([tty] { std::fclose(tty); });
  const int tty_fd = fileno(tty);
  tty_fd_ = tty_fd;
  CheckTerminalType(tty_fd, caps_.utf8);
  WaitForForeground(tty_fd);
  termios mode{};
  if (tcgetattr(tty_fd, &mode) != 0) {
    throw Failure{"RODEDEDA cannot read the modes of the terminal /dev/tty."};
  }

  SCREEN* screen = newterm(nullptr, tty, tty);
  if (screen == nullptr) throw Failure{"RODEDEDA cannot drive this terminal type (TERM)."};
  // The modes are put back as found, also those changed here beside curses.
  undo_.Push([screen, tty_fd, mode] {
    endwin();
    delscreen(screen);
    tcsetattr(tty_fd, TCSADRAIN, &mode);
  });
  const std::string reset = std::string(kMouseAndPasteOff) + Capability("sgr0") +
                            Capability("cnorm") + Capability("rmcup");
  SetEmergencyRestore(tty_fd, mode, reset);
  undo_.Push([] { ClearEmergencyRestore(); });

  if (raw() != OK || noecho() != OK || nonl() != OK) {
    throw Failure{"RODEDEDA cannot set the terminal's modes."};
  }
  // Keys are decoded from the raw bytes, so every terminal's forms are treated alike.
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);
  caps_.colours = SetUpColours(undo_);

  WriteAll(tty_fd, kMouseAndPasteOn);
  undo_.Push([tty_fd] { WriteAll(tty_fd, kMouseAndPasteOff); });
}

}  // namespace rod
