// The test run ignores SIGXFSZ, as the program's own signal set-up does, so that a write
// beyond a file-size limit fails with an error instead of ending the test run. Windows has
// no such signal.
#include <gtest/gtest.h>

#include <csignal>

namespace rod::testing {
namespace {

class IgnoreFileSizeSignal : public ::testing::Environment {
 public:
  void SetUp() override {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
  }
};

[[maybe_unused]] ::testing::Environment* const kIgnoreFileSizeSignal =
    ::testing::AddGlobalTestEnvironment(new IgnoreFileSizeSignal);

}  // namespace
}  // namespace rod::testing
