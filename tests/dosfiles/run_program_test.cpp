// Running a child program: finding it through the drive map, splitting the
// command tail without a shell, the host segment words and the result word.
#include "platform/run_program.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "dosfiles/dos_fixture.h"
#include "platform/host_segment_file.h"
#include "platform/signals.h"

using namespace platform;

namespace {

// A DOS command tail as the callers build it: length, blank, text, CR.
std::string tail(const std::string& text) {
  std::string t = " " + text;
  return std::string(1, static_cast<char>(t.size())) + t + "\r";
}

class RunProgram : public DosDrives {
 protected:
  void SetUp() override {
    DosDrives::SetUp();
    make_dir(c() + "/Bin");
    out_ = base_ + "/out.txt";
    // The child writes its arguments, one a line, and the host words.
    script("child", "printf '%s\\n' \"$@\" > '" + out_ + "'\n" +
                        "echo \"$MENUHOST_SEGMENT:$MENUHOST_OFFSET\" >> '" + out_ + "'\nexit 7\n");
  }
  void TearDown() override {
    unsetenv(kHostSegmentVariable);
    unsetenv(kHostOffsetVariable);
    DosDrives::TearDown();
  }
  void script(const std::string& name, const std::string& body, mode_t mode = 0755) {
    const std::string path = c() + "/Bin/" + name;
    write_host(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), mode);
  }
  std::string out_;
};

TEST_F(RunProgram, SplitsTheTailOnBlanksOnly) {
  struct Case {
    std::string tail;
    std::vector<std::string> args;
  } cases[] = {
      {tail("SMITH.LND"), {"SMITH.LND"}},
      {tail("  a \t b  "), {"a", "b"}},
      {tail("; rm -rf x"), {";", "rm", "-rf", "x"}},
      {tail("$(touch x) `y` |z"), {"$(touch", "x)", "`y`", "|z"}},
      {tail(""), {}},
      {std::string("\x05 abc\rdef"), {"abc"}},  // stops at the carriage return
      {std::string("\x03 abcdef\r"), {"ab"}},   // only as many as the length says
      {std::string("\xff") + std::string(200, 'q'), {std::string(kCommandTailText, 'q')}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.tail);
    EXPECT_EQ(split_command_tail(t.tail.c_str()), t.args);
  }
  EXPECT_TRUE(split_command_tail(nullptr).empty());
}

TEST_F(RunProgram, FindsTheProgramThroughTheDriveMap) {
  script("PRINT.EXE", "exit 0\n");
  int error = -1;
  EXPECT_EQ(resolve_program("C:\\BIN\\CHILD.EXE", &error), c() + "/Bin/child");
  EXPECT_EQ(error, 0);
  EXPECT_EQ(resolve_program("c:\\bin\\print.exe", &error), c() + "/Bin/PRINT.EXE");
  EXPECT_EQ(resolve_program("C:\\BIN\\CHILD.COM", &error), c() + "/Bin/child");
  EXPECT_EQ(resolve_program("C:\\BIN\\CHILD.BAT", &error), "");
  EXPECT_EQ(error, kDosErrFileNotFound);
  EXPECT_EQ(resolve_program("C:\\NODIR\\CHILD.EXE", &error), "");
  EXPECT_EQ(error, kDosErrPathNotFound);
}

TEST_F(RunProgram, PassesArgumentsAndHostWordsAndReturnsTheExitCode) {
  setenv(kHostSegmentVariable, "/ws/HOST.SEG", 1);
  setenv(kHostOffsetVariable, "12", 1);
  const std::string t = tail("REPORT.LND  ; touch " + base_ + "/PWNED");
  EXPECT_EQ(run_program("C:\\BIN\\CHILD.EXE", t.c_str()), 0x0007u);
  EXPECT_EQ(read_host(out_), "REPORT.LND\n;\ntouch\n" + base_ + "/PWNED\n/ws/HOST.SEG:0\n");
  EXPECT_FALSE(std::filesystem::exists(base_ + "/PWNED"));
}

TEST_F(RunProgram, ResultWordForEveryEnd) {
  script("ok", "exit 0\n");
  script("big", "exit 300\n");  // only the low byte of an exit status exists
  script("intr", "kill -INT $$\nsleep 5\n");
  script("term", "kill -TERM $$\nsleep 5\n");
  script("noexec", "exit 0\n", 0644);
  write_host(c() + "/Bin/BROKEN", "no interpreter line");
  chmod((c() + "/Bin/BROKEN").c_str(), 0755);
  struct Case {
    const char* path;
    unsigned result;
  } cases[] = {
      {"C:\\BIN\\OK", 0x0000},
      {"C:\\BIN\\BIG", 300 & 0xFF},
      {"C:\\BIN\\INTR", 0x0100},
      {"C:\\BIN\\TERM", 0x0200},
      {"C:\\BIN\\MISSING.EXE", 0xFF00 | kDosErrFileNotFound},
      {"C:\\BIN\\NOEXEC", 0xFF00 | kDosErrAccessDenied},
      {"C:\\BIN", 0xFF00 | kDosErrAccessDenied},
      {"C:\\BIN\\BROKEN", 0xFF00 | kDosErrInvalidFormat},
      {"Q:\\X.EXE", 0xFF00 | kDosErrInvalidDrive},
  };
  const std::string t = tail("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(run_program(c.path, t.c_str()), c.result);
  }
}

TEST_F(RunProgram, SignalSettingsOfTheModuleDoNotReachTheChild) {
  script("intr", "kill -INT $$\nsleep 5\n");
  // The module ignores Ctrl-C; the child must still die of it.  An ignored
  // SIGCHLD must not hide the child's exit code either.
  auto old_int = signal(SIGINT, SIG_IGN);
  auto old_chld = signal(SIGCHLD, SIG_IGN);
  const std::string t = tail("");
  EXPECT_EQ(run_program("C:\\BIN\\INTR", t.c_str()), 0x0100u);
  EXPECT_EQ(run_program("C:\\BIN\\CHILD", t.c_str()), 0x0007u);
  EXPECT_EQ(signal(SIGINT, old_int), SIG_IGN);  // given back as it was
  signal(SIGCHLD, old_chld);
}

// A hang-up or SIGTERM that the module defers while it waits for a child program is passed
// on to the child, so that the child ends and the module can save and end (here the child
// would otherwise sleep for 30 seconds and end normally).
TEST_F(RunProgram, ADeferredSignalIsPassedOnToTheChildBeingWaitedFor) {
  const std::string started = base_ + "/started";
  script("waits", "echo started > '" + started + "'\nexec sleep 30\n");
  install_terminal_signals([] {});
  set_termination_deferred(true);
  std::thread sender([&] {
    for (int i = 0; i < 1000 && !std::filesystem::exists(started); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(getpid(), SIGTERM);
  });
  const std::string t = tail("");
  const unsigned result = run_program("C:\\BIN\\WAITS", t.c_str());
  sender.join();
  EXPECT_EQ(result, 0x0200u);  // ended by the signal
  EXPECT_EQ(termination_request(), SIGTERM);
  remove_terminal_signals();
  reset_termination_state();
}

}  // namespace
