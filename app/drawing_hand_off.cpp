// The drawing programs' hand-off: the names and command lines of Planpad and APEX II, the
// transfer file, the error boxes and the way out to the loader.
#include "app/drawing_hand_off.h"

#include <cstdlib>
#include <cstring>

#include "addendum/addendum_places.h"
#include "addendum/build_path.h"
#include "addendum/form_commands.h"
#include "addendum/work_buffers.h"
#include "app/hand_off.h"
#include "app/logon.h"
#include "console/colours.h"
#include "console/exit.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/value_store.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace app {

namespace {

constexpr char kDefaultsName[] = "DEFAULTS";
constexpr std::size_t kFormExtLength = 3;  // the form extension's characters before its zero

// The fields of the transfer file, line by line.
constexpr const char* kTransferFields[] = {"A-1-1", "L-1-26", "A-1-3",  "A-1-4", "A-1-5",
                                           "A-1-6", "A-1-7",  "A-1-17", "A-1-8"};

// An error box of the drawing menu: the rectangle saved, the box drawn, the texts at their
// places (each cut to the inside of the box).
struct ErrorBox {
  console::WindowRect saved;
  int left, top, right, bottom;  // the box as draw_box takes it
  int row, col;                  // the message; a second line (the program path) below it
};
constexpr ErrorBox kPlanpadBox{{10, 22, 15, 59}, 22, 10, 58, 14, 12, 24};
constexpr ErrorBox kApexBox{{10, 20, 16, 60}, 20, 10, 59, 15, 12, 22};
constexpr char kPlanpadMissing[] = "Error...Cannot find Draw program";
constexpr char kApexMissing[] = "Error...Cannot find APEX II program";
constexpr char kCommandTooLong[] = "Error...Command line too long";

std::string form_ext() {
  const char* ext = platform::host().form_ext();
  return std::string(ext, strnlen(ext, kFormExtLength));
}

// build_path into a string; empty when the path does not fit.
std::string host_path(std::size_t drive, std::size_t dir, const std::string& name) {
  if (!addendum::build_host_path(drive, dir, name.c_str())) return {};
  return addendum::path_buffer();
}

std::string with_last_char(std::string path, char c) {
  if (!path.empty()) path.back() = c;
  return path;
}

bool file_exists(const std::string& path) {
  return !path.empty() && platform::dos_get_attributes(path.c_str()) >= 0;
}

// A path that the loader, which splits command lines at blanks, would run as it reads: no blank
// and no control character in it.
bool runs_as_written(const std::string& path) {
  for (const char c : path)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

// Shows the box with its message (and the second line, when given), beeps and waits for a key.
void show_error(const ErrorBox& e, const char* message, const std::string& second_line) {
  console::SavedWindow saved(e.saved.top, e.saved.left, e.saved.bottom, e.saved.right);
  console::draw_box(e.left, e.top, e.right, e.bottom, "", colour::kMessage);
  const int inside = e.right - e.col;  // columns up to the box's right frame
  console::put_text_max(e.row, e.col, message, colour::kMessage, inside);
  if (!second_line.empty())
    console::put_text_max(e.row + 1, e.col, second_line.c_str(), colour::kMessage, inside);
  console::beep();
  console::get_key();
}

// The command lines left for the loader; false (nothing written) when one does not fit.
bool fits_the_slot(const std::string& next, const std::string& ret) {
  return next.size() <= kMaxCommandLength && ret.size() <= kMaxCommandLength;
}

}  // namespace

std::string drawing_file_path(const char* report_name) {
  const bool defaults = addendum::is_defaults_report(report_name);
  return with_last_char(
      host_path(defaults ? platform::hb::kDefaultsDrive : platform::hb::kDrawingDrive,
                defaults ? platform::hb::kDefaultsDir : platform::hb::kDrawingDir, report_name),
      'P');
}

std::string defaults_drawing_path() {
  const std::string name = with_last_char(std::string(kDefaultsName) + "." + form_ext(), 'P');
  const std::string in_defaults =
      host_path(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir, name);
  if (file_exists(in_defaults)) return in_defaults;
  return host_path(platform::hb::kDrawingDrive, platform::hb::kDrawingDir, name);
}

std::string planpad_program_path() {
  return host_text(platform::hb::kDrawProgDrive, platform::hb::kDriveSize) +
         host_text(platform::hb::kDrawProgDir, platform::hb::kDirSize) + kPlanpadProgram;
}

std::string planpad_command(const std::string& program, const char* report_name) {
  const std::string drawing = drawing_file_path(report_name);
  const std::string defaults = defaults_drawing_path();
  if (drawing.empty() || defaults.empty()) return {};
  return program + " " + drawing + " " + defaults + kHandshakeArgument;
}

std::string apex_directory(const char* variable) {
  if (variable == nullptr) return kDefaultApexDir;
  std::string value(variable, strnlen(variable, kApexWorkSize - 1));
  for (char& c : value) c = console::to_upper(static_cast<unsigned char>(c));
  const std::size_t entry = value.find(kApexDirEntry);
  if (entry == std::string::npos) return kDefaultApexDir;
  const std::size_t start = entry + sizeof kApexDirEntry - 1;
  std::string dir = value.substr(start, value.find(';', start) - start);
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

std::string report_base_name(const char* report_name) {
  const char* dot = std::strchr(report_name, '.');
  return dot != nullptr ? std::string(report_name, dot) : std::string(report_name);
}

std::string current_drive_and_dir() {
  const char drive = platform::dos_current_drive();
  const std::string dir = platform::dos_current_dir(drive);
  std::string out(1, drive);
  out += ':';
  if (dir.empty() || dir[0] != '\\') out += '\\';
  return out + dir;
}

std::string apex_command(const std::string& program, const char* report_name, const char* ext,
                         const std::string& current) {
  const std::string name = report_base_name(report_name);
  return program + " " + name + "._" + std::string(ext, strnlen(ext, 2)) + " -x " + current +
         " NUL " + name;
}

std::string apex_transfer_bytes() {
  std::string bytes;
  for (const char* code : kTransferFields) {
    if (const char* value = form::value_by_code(code)) bytes += value;
    bytes += "\r\n";
  }
  return bytes;
}

bool write_apex_transfer_file(const std::string& apex_dir, const char* report_name) {
  const std::string base = apex_dir + report_base_name(report_name);
  const std::string path = base + kTransferExtension;
  const std::string temp = base + kTransferTempExtension;
  const std::string bytes = apex_transfer_bytes();
  return platform::dos_write_replacing(path.c_str(), temp.c_str(), bytes.data(), bytes.size()) == 0;
}

void enter_apex_directory(const std::string& program) {
  const std::size_t cut = program.rfind('\\');
  const std::string dir = cut == std::string::npos ? std::string() : program.substr(0, cut);
  if (dir.empty()) return;
  const char drive = console::to_upper(static_cast<unsigned char>(dir[0]));
  if (drive >= 'A' && drive <= 'Z') platform::dos_set_current_drive(drive);
  platform::dos_change_dir(dir.c_str());
}

void hand_off_draw() {
  const char* report = form::state().report_name;
  form::save_report_and_addendum();  // first, also when the program turns out to be missing
  const std::string program = planpad_program_path();
  if (!file_exists(program) || !runs_as_written(program)) {
    show_error(kPlanpadBox, kPlanpadMissing, "");
    return;
  }
  const std::string next = planpad_command(program, report);
  const std::string ret = module_return_command() + " DRAW";
  if (next.empty() || !fits_the_slot(next, ret)) {
    show_error(kPlanpadBox, kCommandTooLong, "");
    return;
  }
  set_next_command(next.c_str());
  set_return_command(ret.c_str());
  exit_with_message(kExitOk, kLoadingDraw);
}

void hand_off_apex() {
  const char* report = form::state().report_name;
  form::save_report_and_addendum();  // first, also when the program turns out to be missing
  const std::string dir = apex_directory(std::getenv(kApexVariable));
  const std::string program = dir + kApexProgram;
  if (!file_exists(program) || !runs_as_written(program)) {
    show_error(kApexBox, kApexMissing, program);
    return;
  }
  const std::string next =
      apex_command(program, report, platform::host().form_ext(), current_drive_and_dir());
  const std::string ret = module_return_command() + " APEX";
  if (!fits_the_slot(next, ret)) {
    show_error(kApexBox, kCommandTooLong, program);
    return;
  }
  write_apex_transfer_file(dir, report);  // APEX II is started without it when it fails
  set_next_command(next.c_str());
  enter_apex_directory(program);
  set_return_command(ret.c_str());
  exit_with_message(kExitOk, kLoadingApex);
}

}  // namespace app
