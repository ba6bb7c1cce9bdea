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
// True once for each flush that has a bell to send; the terminal driver asks.
bool take_pending_bell();
// Bell count and pending bell back to zero (tests).
void reset_bell_state();

}  // namespace platform
