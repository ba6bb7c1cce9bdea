// The picker program: host segment, drives, terminal, the selector, the
// command line for the loader.
#include "selector/picker.h"

#include <unistd.h>

#include <cstdio>

#include "addendum/work_buffers.h"
#include "app/hand_off.h"
#include "app/host_environment.h"
#include "app/host_words.h"
#include "app/logon.h"
#include "app/startup.h"
#include "console/keyboard.h"
#include "platform/host_block.h"
#include "platform/terminal_lifecycle.h"
#include "selector/file_selector.h"

namespace selector {

int picker_main(int argc, char** argv) {
  std::uint8_t* segment = app::valid_host_segment();
  // The null test comes first because the signature is read through the pointer.
  if (segment == nullptr || segment[platform::hdr::kSignature] != app::kHostSignature) {
    std::fputs("MUST RUN WITH MENUHOST\n", stderr);
    return 1;
  }
  // Attached before the selector runs: until then form_extension gives an empty string, and the
  // report names and paths are built from it.
  platform::host().attach(segment);
  app::apply_host_environment();
  addendum::alloc_work_buffers();
  app::choose_video_mode();
  console::install_hooks();
  // The terminal is started last, only when input and output are both terminals.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !platform::start_terminal()) {
    std::fputs("picker needs a terminal\n", stderr);
    return 1;
  }
  const SelectorChoice choice = run_file_selector(argc > 1 ? argv[1] : "");
  // The terminal is given back before the message below is printed, so the message does not land
  // on the selector's screen.
  platform::shutdown_terminal();
  // Quitting is a success too: it returns 0 without setting a next command.
  if (!choice.open) return 0;
  if (!app::set_next_command(app::module_command(choice.report).c_str())) {
    std::fprintf(stderr, "picker: the command line for %s does not fit its slot\n",
                 choice.report.c_str());
    return 1;
  }
  return 0;
}

}  // namespace selector
