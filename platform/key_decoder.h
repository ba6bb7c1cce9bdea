// Terminal input bytes to BIOS key codes.  Pure functions over a byte
// buffer: each call looks at the front of the buffer and says how many bytes
// make the next key, that the bytes so far are only the start of one
// (incomplete: wait for more or for the Esc delay), that they are the
// terminal's answer to a query, or that they name nothing the module uses
// (swallowed whole, never leaked as characters).
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/key_codes.h"

namespace platform {

enum class KeyEventKind {
  kIncomplete,        // more bytes needed; consumed is 0
  kKey,               // key holds the code
  kPrintScreen,       // the print-screen key (F12 or Ctrl-\)
  kIgnored,           // the bytes are dropped
  kCursorStyle,       // the terminal's cursor style (DECRQSS answer); key holds it, 0..6
  kDeviceAttributes,  // the answer to the device attributes query: every earlier answer is in
};

struct DecodedKey {
  KeyEventKind kind = KeyEventKind::kIncomplete;
  KeyCode key = 0;
  std::size_t consumed = 0;
};

// State that lives from one key to the next: inside a bracketed paste every
// byte is text.
struct KeyDecoderState {
  bool in_paste = false;
  bool after_cr = false;   // a pasted CR LF pair is one Enter
  bool skipping = false;   // inside an overlong sequence, dropped up to its end
  bool in_report = false;  // inside a cut-off or overlong report, dropped up to its end
  // Queries are out and their answers may still come: a lone "ESC P" waits
  // for the Esc delay, as it may begin an answer.  The device attributes
  // answer, which comes last, clears it.
  bool answers_expected = false;
};

struct KeyDecoderOptions {
  // rxvt numbers Shift-F1 and Shift-F2 like xterm's F11 and F12.
  bool rxvt_keys = false;
};

// Decodes the key at the front of input.  With input_ended (no more bytes
// came within the Esc delay) the result is never incomplete: a lone Esc is
// the Esc key, ESC [ and ESC O are Alt-[ and Alt-O, a cut-off sequence is
// dropped.
DecodedKey decode_key(std::string_view input, bool input_ended, KeyDecoderState& state,
                      const KeyDecoderOptions& options = {});

// Every key of a complete byte string (the print-screen key as
// kPrintScreenKey from key_table.h), for tests and the fuzz target.
std::vector<KeyCode> decode_all(std::string_view input, const KeyDecoderOptions& options = {});

}  // namespace platform
