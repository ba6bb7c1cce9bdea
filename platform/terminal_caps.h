// What the terminal offers, from the terminfo database and the environment.
#pragma once

namespace platform {

// The colour count of the terminal's terminfo entry: 0 when the entry has
// none, -1 when the terminal type is unknown.
int terminal_colour_count(int fd);

// The Esc delay in milliseconds: $ESCDELAY when it is a number from 0 to
// 10000, else 25.
int esc_delay_ms(const char* env_value);

}  // namespace platform
