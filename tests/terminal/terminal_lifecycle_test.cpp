// The process's terminal around a child program and a stop: when the
// terminal is gone by the time the child ends, the program ends as on a
// hang-up instead of waiting for keys from a terminal that is no longer
// there; a stop gives the terminal back and a continue takes it again.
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

TEST(TerminalLifecycle, AStopGivesTheTerminalBackAndAContinueTakesItAgain) {
  int master = -1, slave = -1;
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    if (!start_terminal()) _exit(91);
    raise(SIGTSTP);
    keyboard().wait_for_key(0);  // the first wait after the continue takes the terminal
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    const bool raw = (mode.c_lflag & (ECHO | ICANON)) == 0;
    shutdown_terminal();
    _exit(raw ? 0 : 92);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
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
  close(master);
  close(slave);
}

}  // namespace
}  // namespace platform
