// The print-screen request and the printout of the screen text: to the line
// printer through lp when a default printer takes it, otherwise appended to
// the print file.
#include "platform/print_screen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/line_printer.h"
#include "platform/teletype.h"

namespace platform {
namespace {

constexpr const char* kDefaultPrintFile = "PRINTSCR.TXT";

struct PrintScreenState {
  bool requested = false;
};
PrintScreenState state;

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The printing program gets the text on its standard input from a temporary file, so a
// printer that quits early cannot break a pipe.  True when it took the text.
bool send_to_printer(const std::string& text) {
  char temp_name[] = "/tmp/landform-print-XXXXXX";
  const int fd = mkstemp(temp_name);
  if (fd < 0) return false;
  unlink(temp_name);
  const bool ok = write_all(fd, text) && lseek(fd, 0, SEEK_SET) == 0 && run_printer({"-s"}, fd);
  close(fd);
  return ok;
}

bool append_to_file(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = write_all(fd, text);
  return close(fd) == 0 && ok;
}

}  // namespace

void set_print_screen_request() { state.requested = true; }
bool print_screen_pending() { return state.requested; }
void clear_print_screen_request() { state.requested = false; }

std::string screen_text(const ScreenMemory& screen) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) {
    int end = kScreenCols;
    while (end > 0 && (screen.ch(row, end - 1) == ' ' || screen.ch(row, end - 1) == 0)) --end;
    for (int col = 0; col < end; ++col) out += cp437_to_utf8(screen.ch(row, col));
    out += '\n';
  }
  return out;
}

std::string print_file_path() {
  const char* env = std::getenv("LANDFORM_PRINT_FILE");
  return env != nullptr && env[0] != '\0' ? env : kDefaultPrintFile;
}

void reset_print_screen_state() {
  state = PrintScreenState{};
  reset_printer_program();
}

void print_screen_text() {
  const std::string text = screen_text(screen_memory());
  if (send_to_printer(text)) return;
  if (!append_to_file(print_file_path(), text)) ring_bell();
}

}  // namespace platform
