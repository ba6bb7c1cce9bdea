// Command lines for the program that follows this module.
#include "app/hand_off.h"

#include <cstring>

#include "app/host_block.h"
#include "app/logon.h"
#include "app/module_state.h"

namespace app {
namespace {

std::string field(std::size_t offset, std::size_t size) {
  const char* text = host().text(offset);
  return std::string(text, strnlen(text, size));
}

std::string program(std::size_t drive, std::size_t dir, std::size_t name) {
  return field(drive, hb::kDriveSize) + field(dir, hb::kDirSize) + field(name, kProgramNameSize);
}

}  // namespace

std::string module_return_command() {
  return program(hb::kModuleDrive, hb::kModuleDir, hb::kModuleName) + " " + state().report_name;
}

const char* write_hand_off(KeyCode last) {
  const std::string report = state().report_name;
  if (last == key::kAltP) {
    set_next_command(
        (program(hb::kPrintDrive, hb::kPrintDir, hb::kPrintName) + " " + report).c_str());
    set_return_command(module_return_command().c_str());
    return "Loading Print Program...";
  }
  if (last == key::kAltM) {
    std::string next = field(hb::kModuleDrive, hb::kDriveSize) +
                       field(hb::kModuleDir, hb::kDirSize) + "DATASVC.EXE " + report + " " +
                       static_cast<char>(state().current_page);
    set_next_command(next.c_str());
    set_return_command(module_return_command().c_str());
    return "Loading Data Service Program...";
  }
  set_next_command(host().byte(hb::kAltSelector) != 0 ? "frontdsk.exe" : "PICKER.EXE");
  return "Loading File Selector...";
}

}  // namespace app
