// The hand-off to the next program of the suite: the command lines left in
// the host segment for the loader, chosen by the key that ended the main loop.
#pragma once
#include <cstddef>
#include <string>

#include "platform/key_codes.h"

namespace app {

// Room for a program file name in a program entry of the HostBlock.
constexpr std::size_t kProgramNameSize = 34;

// A text field of the HostBlock at `offset`, read up to its zero or `size` characters.
std::string host_text(std::size_t offset, std::size_t size);

// "module_drive module_dir module_name report": starts this module on the
// report (the file selector leaves it for the report chosen).
std::string module_command(const std::string& report);
// module_command for the open report: restarts this module on it.
std::string module_return_command();

// Writes next_command (and, for print and data service, return_command) for
// the key: Alt-P the print program, Alt-M DATASVC.EXE with the current page,
// anything else the file selector (frontdsk.exe when alt_selector is set,
// else PICKER.EXE; return_command untouched).  Returns the status message.
const char* write_hand_off(KeyCode last);

}  // namespace app
