// Prepares a demo module directory: `make_demo DIR` writes DIR/GLIMPLAY.DAT with invented
// players and DIR/RODEDEDA.CFG naming DIR, so that the editor started in DIR finds both.
// Running it again puts the demo back as it was.
#include <cstdio>
#include <filesystem>

#include "demo_module.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo DIR\n");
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
