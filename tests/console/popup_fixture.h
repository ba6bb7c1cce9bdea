// Fixture for boxes and prompts drawn over a page: the console fixture with every cell a '.'
// in colour 1 (kept in `before`, to see what a box leaves behind) and keys that can look at
// the screen before each key is read.
#pragma once
#include <string>

#include "console/screen.h"
#include "support/console_fixture.h"

namespace console_test {

class PopupFixture : public ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    platform::set_keyboard(&watched);
    for (int r = 0; r < 25; ++r) console::put_text(r, 0, std::string(80, '.').c_str(), 1);
    before = screen_bytes();
  }
  WatchedKeys watched;
  std::string before;
};

}  // namespace console_test
