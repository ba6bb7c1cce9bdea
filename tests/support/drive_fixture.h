// The console fixture with a scratch directory of its own mapped as the current drive C:, the
// base of the fixtures whose tests read and write files of the form.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "support/console_fixture.h"
#include "support/scratch_drive.h"

namespace test_support {

class DriveFixture : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    ASSERT_EQ(map_drive_c(dir_.string()), 0);
  }

  ScratchDir scratch_{"drive_c_"};
  const std::filesystem::path dir_{scratch_.path()};
};

}  // namespace test_support
