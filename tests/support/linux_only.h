// Marks a test that only Linux can hold: on Windows it is skipped, with the reason.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#define SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "Linux only: " << (reason)
#else
#define SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

namespace rod::testing {

// Another program changes the file while the editor holds it open for a transfer: Linux's
// advisory lock lets a writer that does not ask for it through, Windows's share modes do not.
constexpr const char* kChangedWhileOpen =
    "the file changes while the program holds it open, which Windows's share modes refuse";

}  // namespace rod::testing
