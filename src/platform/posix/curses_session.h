// The real terminal's session on ncursesw: brought up in steps (locale, /dev/tty, the
// terminal type's check, the foreground, newterm, raw modes, colours, mouse and bracketed
// paste), each step leaving its undo on a stack that TearDown runs backwards, once. A
// suspension tears the session down and sets it up again by the same steps.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour_map.h"

namespace rod {

// What the session found out about the terminal.
struct Capabilities {
  bool utf8 = false;
  ColourMode colours = ColourMode::kNone;
};

// Why the session could not be set up: one line for the operator.
struct Failure {
  std::string message;
};

class UndoStack {
 public:
  UndoStack() = default;
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack() { RunAll(); }
  void Push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
  void RunAll() {
    while (!steps_.empty()) {
      const std::function<void()> undo = std::move(steps_.back());
      steps_.pop_back();
      undo();
    }
  }

 private:
  std::vector<std::function<void()>> steps_;
};

class TerminalSession {
 public:
  TerminalSession() = default;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Throws Failure, with the steps taken so far undone.
  void SetUp();
  void TearDown();
  bool up() const { return up_; }
  int tty_fd() const { return tty_fd_; }
  const Capabilities& caps() const { return caps_; }

 private:
  void Steps();

  UndoStack undo_;
  bool up_ = false;
  int tty_fd_ = -1;
  Capabilities caps_;
};

// A terminfo string capability of the session's terminal, or "" when it has none.
std::string Capability(const char* name);

}  // namespace rod
