// Test fixture for code that draws on the screen or reads keys: on a fresh
// machine and module, a host segment with a known colour table, a scripted
// keyboard, and exits that throw app::ProgramExit.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/program_exit.h"
#include "platform/host_block.h"
#include "platform/keyboard_device.h"
#include "support/module_fixture.h"

namespace console_test {

// The colour table of the fixture: colour index i has the attribute 0x20 + i,
// so every cell tells which index it was drawn with.
extern const std::uint8_t kTestColours[16];
constexpr std::uint8_t attribute_of(int colour) {
  return static_cast<std::uint8_t>(0x20 + (colour & 15));
}

// Characters of n cells from (row, col) onward, running on into the next rows and
// stopping at the end of the screen.
std::string screen_text(int row, int col, int n);

// A scripted keyboard that throws platform::KeyScriptExhausted when the code
// under test waits for a key and none is left, instead of waiting for ever.
class KeyScript : public platform::ScriptedKeyboard {
 public:
  bool wait_for_key(int) override {
    if (!key_waiting()) throw platform::KeyScriptExhausted();
    return true;
  }
};

// A key script that calls back (to look at the screen) before handing out each key.
class WatchedKeys : public KeyScript {
 public:
  KeyCode read_key() override {
    if (before_read) before_read();
    return KeyScript::read_key();
  }
  std::function<void()> before_read;
};

class ConsoleFixture : public test_support::ModuleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the attribute of one colour index in the attached table.
  void set_colour(int colour, std::uint8_t attribute);

  // Runs code that must end the program; adds the RETURN that the exit's
  // "Hit RETURN when ready" waits for, and gives back the exit.  Fails the
  // test when the code returns normally.
  app::ProgramExit expect_exit(const std::function<void()>& code);
  // Runs code that must end the program, adding no keys, and gives back the exit.  Fails
  // the test when the code returns normally.
  static app::ProgramExit exit_of(const std::function<void()>& code);

  // Writes a text into the attached host segment at a byte offset.
  static void set_host_text(std::size_t offset, const char* text);
  // Sets a drive/directory pair of the host block (the pair's drive offset, then both texts).
  static void set_pair(std::size_t drive_offset, const char* drive, const char* dir);

  // Characters of n cells from (row, col) onward, and one cell's attribute.
  static std::string text_at(int row, int col, int n);
  static std::uint8_t attr_at(int row, int col);
  // The whole screen, characters and attributes (to check what did not change).
  static std::string screen_bytes();

  std::uint8_t segment_[platform::kHostSegmentSize] = {};
  KeyScript keys;
};

}  // namespace console_test
