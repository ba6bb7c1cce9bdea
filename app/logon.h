// Finding and checking the host segment at start-up, and leaving the command
// lines that the loader runs after the module ends.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/host_block.h"

namespace app {

// The byte the loader stores at offset 252 of a valid host segment, and the
// identifier (offset 253) of this module, the land form.
constexpr std::uint8_t kHostSignature = 0xA5;
constexpr std::uint8_t kModuleIdentifier = 'L';
// The identifier the loader stores when it starts the print program, landprint.
constexpr std::uint8_t kPrintProgramIdentifier = 'P';

// A command slot holds at most this many characters; the text is followed by
// its terminating zero and one more zero byte inside the 126-byte slot.
constexpr std::size_t kMaxCommandLength = platform::hdr::kCommandSlotSize - 2;  // 124

// Checks the host segment and attaches platform::host() to it, then reads the release
// version.  Returns only on success: otherwise ends the program with
// "MUST RUN WITH MENUHOST" or "Improper Logon" and exit code 1.
void logon_test(std::uint8_t module_identifier);

// Copy a command line into next_command / return_command.  Nothing is done
// when the process-header words do not name a valid segment.  A text longer
// than kMaxCommandLength is refused: the slot is left empty (two zero bytes)
// rather than holding a cut-off command, and false is returned.
bool set_next_command(const char* text);
bool set_return_command(const char* text);

}  // namespace app
