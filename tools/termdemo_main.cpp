// termdemo: a manual check of the terminal driver.  It draws a box, shows the
// code of every key pressed, serves the print-screen key and ends on Ctrl-Q;
// Ctrl-K makes it abort (to see the terminal restored after a crash), Ctrl-R
// runs a child program on the terminal.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/keyboard_device.h"
#include "platform/print_screen.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "platform/terminal_lifecycle.h"

namespace {

void put(int row, int col, const std::string& text, std::uint8_t attr) {
  platform::ScreenMemory& s = platform::screen_memory();
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < platform::kScreenCols;
       ++i) {
    s.ch(row, col + static_cast<int>(i)) = static_cast<std::uint8_t>(text[i]);
    s.attr(row, col + static_cast<int>(i)) = attr;
  }
}

void draw_box() {
  platform::ScreenMemory& s = platform::screen_memory();
  for (int r = 0; r < platform::kScreenRows; ++r) {
    for (int c = 0; c < platform::kScreenCols; ++c) {
      s.ch(r, c) = ' ';
      s.attr(r, c) = 0x17;
    }
  }
  const int top = 2, left = 10, bottom = 12, right = 69;
  for (int c = left + 1; c < right; ++c) s.ch(top, c) = s.ch(bottom, c) = 0xC4;
  for (int r = top + 1; r < bottom; ++r) s.ch(r, left) = s.ch(r, right) = 0xB3;
  s.ch(top, left) = 0xDA;
  s.ch(top, right) = 0xBF;
  s.ch(bottom, left) = 0xC0;
  s.ch(bottom, right) = 0xD9;
  put(top + 1, left + 2, "Key codes \xf9 Ctrl-Q ends \xf9 F12 or Ctrl-\\ prints", 0x1E);
  put(24, 0, "Status: \x01 ready", 0x70);
}

// Ctrl-R: hands the terminal to "stty -a" for a second and takes it back.
void run_child() {
  platform::suspend_terminal();
  char prog[] = "/bin/stty";
  char arg[] = "-a";
  char* argv[] = {prog, arg, nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, prog, nullptr, nullptr, argv, environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  sleep(1);
  platform::resume_terminal();
}

}  // namespace

int main() {
  if (!platform::start_terminal()) {
    std::fprintf(stderr, "termdemo: standard input and output must be a terminal\n");
    return 1;
  }
  draw_box();
  platform::ScreenMemory& s = platform::screen_memory();
  s.cursor_row = 14;
  s.cursor_col = 0;
  int count = 0;
  for (;;) {
    platform::KeyboardDevice& kb = platform::keyboard();
    while (!kb.wait_for_key(-1)) {
      if (platform::print_screen_pending()) {
        platform::print_screen_text();
        platform::clear_print_screen_request();
        put(11, 12, "printed", 0x1F);
      }
    }
    const KeyCode k = kb.read_key();
    char line[64];
    std::snprintf(line, sizeof line, "KEY %04X  #%d      ", k, ++count);
    put(5, 12, line, 0x1F);
    std::snprintf(line, sizeof line, "%04X\r\n", k);
    platform::tty_puts(line);
    if (k == 17) break;
    if (k == 11) std::abort();
    if (k == 7) platform::ring_bell();
    if (k == 18) run_child();
  }
  platform::shutdown_terminal();
  std::printf("termdemo: %d keys\n", count);
  return 0;
}
