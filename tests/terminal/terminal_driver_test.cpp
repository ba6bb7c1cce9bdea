// The terminal driver on a pseudo-terminal: raw mode and its undoing, keys
// from bytes with the Esc delay, the print-screen key, and the flush before
// each wait.
#include "platform/terminal_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/print_screen.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "platform/terminal_caps.h"

namespace platform {
namespace {

class TerminalDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    fcntl(master, F_SETFL, O_NONBLOCK);
    screen_memory().reset();
    reset_print_screen_state();
    reset_bell_state();
    driver = std::make_unique<TerminalDriver>(slave, slave);
  }
  void TearDown() override {
    driver->stop();
    driver.reset();
    close(master);
    close(slave);
    reset_print_screen_state();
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
