// The process's terminal around a child program: when the terminal is gone
// by the time the child ends, the program ends as on a hang-up instead of
// waiting for keys from a terminal that is no longer there.
#include "platform/terminal_lifecycle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

}  // namespace
}  // namespace platform
