#pragma once

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iterator>

#include "support/fileutil.h"
#include "tests/fixture.h"
#include "tests/support/fakeclock.h"

namespace orvek::test {

// Every test of a file routine must end with no descriptor leaked and no I/O result pending.
class FileTest : public InScratchDirectory {
 protected:
  FileTest() {
    fake_clock = {};
    std::signal(SIGXFSZ, SIG_IGN);
  }

  ~FileTest() override {
    EXPECT_EQ(OpenDescriptors(), descriptors_at_start_);
    EXPECT_EQ(fileutil::TakeIoResult(), 0);
  }

  static std::ptrdiff_t OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  }

  // Runs `body` as a user whom permissions stop, which root is not.
  static void Unprivileged(auto body) {
    std::filesystem::permissions(".", std::filesystem::perms::all);
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(65534) == 0);
    body();
    ASSERT_TRUE(!root || seteuid(0) == 0);
  }

 private:
  std::ptrdiff_t descriptors_at_start_ = OpenDescriptors();
};

}  // namespace orvek::test
