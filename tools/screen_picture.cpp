// Draws the editor's record screen as a picture: `screen_picture OUT.svg` runs the editor
// headless on the demo module, in a scratch directory that it removes again, until the first
// record screen waits for a key, and writes that screen as SVG.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "demo_module.h"
#include "editor/startup.h"
#include "headless_machine.h"
#include "platform/program_exit.h"
#include "platform/system.h"
#include "scratch_dir.h"
#include "screen_svg.h"
#include "whole_file.h"

namespace {

namespace fs = std::filesystem;

// The screen the editor shows when it first waits for a key on the record screen.
std::optional<rod::Screen> FirstRecordScreen() {
  const rod::ScratchDir scratch("rodededa-picture");
  const rod::ChangeDirectory into(scratch.path());
  if (!rod::WriteDemoModule(scratch.path())) return std::nullopt;
  rod::HeadlessMachine headless;
  rod::SystemFileSystem files;
  try {
    rod::RunEditor(headless.machine, files, {});
  } catch (const rod::ScriptEnded&) {
    if (headless.terminal.last_shown.RowText(2).find("Record Number:") != std::string::npos) {
      return headless.terminal.last_shown;
    }
  } catch (const rod::ProgramExit& exit) {
    std::fprintf(stderr, "screen_picture: the editor ended: %s\n", exit.report.c_str());
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screen_picture OUT.svg\n");
    return 2;
  }
  const fs::path out_path = fs::absolute(argv[1]);
  std::optional<rod::Screen> screen;
  try {
    screen = FirstRecordScreen();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_picture: %s\n", error.what());
  }
  if (!screen) {
    std::fprintf(stderr, "screen_picture: the editor did not show its record screen\n");
    return 1;
  }
  if (!rod::WriteWholeFile(out_path, rod::ScreenToSvg(*screen))) {
    std::fprintf(stderr, "screen_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
