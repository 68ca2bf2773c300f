// Prepares a demo module directory: `make_demo DIR` writes DIR/GLIMPLAY.DAT with invented
// players and DIR/RODEDEDA.CFG naming DIR, so that the editor started in DIR finds both.
// Running it again puts the demo back as it was.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "demo_module.h"

namespace {

constexpr const char* kUsage =
    "usage: make_demo DIR\n"
    "Writes DIR/GLIMPLAY.DAT with invented players and DIR/RODEDEDA.CFG naming DIR,\n"
    "creating DIR when needed; run it again to put the demo back as it was.\n";

}  // namespace

int main(int argc, char** argv) {
  // A DIR beginning with "-" is an option mistyped or asked for (--help), never a directory.
  if (argc == 2 && argv[1][0] == '-') {
    const bool asked = std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h";
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
  }
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  const std::filesystem::path directory = std::filesystem::absolute(argv[1], error);
  if (error || !std::filesystem::is_directory(directory)) {
    std::fprintf(stderr, "make_demo: cannot create the directory %s\n", argv[1]);
    return 1;
  }
  if (!rod::WriteDemoModule(directory)) {
    std::fprintf(stderr, "make_demo: cannot write the demo files in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
