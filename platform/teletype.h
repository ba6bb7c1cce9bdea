// Standard output as DOS showed it: teletype writing into screen memory at
// the hardware cursor, with carriage return, line feed, backspace, bell and
// scrolling of the whole screen.  Nothing writes bytes into the terminal
// behind the driver's back.
#pragma once
#include <cstddef>

namespace platform {

void tty_write(const char* data, std::size_t size);
void tty_puts(const char* text);  // zero-terminated
// Sounds the bell on the terminal (sent with the next screen update).
void ring_bell();
// Number of bells rung since start (tests read it to count beeps).
unsigned long bells_rung();

}  // namespace platform
