// The document printer's command line and the box of a printer that could not be run.
#include "addendum/document_printer.h"

#include <cstdio>
#include <cstring>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/host_block.h"
#include "platform/run_program.h"

namespace addendum {

namespace {

constexpr char kPrinterName[] = "INKOUT.COM";
constexpr console::WindowRect kSpawnErrorBox{8, 21, 13, 57};
constexpr unsigned kNotFound = 0xFF00 | 2;

}  // namespace

unsigned run_document_printer(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length + 1 > platform::kCommandTailText) return kNotFound;
  char program[platform::hb::kDriveSize + platform::hb::kDirSize + sizeof kPrinterName] = {};
  if (platform::host().attached())
    std::snprintf(program, sizeof program, "%.3s%.64s%s",
                  platform::host().text(platform::hb::kPrintDrive),
                  platform::host().text(platform::hb::kPrintDir), kPrinterName);
  char tail[platform::kCommandTailText + 4];
  std::snprintf(tail, sizeof tail, "%c %s\r", static_cast<char>(length + 1), name);
  return platform::run_program(program, tail);
}

void show_spawn_error() {
  const console::WindowRect& b = kSpawnErrorBox;
  // The box is saved one row and one column larger for its shadow.
  console::SavedWindow saved(b.top, b.left, b.bottom + 1, b.right + 1);
  console::draw_box(b.left, b.top, b.right, b.bottom, "", colour::kMessage);
  console::put_text(10, 23, "Error...Cannot Spawn INKOUT.COM", colour::kMessage);
  console::put_text(11, 27, "Press any key to continue", colour::kMessage);
  console::get_key();
}

}  // namespace addendum
