// The process's terminal around a child program and a stop: when the
// terminal is gone by the time the child ends, the program ends as on a
// hang-up instead of waiting for keys from a terminal that is no longer
// there; a stop gives the terminal back and a continue takes it again, and a
// stop the kernel discards takes it again at once.
#include "platform/terminal_lifecycle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/keyboard_device.h"
#include "platform/signals.h"

namespace platform {
namespace {

bool ended_as_on_a_hang_up(int status) {
  return (WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) ||
         (WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// Starts the terminal on a pseudo-terminal, hands it to a "child", takes the
// terminal away and takes it back.  Returns only if resuming did not end.
void resume_after_the_terminal_went_away() {
  int master = -1;
  int slave = -1;
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) _exit(90);
  fcntl(master, F_SETFL, O_NONBLOCK);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  if (!start_terminal()) _exit(91);
  suspend_terminal();
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  resume_terminal();
}

TEST(TerminalLifecycleDeathTest, ATerminalLostWhileAChildRanEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        resume_after_the_terminal_went_away();
        _exit(0);
      },
      ended_as_on_a_hang_up, "");
}

// A program that defers its ending (it has a report to save) is not ended by the lost
// terminal: the hang-up is recorded for its next wait for a key.
TEST(TerminalLifecycleDeathTest, ATerminalLostWhileAChildRanIsAHangUpWhenTheEndingIsDeferred) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        set_termination_deferred(true);
        resume_after_the_terminal_went_away();
        _exit(termination_request() == SIGHUP ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// Once the program has saved, it ends by the signal, so that whoever started it sees how it
// ended; a hang-up that was ignored at start (nohup) ends it with exit code 1 instead.
TEST(TerminalLifecycleDeathTest, EndBySignalEndsByTheSignalUnlessItWasIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(end_by_signal(SIGTERM), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        install_terminal_signals([] {});
        end_by_signal(SIGHUP);
      },
      ::testing::KilledBySignal(SIGHUP), "");
  EXPECT_EXIT(
      {
        signal(SIGHUP, SIG_IGN);
        install_terminal_signals([] {});
        end_by_signal(SIGHUP);
      },
      ::testing::ExitedWithCode(1), "");
}

// Everything the program sent to the terminal so far.
std::string drain(int master) {
  std::string out;
  char buf[8192];
  pollfd p{master, POLLIN, 0};
  while (poll(&p, 1, 200) > 0) {
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// Forks a child that starts the terminal on the pseudo-terminal, raises SIGTSTP, waits for a
// key once (the first wait after a stop takes the terminal again) and ends with 0 when the
// terminal is then raw again.  The kernel discards a stop in a process group that no shell
// controls (what setsid makes, or a group whose shell has gone); without `discarded` the
// child gets a group of its own under this process, so that it stops however the tests
// were started.
pid_t start_stopping_child(int slave, bool discarded) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (discarded ? setsid() < 0 : setpgid(0, 0) != 0) _exit(93);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  if (!start_terminal()) _exit(91);
  raise(SIGTSTP);
  keyboard().wait_for_key(0);
  termios mode{};
  tcgetattr(STDIN_FILENO, &mode);
  const bool raw = (mode.c_lflag & (ECHO | ICANON)) == 0;
  shutdown_terminal();
  _exit(raw ? 0 : 92);
}

class TerminalLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
  }
  void TearDown() override {
    close(master);
    close(slave);
  }
  int master = -1, slave = -1;
};

TEST_F(TerminalLifecycle, AStopGivesTheTerminalBackAndAContinueTakesItAgain) {
  const pid_t pid = start_stopping_child(slave, false);
  ASSERT_GE(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status)) << status;
  const std::string before_stop = drain(master);
  termios stopped{};
  tcgetattr(slave, &stopped);
  EXPECT_NE(stopped.c_lflag & ECHO, 0u);  // the shell gets its terminal as it was
  const std::size_t left = before_stop.rfind("\x1b[?1049l");
  EXPECT_NE(left, std::string::npos);
  kill(pid, SIGCONT);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string after = drain(master);
  EXPECT_NE(after.find("\x1b[?1049h"), std::string::npos) << after;
  EXPECT_NE(after.find("\x1b[2J"), std::string::npos);
}

// A stop that never comes (the kernel discarded it) must not leave the program drawing on a
// terminal it has given back: it takes the terminal again at once.
TEST_F(TerminalLifecycle, AStopTheKernelDiscardsTakesTheTerminalBackAtOnce) {
  const pid_t pid = start_stopping_child(slave, true);
  ASSERT_GE(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string sent = drain(master);
  const std::size_t given_back = sent.find("\x1b[?1049l");
  ASSERT_NE(given_back, std::string::npos) << sent;
  const std::size_t taken_again = sent.find("\x1b[?1049h", given_back);
  ASSERT_NE(taken_again, std::string::npos) << sent;
  EXPECT_NE(sent.find("\x1b[2J", taken_again), std::string::npos);
}

}  // namespace
}  // namespace platform
