// Terminal capabilities.  Only this file includes the terminfo header, whose
// macros (lines, columns ...) would clash with ordinary names elsewhere.
#include "platform/terminal_caps.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

namespace platform {

int terminal_colour_count(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return -1;
  const int colours = tigetnum(const_cast<char*>("colors"));
  // Only the number was wanted: the loaded entry is not kept.
  del_curterm(cur_term);
  return colours < 0 ? 0 : colours;
}

int esc_delay_ms(const char* env_value) {
  constexpr int kDefault = 25;
  if (env_value == nullptr || env_value[0] == '\0') return kDefault;
  char* end = nullptr;
  const long v = std::strtol(env_value, &end, 10);
  if (*end != '\0' || v < 0 || v > 10000) return kDefault;
  return static_cast<int>(v);
}

}  // namespace platform
