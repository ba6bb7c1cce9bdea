// Whole runs of the module ended by a hang-up or SIGTERM: the signal is served at the next
// wait for a key, the open report is saved there as the memory-failure exit saves it, and
// the run ends by the signal; a save that would need an answer at its prompt ends without
// one, and a signal before any report is open saves nothing.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "app/main_loop.h"
#include "app/report_lock.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "console/exit.h"
#include "form/module_state.h"
#include "platform/dos_faults.h"
#include "platform/signals.h"
#include "report/report_fixture.h"

namespace app_test {
namespace {

// A keyboard whose keys run out: the signal arrives while the module then waits for the next
// one (a prompt that the last key opened, say), as a hang-up comes while nobody types.
class SignalWhenKeysRunOut : public console_test::KeyScript {
 public:
  int sig = 0;
  std::function<void()> on_signal;  // runs as the signal is sent
  bool key_waiting() override {
    if (pending() == 0 && !sent_) {
      sent_ = true;
      if (on_signal) on_signal();
      platform::request_termination(sig);
    }
    return KeyScript::key_waiting();
  }
  bool wait_for_key(int) override { return pending() > 0; }

 private:
  bool sent_ = false;
};

class SignalExitTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    use_report_places();
  }
  std::string report_file() const { return c() + "/DATA/SMITH.LND"; }

  // Runs the module on SMITH.LND with the keys, then the signal.
  static app::ProgramExit run_until(int sig, const std::string& typed,
                                    const std::vector<KeyCode>& then) {
    SignalWhenKeysRunOut keyboard;
    keyboard.sig = sig;
    keyboard.add_text(typed);
    for (KeyCode k : then) keyboard.add(k);
    return run_with(keyboard);
  }
  // Runs the module on SMITH.LND with the keyboard, whose keys must all be read.
  static app::ProgramExit run_with(console_test::KeyScript& keyboard) {
    addendum::free_work_buffers();  // start-up allocates them again
    platform::set_keyboard(&keyboard);
    std::string a0 = "landform", a1 = "SMITH.LND";
    char* argv[] = {a0.data(), a1.data(), nullptr};
    app::ProgramExit exit = exit_of([&] { app::run_module(2, argv); });
    platform::set_keyboard(nullptr);
    EXPECT_EQ(keyboard.pending(), 0u);
    return exit;
  }
};

TEST_F(SignalExitTest, TheOpenReportIsSavedAndTheRunEndsByTheSignal) {
  const struct {
    const char* name;
    int sig;
    const char* typed;
    std::vector<KeyCode> then;
  } cases[] = {
      {"a hang-up after a field was left", SIGHUP, "HUP-1", {key::kReturn}},
      {"SIGTERM after a field was left", SIGTERM, "TERM-2", {key::kReturn}},
      {"at the ZAP prompt, which waits for an answer",
       SIGTERM,
       "ZAP-3",
       {key::kReturn, key::kAltZ}},
      {"at the exit warning", SIGHUP, "ESC-4", {key::kReturn, key::kEsc}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    std::filesystem::remove(report_file());
    platform::reset_termination_state();
    const app::ProgramExit exit = run_until(t.sig, t.typed, t.then);
    EXPECT_EQ(exit.code, 128 + t.sig);
    EXPECT_EQ(exit.message, "SMITH.LND saved; ended by signal " + std::to_string(t.sig));
    EXPECT_EQ(first_value(read_file(report_file())), t.typed);
    EXPECT_EQ(app::report_locks().report, -1);  // the locks went with the run
    EXPECT_FALSE(exists(c() + "/DATA/SMITH.LN~"));
  }
}

// The save fails and asks "A=Abort/R=Retry": the signal's save tries once more and, when
// that needs an answer too, the run ends without one instead of waiting on a terminal that
// may be gone.
TEST_F(SignalExitTest, ASaveThatNeedsAnAnswerEndsWithoutOne) {
  platform::dos_faults().fail_create = true;
  const app::ProgramExit exit = run_until(SIGHUP, "X", {key::kReturn, key::kF2});
  EXPECT_EQ(exit.code, 128 + SIGHUP);
  EXPECT_EQ(exit.message, "SMITH.LND could not be saved; ended by signal 1");
  EXPECT_FALSE(exists(report_file()));
}

// The way out saves the report (F3, after the exit warning) and its retry prompt waits: the
// signal's save tries it once more, which is the saved file when the disk took it this time.
TEST_F(SignalExitTest, ASignalAtTheWayOutsRetryPromptTriesTheSaveOnceMore) {
  const struct {
    bool disk_mended;
    const char* message;
    const char* file;
  } cases[] = {
      {true, "SMITH.LND saved; ended by signal 15", nullptr},
      {false, "SMITH.LND could not be saved; ended by signal 15", "old"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.message);
    addendum::alloc_work_buffers();  // the exit of the case before released them
    write_file(report_file(), "old");
    std::strcpy(form::state().report_name, "SMITH.LND");
    form::state().report_open = true;
    form::state().save_on_exit = true;
    platform::dos_faults().fail_create = true;
    SignalWhenKeysRunOut keyboard;
    keyboard.sig = SIGTERM;
    if (t.disk_mended) keyboard.on_signal = [] { platform::dos_faults().fail_create = false; };
    platform::set_keyboard(&keyboard);
    const app::ProgramExit exit = exit_of([] { app::way_out(key::kF3); });
    platform::set_keyboard(nullptr);
    platform::dos_faults().reset();
    platform::reset_termination_state();
    EXPECT_EQ(exit.code, 128 + SIGTERM);
    EXPECT_EQ(exit.message, t.message);
    if (t.file != nullptr) {
      EXPECT_EQ(read_file(report_file()), t.file);
    } else {
      EXPECT_NE(read_file(report_file()), "old");
    }
  }
}

// A fatal message waits for Return and the module was to end without saving (the window
// stack overflowed with the report open): a signal there ends it as it meant to, with its
// message, and does not save a report the module gave up on.
TEST_F(SignalExitTest, ASignalAtAFatalMessageEndsWithItAndSavesNothing) {
  write_file(report_file(), "old");
  std::strcpy(form::state().report_name, "SMITH.LND");
  form::state().report_open = true;
  SignalWhenKeysRunOut keyboard;
  keyboard.sig = SIGHUP;
  platform::set_keyboard(&keyboard);
  const app::ProgramExit exit =
      exit_of([] { app::exit_with_message(app::kExitHostOrOldReport, "Window Buffer Exceeded"); });
  platform::set_keyboard(nullptr);
  EXPECT_EQ(exit.code, 128 + SIGHUP);
  EXPECT_EQ(exit.message, "Window Buffer Exceeded");
  EXPECT_EQ(read_file(report_file()), "old");
}

// A real SIGTERM arrives while F2 writes the report (as its first file is created): the save
// goes on to its end, and the signal is served at the wait for the next key, which saves
// again and ends.  (Without the deferral the signal would end the test program mid-save.)
TEST_F(SignalExitTest, ASignalDuringASaveLetsTheSaveFinishFirst) {
  platform::install_terminal_signals([] {});
  int creates = 0;
  platform::dos_faults().on_create = [&creates](const char*) {
    if (creates++ == 0) raise(SIGTERM);
  };
  console_test::KeyScript keyboard;  // runs out: the test fails if the signal is not served
  keyboard.add_text("SAVE-5");
  keyboard.add({key::kReturn, key::kF2});
  const app::ProgramExit exit = run_with(keyboard);
  platform::remove_terminal_signals();
  EXPECT_EQ(exit.code, 128 + SIGTERM);
  EXPECT_EQ(exit.message, "SMITH.LND saved; ended by signal 15");
  EXPECT_EQ(first_value(read_file(report_file())), "SAVE-5");
  EXPECT_GE(creates, 2);  // F2's save and the signal's
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.LN~"));
}

// Before the report is open (its start-up notice waits for a key) there is nothing to save.
TEST_F(SignalExitTest, ASignalBeforeTheReportIsOpenEndsWithoutSaving) {
  write_file(report_file(), "another program's file");
  const app::ProgramExit exit = run_until(SIGTERM, "", {});
  EXPECT_EQ(exit.code, 128 + SIGTERM);
  EXPECT_EQ(exit.message, "");
  EXPECT_EQ(read_file(report_file()), "another program's file");
}

}  // namespace
}  // namespace app_test
