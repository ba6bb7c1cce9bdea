// The console fixture: host segment with the test colours, scripted keys,
// throwing exits.
#include "support/console_fixture.h"

#include <cstring>

#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/screen_memory.h"

namespace console_test {

// Puts a known console around each test and reads back what the code under test drew. SetUp lays
// out the fixture's own segment_, attaches it as the host block and installs the scripted keys; a
// program exit then arrives as a thrown app::ProgramExit, which exit_of catches. The screen
// readers work on the shared platform screen memory, so they show its state at the moment of the
// call.
const std::uint8_t kTestColours[16] = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                                       0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F};

void ConsoleFixture::SetUp() {
  // The base must run first: its reset sets the keyboard to null, which would undo set_keyboard
  // below.
  ModuleFixture::SetUp();
  platform::fill_default_host_segment(segment_);
  // Replaces the colours the default fill left, so it has to follow the fill.
  std::memcpy(segment_ + platform::kHostHeaderSize + platform::hb::kColourTable, kTestColours, 16);
  platform::host().attach(segment_);
  platform::set_keyboard(&keys);
  app::set_terminate_handler(
      [](int code, const std::string& message) { throw app::ProgramExit(code, message); });
}

void ConsoleFixture::TearDown() {
  app::set_terminate_handler(nullptr);
  ModuleFixture::TearDown();
}

void ConsoleFixture::set_colour(int colour, std::uint8_t attribute) {
  // The mask wraps the index into the 16 entries: colour 17 changes entry 1.
  segment_[platform::kHostHeaderSize + platform::hb::kColourTable + (colour & 15)] = attribute;
}

app::ProgramExit ConsoleFixture::expect_exit(const std::function<void()>& code) {
  keys.add(13);
  return exit_of(code);
}

app::ProgramExit ConsoleFixture::exit_of(const std::function<void()>& code) {
  try {
    code();
  } catch (const app::ProgramExit& exit) {
    return exit;
  }
  ADD_FAILURE() << "the program did not end";
  return app::ProgramExit(-1, "");
}

void ConsoleFixture::set_host_text(std::size_t offset, const char* text) {
  std::strcpy(platform::host().text(offset), text);
}

void ConsoleFixture::set_pair(std::size_t drive_offset, const char* drive, const char* dir) {
  set_host_text(drive_offset, drive);
  set_host_text(drive_offset + platform::hb::kDriveSize, dir);
}

std::string screen_text(int row, int col, int n) {
  const auto& screen = platform::screen_memory();
  std::string text;
  for (int i = 0; i < n; ++i) {
    const int cell = row * platform::kScreenCols + col + i;
    if (cell < 0 || cell >= platform::kScreenRows * platform::kScreenCols) break;
    // A cell takes two bytes with the character first, so cell 5 is read at byte 10.
    text += static_cast<char>(screen.cells[static_cast<std::size_t>(cell) * 2]);
  }
  return text;
}

std::string ConsoleFixture::text_at(int row, int col, int n) { return screen_text(row, col, n); }

std::uint8_t ConsoleFixture::attr_at(int row, int col) {
  return platform::screen_memory().attr(row, col);
}

std::string ConsoleFixture::screen_bytes() {
  const auto& cells = platform::screen_memory().cells;
  return std::string(cells.begin(), cells.end());
}

}  // namespace console_test
