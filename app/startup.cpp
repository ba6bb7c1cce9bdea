// Start-up: hooks, screen, host segment, buffers, loop state, the report and
// its addendum, then the main loop.
#include "app/startup.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/hand_off.h"
#include "app/host_environment.h"
#include "app/logon.h"
#include "app/main_loop.h"
#include "app/module_reset.h"
#include "app/report_lock.h"
#include "app/report_recovery.h"
#include "app/report_saving.h"
#include "console/exit.h"
#include "console/keyboard.h"
#include "form/custom_page.h"
#include "form/diagnostics.h"
#include "form/module_state.h"
#include "form/report_file.h"
#include "form/saving.h"
#include "form/scratch_arena.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/dos_file_name.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"
#include "platform/signals.h"
#include "platform/terminal_lifecycle.h"

namespace app {
namespace {

void clear_resume_position() {
  form::ModuleState& st = form::state();
  st.resume_page = -1;
  st.resume_subscreen = 0;
  st.resume_field = -1;
  st.return_field = -1;
}

}  // namespace

void choose_video_mode() {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && *no_colour != '\0') {
    platform::screen_memory().video_mode = platform::kVideoModeMono;
  }
}

void run_module(int argc, char** argv, const FormPages& pages) {
  reset_module_state();
  form::ModuleState& st = form::state();
  apply_host_environment();
  console::install_hooks();
  // A hang-up or SIGTERM from here on ends the module through exit_on_signal,
  // which saves the open report first.
  platform::set_termination_deferred(true);
  choose_video_mode();
  logon_test(kModuleIdentifier);
  addendum::alloc_work_buffers();
  form::alloc_values();
  addendum::init_line_pool();

  LoopState loop;
  st.autosave_countdown = platform::host().byte(platform::hb::kAutosaveInterval);
  if (argc < 2) exit_with_message(kExitOk, "Loading Previous Program...");

  // The name is a file of the data directory: a name DOS would not take is
  // refused before any file is opened, a long one is cut as DOS cuts it (the
  // form shows the name in use at the top right).
  const platform::FileNameCheck name = platform::check_file_name(argv[1]);
  if (name.refusal != nullptr) {
    char message[platform::kScreenCols + 1];
    std::snprintf(message, sizeof message, "%s%s", platform::kRefusedReportName, name.refusal);
    exit_with_message(kExitHostOrOldReport, message);
  }
  std::snprintf(st.report_name, sizeof st.report_name, "%s", name.name.c_str());
  form::load_custom_page();

  if (!form::build_report_path()) exit_with_message(kExitHostOrOldReport, "Report name too long");
  st.current_field = -1;
  const std::string path(addendum::path_buffer());
  if (!lock_report_files(path.c_str())) {
    // Another copy has the report open: back to the file selector, the
    // report and its files untouched.
    write_hand_off(key::kEsc);
    exit_with_message(kExitOk, kReportInUseMessage);
  }
  int loaded = open_report(path.c_str());
  bool create = argc > 2 && strcasecmp(argv[2], "create") == 0;
  if (loaded == 0 || create) {
    loop.start = 'A';
    loop.to_menu = false;
  } else {
    loop.start = key::kReturn;
    loop.to_menu = !(st.resume_flag && form::in_first_set(st.resume_page));
  }
  open_addendum(st.report_name);

  if (form::in_first_set(loop.start)) {
    clear_resume_position();
  } else if (loop.to_menu) {
    // No page has been shown yet: leaving straight from the menu page must not
    // save a position on page A, so that the report opens on the menu page again.
    st.current_page = 0;
  } else {
    loop.start = st.resume_page;
    st.resume_flag = true;
  }
  form::reset_buf();

  way_out(run_main_loop(loop, pages));
}

int module_main(int argc, char** argv) {
  char stack_base = 0;
  mark_stack_base(&stack_base);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !platform::start_terminal()) {
    std::fputs("landform needs a terminal\n", stderr);
    return 1;
  }
  run_module(argc, argv);
}

}  // namespace app
