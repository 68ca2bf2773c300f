// The real editor in a pseudo-terminal: time from start to the first full record screen,
// its peak memory, the bytes it sends for a whole screen, a step to the next record and a
// single changed value, and how soon an exit signal ends it while it searches a file of
// 100,000,000 records or waits out a 3-second notice; and how fast a 10 MB bracketed paste is
// taken on the record screen, in a name field and during a notice, how soon a Ctrl-C typed
// right after it ends the editor, and the editor's peak memory meanwhile.
// Usage: terminal_bench RODEDEDA MAKE_DEMO [RUNS]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace rod::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The prompt's last word: the record screen is whole once it has arrived.
constexpr const char* kScreenDone = "Save.";
constexpr int kQuietMs = 200;
constexpr int kSteps = 20;

double Milliseconds(Clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

struct Session {
  pid_t pid = -1;
  int master = -1;
  Clock::time_point started;
};

Session Start(const std::string& editor, const std::string& directory) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  Session session;
  session.started = Clock::now();
  session.pid = forkpty(&session.master, nullptr, nullptr, &size);
  if (session.pid < 0) {
    std::perror("terminal_bench: forkpty");
    std::exit(1);
  }
  if (session.pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    execl(editor.c_str(), editor.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return session;
}

// Reads what the editor sends until `marker` has come (when given) and it then stays
// quiet; returns the bytes and the time of the last byte.
struct Output {
  std::string bytes;
  Clock::time_point last_byte;
};

Output Collect(const Session& session, const char* marker) {
  Output output;
  output.last_byte = Clock::now();
  for (;;) {
    const bool waiting = marker != nullptr && output.bytes.find(marker) == std::string::npos;
    pollfd fd = {session.master, POLLIN, 0};
    if (poll(&fd, 1, waiting ? 5000 : kQuietMs) <= 0) {
      if (waiting) {
        std::fprintf(stderr, "terminal_bench: the editor showed no record screen\n");
        std::exit(1);
      }
      return output;
    }
    char buffer[4096];
    const ssize_t got = read(session.master, buffer, sizeof buffer);
    if (got <= 0) {
      if (waiting) {
        std::fprintf(stderr, "terminal_bench: the editor ended before its record screen\n");
        std::exit(1);
      }
      return output;
    }
    output.bytes.append(buffer, static_cast<size_t>(got));
    output.last_byte = Clock::now();
  }
}

void Send(const Session& session, const char* keys) {
  if (write(session.master, keys, std::char_traits<char>::length(keys)) < 0) std::exit(1);
}

// Quits through the credits box and returns the peak resident set in KiB.
long Finish(Session& session) {
  Send(session, "Q");
  Collect(session, nullptr);
  Send(session, "\r");
  Collect(session, nullptr);
  int status = 0;
  rusage usage{};
  for (int tries = 0; tries < 50; ++tries) {
    if (wait4(session.pid, &status, WNOHANG, &usage) == session.pid) break;
    if (tries == 49) kill(session.pid, SIGKILL), wait4(session.pid, &status, 0, &usage);
    usleep(20000);
  }
  close(session.master);
  return usage.ru_maxrss;
}

// Bytes the process has read so far: a search reads far more than a start-up.
long long BytesRead(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return 0;
}

enum class Busy { kSearch, kNotice };
enum class Ending { kSigterm, kCtrlC };

// Milliseconds from the signal (or Ctrl-C typed) to the editor's end, with its exit code.
double ExitMs(const std::string& editor, const std::string& directory, Busy busy, Ending ending,
              int* code) {
  Session session = Start(editor, directory);
  Collect(session, kScreenDone);
  if (busy == Busy::kSearch) {
    Send(session, "x");
    Collect(session, "Player Search");
    Send(session, "nobody by this name\r");
    for (int tries = 0; BytesRead(session.pid) < 1000000; ++tries) {
      if (tries == 500) {
        std::fprintf(stderr, "terminal_bench: the search did not start\n");
        std::exit(1);
      }
      usleep(10000);
    }
  } else {
    Send(session, "3");
    Collect(session, "delay");
  }
  const Clock::time_point sent = Clock::now();
  if (ending == Ending::kSigterm) {
    kill(session.pid, SIGTERM);
  } else {
    Send(session, "\x03");
  }
  int status = 0;
  for (;;) {
    if (waitpid(session.pid, &status, WNOHANG) == session.pid) break;
    // Keep the terminal drained, so that the editor's last output never blocks it.
    char buffer[4096];
    pollfd fd = {session.master, POLLIN, 0};
    if (poll(&fd, 1, 1) > 0 && read(session.master, buffer, sizeof buffer) <= 0) usleep(1000);
  }
  const double ms = Milliseconds(Clock::now() - sent);
  close(session.master);
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ms;
}

enum class PasteInto { kRecordScreen, kNameField, kNotice };

struct PasteRun {
  double consumed_ms = 0;  // from the first byte written to the last taken by the terminal
  double exit_ms = 0;      // from then to the editor's end, after a Ctrl-C typed at once
  double peak_kib = 0;
  double cpu_ms = 0;  // the editor's, for the whole run: what the paste costs on an idle machine
  int code = -1;
};

// The peak resident set of the program the process now runs, in KiB: unlike the rusage of a
// child, it leaves out what the forking parent held.
double PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6);
  }
  return 0;
}

// The editor's output is read all along, so that it never waits on a full terminal.
void Drain(int master) {
  char buffer[65536];
  while (read(master, buffer, sizeof buffer) > 0) {
  }
}

// Writes all of the bytes, the editor's output drained meanwhile.
void WriteAll(const Session& session, const std::string& bytes) {
  const Clock::time_point give_up = Clock::now() + std::chrono::seconds(120);
  size_t sent = 0;
  while (sent < bytes.size()) {
    if (Clock::now() > give_up) {
      std::fprintf(stderr, "terminal_bench: the editor stopped taking a paste\n");
      std::exit(1);
    }
    pollfd fd = {session.master, POLLIN | POLLOUT, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    if ((fd.revents & POLLIN) != 0) Drain(session.master);
    if ((fd.revents & POLLOUT) == 0) continue;
    const ssize_t wrote =
        write(session.master, bytes.data() + sent, std::min<size_t>(bytes.size() - sent, 65536));
    if (wrote > 0) sent += static_cast<size_t>(wrote);
  }
}

PasteRun PasteThenCtrlC(const std::string& editor, const std::string& directory,
                        const std::string& paste, PasteInto into) {
  Session session = Start(editor, directory);
  Collect(session, kScreenDone);
  if (into == PasteInto::kNameField) {
    Send(session, "1");
    Collect(session, "Enter REAL name");
  } else if (into == PasteInto::kNotice) {
    Send(session, "3");
    Collect(session, "delay");
  }
  fcntl(session.master, F_SETFL, fcntl(session.master, F_GETFL) | O_NONBLOCK);
  PasteRun run;
  const Clock::time_point started = Clock::now();
  WriteAll(session, paste);
  const Clock::time_point taken = Clock::now();
  run.consumed_ms = Milliseconds(taken - started);
  run.peak_kib = PeakKib(session.pid);
  WriteAll(session, "\x03");
  int status = 0;
  rusage usage{};
  for (;;) {
    if (wait4(session.pid, &status, WNOHANG, &usage) == session.pid) break;
    pollfd fd = {session.master, POLLIN, 0};
    if (poll(&fd, 1, 1) > 0) Drain(session.master);
  }
  run.exit_ms = Milliseconds(Clock::now() - taken);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.cpu_ms = Milliseconds(std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                            std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec));
  close(session.master);
  return run;
}

// Ten megabytes of text in lines, between the marks of a bracketed paste.
std::string TenMegabytePaste() {
  const std::string line = "The quick brown fox jumps over the lazy dog, 0123456789 times.\n";
  std::string paste = "\x1b[200~";
  while (paste.size() < 10 * 1000 * 1000) paste += line;
  return paste + "\x1b[201~";
}

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  if (argc < 3) {
    std::fprintf(stderr, "usage: terminal_bench RODEDEDA MAKE_DEMO [RUNS]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  const std::string editor = std::filesystem::absolute(argv[1]).string();
  rod::ScratchDir scratch("rodededa-terminal");
  const std::string demo = scratch.path() + "/demo";
  if (std::system((std::string(argv[2]) + " " + demo).c_str()) != 0) return 1;

  std::vector<double> start_ms, peak_kib, screen_bytes, step_bytes, value_bytes, step_ms;
  for (int run = 0; run < runs; ++run) {
    Session session = Start(editor, demo);
    const Output first = Collect(session, kScreenDone);
    start_ms.push_back(Milliseconds(first.last_byte - session.started));
    screen_bytes.push_back(static_cast<double>(first.bytes.size()));
    if (run == 0) {
      for (int step = 0; step < kSteps; ++step) {
        const Clock::time_point sent = Clock::now();
        Send(session, "]");
        const Output stepped = Collect(session, nullptr);
        step_bytes.push_back(static_cast<double>(stepped.bytes.size()));
        step_ms.push_back(Milliseconds(stepped.last_byte - sent));
      }
      for (int toggle = 0; toggle < 4; ++toggle) {
        Send(session, "7");
        value_bytes.push_back(static_cast<double>(Collect(session, nullptr).bytes.size()));
      }
    }
    peak_kib.push_back(static_cast<double>(Finish(session)));
  }
  // A search over a sparse file far too long to finish, and the notice of the player number.
  const std::string large = scratch.path() + "/large";
  if (std::system((std::string(argv[2]) + " " + large).c_str()) != 0) return 1;
  if (truncate((large + "/GLIMPLAY.DAT").c_str(), 97LL * 100000000) != 0) return 1;
  struct Ends {
    const char* figure;
    const std::string& where;
    Busy busy;
    Ending ending;
    int code;
    std::vector<double> ms;
  } ends[] = {
      {"SIGTERM to exit, during a search", large, Busy::kSearch, Ending::kSigterm, 143, {}},
      {"Ctrl-C to exit, during a search", large, Busy::kSearch, Ending::kCtrlC, 255, {}},
      {"SIGTERM to exit, during a 3 s wait", demo, Busy::kNotice, Ending::kSigterm, 143, {}},
      {"Ctrl-C to exit, during a 3 s wait", demo, Busy::kNotice, Ending::kCtrlC, 255, {}},
  };
  for (Ends& end : ends) {
    for (int run = 0; run < std::min(runs, 5); ++run) {
      int code = 0;
      end.ms.push_back(ExitMs(editor, end.where, end.busy, end.ending, &code));
      if (code != end.code) {
        std::fprintf(stderr, "terminal_bench: %s: exit code %d\n", end.figure, code);
        return 1;
      }
    }
  }

  const std::string paste = TenMegabytePaste();
  struct Pastes {
    const char* where;
    PasteInto into;
    std::vector<double> consumed_ms, exit_ms, peak_kib, cpu_ms;
  } pastes[] = {
      {"on the record screen", PasteInto::kRecordScreen, {}, {}, {}, {}},
      {"into a name field", PasteInto::kNameField, {}, {}, {}, {}},
      {"during a 3 s notice", PasteInto::kNotice, {}, {}, {}, {}},
  };
  for (Pastes& p : pastes) {
    for (int run = 0; run < std::min(runs, 3); ++run) {
      const PasteRun got = PasteThenCtrlC(editor, demo, paste, p.into);
      if (got.code != 255) {
        std::fprintf(stderr, "terminal_bench: Ctrl-C after a paste %s: exit code %d\n", p.where,
                     got.code);
        return 1;
      }
      p.consumed_ms.push_back(got.consumed_ms);
      p.exit_ms.push_back(got.exit_ms);
      p.peak_kib.push_back(got.peak_kib);
      p.cpu_ms.push_back(got.cpu_ms);
    }
  }

  PrintFigure("start-up to the first full screen (pty)", Median(start_ms), "ms", "<5");
  PrintFigure("peak memory (max RSS)", Median(peak_kib) / 1024, "MiB", "<4.2");
  PrintFigure("bytes for the first full screen", Median(screen_bytes), "B", "-");
  PrintFigure("bytes for a step to the next record", Median(step_bytes), "B", "<2048");
  PrintFigure("bytes for a single changed value", Median(value_bytes), "B", "-");
  PrintFigure("step, key to its last byte on the pty", Median(step_ms), "ms", "-");
  for (const Ends& end : ends) {
    std::printf("%s, ms:", end.figure);
    for (double ms : end.ms) std::printf(" %.1f", ms);
    std::printf("\n");
    PrintFigure(end.figure, *std::max_element(end.ms.begin(), end.ms.end()), "ms", "<100");
  }
  for (const Pastes& p : pastes) {
    const auto most = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    PrintFigure(std::string("10 MB paste taken, ") + p.where, most(p.consumed_ms), "ms", "<1000");
    PrintFigure(std::string("Ctrl-C after it to exit, ") + p.where, most(p.exit_ms), "ms", "<100");
    PrintFigure(std::string("peak memory, 10 MB paste ") + p.where, most(p.peak_kib) / 1024, "MiB",
                "<8");
    PrintFigure(std::string("editor CPU, 10 MB paste ") + p.where, Median(p.cpu_ms), "ms", "-");
  }
  return 0;
}
