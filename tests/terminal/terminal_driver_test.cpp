// The terminal driver on a pseudo-terminal: raw mode and its undoing, keys
// from bytes with the Esc delay, the print-screen key, and the flush before
// each wait.
#include "platform/terminal_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/print_screen.h"
#include "platform/screen_memory.h"
#include "platform/signals.h"
#include "platform/teletype.h"
#include "platform/terminal_caps.h"
#include "support/module_fixture.h"

namespace platform {
namespace {

class TerminalDriverTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    fcntl(master, F_SETFL, O_NONBLOCK);
    driver = std::make_unique<TerminalDriver>(slave, slave);
  }
  void TearDown() override {
    driver->stop();
    driver.reset();
    close(master);
    close(slave);
    ModuleFixture::TearDown();
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Everything the driver sent so far.
  std::string output() {
    std::string out;
    char buf[8192];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) break;
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  int master = -1, slave = -1;
  std::unique_ptr<TerminalDriver> driver;
};

TEST_F(TerminalDriverTest, RawModeWhileActiveAndRestoredAfter) {
  termios before{};
  tcgetattr(slave, &before);
  ASSERT_TRUE(driver->start());
  termios during{};
  tcgetattr(slave, &during);
  EXPECT_EQ(during.c_lflag & (ISIG | ICANON | ECHO), 0u);  // Ctrl-C is a key, not a signal
  EXPECT_EQ(during.c_iflag & (IXON | ICRNL), 0u);
  const std::string start = output();
  EXPECT_NE(start.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(start.find("\x1b[2J"), std::string::npos);
  driver->stop();
  termios after{};
  tcgetattr(slave, &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_NE(output().find("\x1b[?1049l"), std::string::npos);
  driver->stop();  // twice is harmless
}

TEST_F(TerminalDriverTest, KeysFromTheTerminal) {
  ASSERT_TRUE(driver->start());
  EXPECT_FALSE(driver->wait_for_key(0));
  type("\x03\x1bOP\x1b[1;5D\xc3\xa9");
  EXPECT_EQ(driver->read_key(), 3);
  EXPECT_EQ(driver->read_key(), key::kF1);
  EXPECT_EQ(driver->read_key(), key::kCtrlLeft);
  EXPECT_EQ(driver->read_key(), 0x82);
  EXPECT_FALSE(driver->key_waiting());
}

TEST_F(TerminalDriverTest, LoneEscAfterTheDelayAltLetterAtOnce) {
  ASSERT_TRUE(driver->start());
  type("\x1b");
  EXPECT_TRUE(driver->wait_for_key(1000));
  EXPECT_EQ(driver->read_key(), key::kEsc);
  type(
      "\x1b"
      "a");
  EXPECT_EQ(driver->read_key(), key::kAltA);
}

TEST_F(TerminalDriverTest, PrintScreenKeyRaisesTheRequestInsteadOfAKey) {
  ASSERT_TRUE(driver->start());
  type("\x1b[24~");
  EXPECT_FALSE(driver->wait_for_key(1000));  // returns so that the request can be served
  EXPECT_TRUE(print_screen_pending());
  EXPECT_FALSE(driver->key_waiting());
}

TEST_F(TerminalDriverTest, WaitingForAKeyFlushesChangesAndTheBell) {
  ASSERT_TRUE(driver->start());
  output();
  screen_memory().ch(3, 7) = 'Z';
  ring_bell();
  EXPECT_FALSE(driver->wait_for_key(0));
  const std::string sent = output();
  // The blank screen was drawn in this colour already: only the move and the cell.
  EXPECT_NE(sent.find("\x1b[4;8HZ"), std::string::npos) << sent;
  EXPECT_NE(sent.find('\a'), std::string::npos);
  EXPECT_FALSE(driver->wait_for_key(0));
  EXPECT_EQ(output(), "");  // nothing changed, nothing sent
}

TEST_F(TerminalDriverTest, RestartRedrawsEverything) {
  ASSERT_TRUE(driver->start());
  driver->stop();
  output();
  ASSERT_TRUE(driver->start());
  const std::string sent = output();
  EXPECT_NE(sent.find("\x1b[2J"), std::string::npos);
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(TerminalDriverTest, CursorStyleReportedAtStartIsPutBackAtStop) {
  ASSERT_TRUE(driver->start());
  const std::string start = output();
  EXPECT_TRUE(has(start, "\x1bP$q q\x1b\\\x1b[c")) << start;
  EXPECT_TRUE(has(start, "\x1b[4 q"));  // the screen's underline cursor
  type("\x1bP1$r2 q\x1b\\\x1b[?1;2c");
  EXPECT_FALSE(driver->wait_for_key(100));  // answers are not keys
  EXPECT_EQ(driver->saved_cursor_style(), 2);
  driver->stop();
  const std::string stop = output();
  EXPECT_TRUE(has(stop, "\x1b[2 q")) << stop;
  EXPECT_FALSE(has(stop, "\x1b[0 q"));
  // Asked once: a restart (after a child program) does not ask again.
  ASSERT_TRUE(driver->start());
  EXPECT_FALSE(has(output(), "\x1bP$q"));
  driver->stop();
  EXPECT_TRUE(has(output(), "\x1b[2 q"));
}

TEST_F(TerminalDriverTest, WithoutAStyleReportTheStyleIsResetOnlyIfTheScreenChangedIt) {
  for (const bool cursor_shown : {true, false}) {
    SCOPED_TRACE(cursor_shown ? "cursor shown" : "cursor hidden throughout");
    driver = std::make_unique<TerminalDriver>(slave, slave);
    screen_memory().cursor_start = cursor_shown ? 6 : 0x20;
    ASSERT_TRUE(driver->start());
    type("\x1b[?62;22c");  // the device attributes came, no style report before them
    EXPECT_FALSE(driver->wait_for_key(100));
    output();
    driver->stop();
    const std::string stop = output();
    EXPECT_EQ(has(stop, "\x1b[0 q"), cursor_shown) << stop;
    EXPECT_EQ(has(stop, " q"), cursor_shown);
    EXPECT_TRUE(has(stop, "\x1b[?1049l"));
  }
}

TEST_F(TerminalDriverTest, KeysWithTheAnswersStillArrive) {
  ASSERT_TRUE(driver->start());
  type("a\x1bP1$r2 q\x1b\\b\x1b[?1;2c\x1bOP");
  EXPECT_EQ(driver->read_key(), 'a');
  EXPECT_EQ(driver->read_key(), 'b');
  EXPECT_EQ(driver->read_key(), key::kF1);
  EXPECT_EQ(driver->saved_cursor_style(), 2);
}

// A driver test with the terminal signals installed, as the program has them.
class TerminalSignalsTest : public TerminalDriverTest {
 protected:
  void SetUp() override {
    TerminalDriverTest::SetUp();
    install_terminal_signals([] {});
    take_resize_flag();
    take_continue_flag();
  }
  void TearDown() override {
    remove_terminal_signals();
    TerminalDriverTest::TearDown();
  }
  void resize(int rows, int cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &ws), 0);
    raise(SIGWINCH);
  }
};

TEST_F(TerminalSignalsTest, KeysAtTheTooSmallMessageAreDroppedWithABeep) {
  resize(20, 70);
  ASSERT_TRUE(driver->start());
  EXPECT_TRUE(has(output(), "Terminal too small: need 80 x 25, have 70x20"));
  type("x\x1bOR\r");  // typed blind: F3 and Enter must not reach the form
  EXPECT_FALSE(driver->wait_for_key(100));
  EXPECT_TRUE(has(output(), "\a"));
  EXPECT_FALSE(driver->key_waiting());
  resize(25, 80);
  EXPECT_FALSE(driver->wait_for_key(0));
  EXPECT_TRUE(has(output(), "\x1b[2J"));  // the form is shown again
  type("y");
  EXPECT_EQ(driver->read_key(), 'y');
}

TEST_F(TerminalSignalsTest, AResizeRedrawsEverythingEvenAtTheSameSize) {
  ASSERT_TRUE(driver->start());
  output();
  resize(25, 80);
  EXPECT_FALSE(driver->wait_for_key(0));
  const std::string sent = output();
  EXPECT_TRUE(has(sent, "\x1b[0m\x1b[2J")) << sent;
  EXPECT_TRUE(has(sent, "\x1b[4 q"));
}

TEST_F(TerminalSignalsTest, AContinueAfterAStopTakesTheTerminalAgain) {
  ASSERT_TRUE(driver->start());
  output();
  termios cooked{};
  tcgetattr(slave, &cooked);
  cooked.c_lflag |= ECHO | ICANON;  // what the shell left while the program was stopped
  tcsetattr(slave, TCSANOW, &cooked);
  raise(SIGCONT);
  EXPECT_FALSE(driver->wait_for_key(0));
  const std::string sent = output();
  EXPECT_TRUE(has(sent, "\x1b[?1049h")) << sent;
  EXPECT_TRUE(has(sent, "\x1b[2J"));
  termios now{};
  tcgetattr(slave, &now);
  EXPECT_EQ(now.c_lflag & (ECHO | ICANON), 0u);
}

// A program that defers its ending: a hang-up or SIGTERM does not end the process but is
// recorded (the first one counts), and a wait for a key ends at once without a key, so that
// the program serves it.
TEST_F(TerminalSignalsTest, DeferredSignalsAreRecordedAndEndTheWaitForAKey) {
  set_termination_deferred(true);
  ASSERT_TRUE(driver->start());
  raise(SIGHUP);
  raise(SIGTERM);
  EXPECT_EQ(termination_request(), SIGHUP);
  EXPECT_FALSE(driver->wait_for_key(-1));  // for ever, were it not over
  EXPECT_FALSE(driver->key_waiting());
  EXPECT_EQ(driver->read_key(), key::kEsc);  // nothing will come
}

// The terminal goes away (its other side closed) while the program waits for a key: with
// its ending deferred, that is recorded as a hang-up and the wait ends, instead of the
// process dying before it could save.
TEST_F(TerminalSignalsTest, ATerminalThatGoesAwayIsAHangUpWhenTheEndingIsDeferred) {
  set_termination_deferred(true);
  ASSERT_TRUE(driver->start());
  output();
  close(master);
  master = -1;
  EXPECT_FALSE(driver->wait_for_key(-1));
  EXPECT_EQ(termination_request(), SIGHUP);
  EXPECT_FALSE(driver->key_waiting());
}

TEST(EscDelay, FromTheEnvironment) {
  const struct {
    const char* env;
    int ms;
  } cases[] = {{nullptr, 25}, {"", 25},   {"0", 0},     {"300", 300}, {"10000", 10000},
               {"10001", 25}, {"-5", 25}, {"12ms", 25}, {"abc", 25}};
  for (const auto& c : cases) EXPECT_EQ(esc_delay_ms(c.env), c.ms) << (c.env ? c.env : "unset");
}

}  // namespace
}  // namespace platform
