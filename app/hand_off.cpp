// Command lines for the program that follows this module.
#include "app/hand_off.h"

#include <cstring>

#include "app/logon.h"
#include "form/module_state.h"
#include "platform/host_block.h"

namespace app {
namespace {

// Joins three HostBlock fields with nothing between them, so the directory field has to bring its
// own separators: "C:", "\PROG\" and "X.EXE" give "C:\PROG\X.EXE".
std::string program(std::size_t drive, std::size_t dir, std::size_t name) {
  return host_text(drive, platform::hb::kDriveSize) + host_text(dir, platform::hb::kDirSize) +
         host_text(name, kProgramNameSize);
}

}  // namespace

std::string host_text(std::size_t offset, std::size_t size) {
  const char* text = platform::host().text(offset);
  // strnlen stops at the field's size, because a field filled to its last byte has no zero and a
  // plain string copy would run on into the bytes after it.
  return std::string(text, strnlen(text, size));
}

std::string module_command(const std::string& report) {
  return program(platform::hb::kModuleDrive, platform::hb::kModuleDir, platform::hb::kModuleName) +
         " " + report;
}

std::string module_return_command() { return module_command(form::state().report_name); }

const char* write_hand_off(KeyCode last) {
  const std::string report = form::state().report_name;
  if (last == key::kAltP) {
    // The slot gets a copy of the text, so the temporary string only has to live until the call
    // returns.
    set_next_command(
        (program(platform::hb::kPrintDrive, platform::hb::kPrintDir, platform::hb::kPrintName) +
         " " + report)
            .c_str());
    set_return_command(module_return_command().c_str());
    return "Loading Print Program...";
  }
  if (last == key::kAltM) {
    // Uses this module's own drive and directory with a fixed file name. The cast appends the page
    // as a character, so page 67 on report SMITH ends the line with "SMITH C".
    std::string next = host_text(platform::hb::kModuleDrive, platform::hb::kDriveSize) +
                       host_text(platform::hb::kModuleDir, platform::hb::kDirSize) +
                       "DATASVC.EXE " + report + " " +
                       static_cast<char>(form::state().current_page);
    set_next_command(next.c_str());
    set_return_command(module_return_command().c_str());
    return "Loading Data Service Program...";
  }
  // Unlike the other two commands, this one carries no drive, directory or report name.
  set_next_command(platform::host().byte(platform::hb::kAltSelector) != 0 ? "frontdsk.exe"
                                                                          : "PICKER.EXE");
  return "Loading File Selector...";
}

}  // namespace app
