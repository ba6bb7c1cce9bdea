// get_key and the push-back stack, print-screen requests served while
// waiting, and the Ctrl-C hooks.
#include "console/keyboard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "console/screen.h"
#include "platform/keyboard_device.h"
#include "platform/print_screen.h"
#include "support/console_fixture.h"

namespace {

class Keyboard : public console_test::ConsoleFixture {};

// Print-screen output goes to a print file of the test's own, never to a
// printer.
class PrintScreen : public Keyboard {
 protected:
  void SetUp() override {
    Keyboard::SetUp();
    // The process id in the name keeps test programs that run at the same time from counting each
    // other's printouts.
    path_ = (std::filesystem::temp_directory_path() /
             ("console-print-" + std::to_string(::getpid()) + ".txt"))
                .string();
    std::filesystem::remove(path_);
    ::setenv("LANDFORM_PRINT_FILE", path_.c_str(), 1);
    platform::set_printer_program("");
    // This row is the mark that printouts() looks for: one matching line in the file stands for
    // one printed screen.
    console::put_text(0, 0, "Printed page", 7);
  }
  void TearDown() override {
    ::unsetenv("LANDFORM_PRINT_FILE");
    // Some tests end with a request still pending. It is dropped here so that it cannot print
    // during a later test.
    platform::reset_print_screen_state();
    std::filesystem::remove(path_);
    Keyboard::TearDown();
  }
  // How many times the screen was printed.
  int printouts() const {
    // If nothing was printed there may be no file. The stream then fails to open, the loop does
    // not run and the count is 0.
    std::ifstream in(path_);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line == "Printed page";
    return n;
  }
  std::string path_;
};

TEST_F(Keyboard, PushedKeysComeOutLastInFirstOutBeforeTheKeyboard) {
  // These two wait at the keyboard and come out in the order they were added, but only after the
  // pushed keys are used up.
  keys.add({'k', key::kF2});
  EXPECT_EQ(console::push_key('a'), 0);
  EXPECT_EQ(console::push_key(key::kF1), 0);
  EXPECT_EQ(console::get_key(), key::kF1);
  EXPECT_EQ(console::get_key(), 'a');
  EXPECT_EQ(console::get_key(), 'k');
  EXPECT_EQ(console::get_key(), key::kF2);
}

TEST_F(Keyboard, PushKeysReturnsThemInArrayOrder) {
  const KeyCode list[] = {'A', 'B', 'C', 0};
  // push_keys pushes from the end of the list, so the first key lands on top. The result is the
  // index of the top key, here 2 for three keys on an empty stack; the closing 0 is not pushed.
  EXPECT_EQ(console::push_keys(list), 2);
  EXPECT_EQ(console::get_key(), 'A');
  EXPECT_EQ(console::get_key(), 'B');
  EXPECT_EQ(console::get_key(), 'C');
  EXPECT_EQ(console::peek_key(), 0);
}

TEST_F(Keyboard, PushTextPushesUnsignedCharacterCodes) {
  // Where char is signed, 0xE9 is a negative value, so it has to be widened as unsigned to come
  // out as 0xE9.
  EXPECT_EQ(console::push_text("x\xE9"), 1);
  EXPECT_EQ(console::get_key(), 'x');
  EXPECT_EQ(console::get_key(), 0xE9);
  // With nothing pushed the index of the top key is -1, the mark of an empty stack.
  EXPECT_EQ(console::push_text(""), -1);
}

TEST_F(Keyboard, StackHolds51Keys) {
  for (int i = 0; i < console::kPushBackSize; ++i)
    ASSERT_EQ(console::push_key('a' + i % 26), 0) << i;
  EXPECT_EQ(console::push_key('z'), 1);
  // The last key that fitted was number 50 counted from 0, and 50 % 26 is 24, so the top is 'y'.
  EXPECT_EQ(console::peek_key(), 'a' + 50 % 26);  // the refused key was dropped
}

TEST_F(Keyboard, PushKeysStopsAtTheFirstKeyThatDoesNotFit) {
  // This leaves two places free. D and C take them, B does not fit, and A is not tried after it,
  // so the top index is the highest possible.
  for (int i = 0; i < console::kPushBackSize - 2; ++i) console::push_key('x');
  const KeyCode list[] = {'A', 'B', 'C', 'D', 0};
  EXPECT_EQ(console::push_keys(list), console::kPushBackSize - 1);
  // The keys that fitted are the last of the list; they come out first.
  EXPECT_EQ(console::get_key(), 'C');
  EXPECT_EQ(console::get_key(), 'D');
  EXPECT_EQ(console::get_key(), 'x');
}

TEST_F(Keyboard, PeekLooksAtTheStackOnly) {
  keys.add('w');
  EXPECT_EQ(console::peek_key(), 0);  // a key waits at the keyboard
  console::push_key(key::kEsc);
  EXPECT_EQ(console::peek_key(), key::kEsc);
  EXPECT_EQ(console::peek_key(), key::kEsc);
  EXPECT_EQ(console::get_key(), key::kEsc);
  EXPECT_EQ(console::get_key(), 'w');
}

TEST_F(Keyboard, ClearKeysEmptiesTheStackButNotTheKeyboard) {
  console::push_text("abc");
  keys.add('k');
  console::clear_keys();
  EXPECT_EQ(console::peek_key(), 0);
  EXPECT_EQ(console::get_key(), 'k');
}

TEST_F(Keyboard, ResetEmptiesTheStack) {
  console::push_text("abc");
  console::reset_keyboard_state();
  EXPECT_EQ(console::peek_key(), 0);
}

// A keyboard that has no key until it has been waited on a number of times;
// on_wait runs at each wait with the wait's number.
class SlowKeyboard : public platform::KeyboardDevice {
 public:
  SlowKeyboard(int waits_before_key, KeyCode k) : waits_before_key_(waits_before_key), key_(k) {}
  // The key is there once enough waits have passed and until it is read, so it is delivered once.
  bool key_waiting() override { return waits_ >= waits_before_key_ && !read_; }
  bool wait_for_key(int timeout_ms) override {
    EXPECT_GE(timeout_ms, 0);  // short waits, so that requests are served promptly
    ++waits_;
    // The hook runs after the wait is counted and before the answer is worked out, so it sees the
    // screen and the print file as they are when the wait begins.
    if (on_wait) on_wait(waits_);
    return key_waiting();
  }
  KeyCode read_key() override {
    // Reading without a waiting key throws, so a get_key that skipped the wait fails the test at
    // once.
    if (!key_waiting()) throw platform::KeyScriptExhausted();
    read_ = true;
    return key_;
  }
  int waits() const { return waits_; }
  std::function<void(int)> on_wait;

 private:
  int waits_before_key_;
  KeyCode key_;
  int waits_ = 0;
  bool read_ = false;
};

TEST_F(PrintScreen, RequestWhileWaitingIsPrintedBeforeTheNextWait) {
  SlowKeyboard device(3, 'q');
  int printed_at_second_wait = -1;
  // The request is made during wait 1 and must already be on file when wait 2 starts. The key
  // arrives at wait 3, and the total of one printout shows that the later wait did not print
  // again.
  device.on_wait = [&](int n) {
    if (n == 1) console::request_print_screen();  // pressed while the module waits
    if (n == 2) printed_at_second_wait = printouts();
  };
  platform::set_keyboard(&device);
  EXPECT_EQ(console::get_key(), 'q');
  EXPECT_EQ(printed_at_second_wait, 1);
  EXPECT_FALSE(platform::print_screen_pending());
  EXPECT_EQ(printouts(), 1);
  EXPECT_EQ(device.waits(), 3);
}

TEST_F(PrintScreen, RequestDuringWorkIsPrintedAtTheNextWait) {
  console::request_print_screen();
  console::push_key('p');
  EXPECT_EQ(console::get_key(), 'p');  // a pushed key needs no wait
  EXPECT_TRUE(platform::print_screen_pending());
  EXPECT_EQ(printouts(), 0);
  SlowKeyboard device(1, 'q');
  int printed_at_wait = -1;
  // The count is taken inside the first wait, so a value of 1 means that the screen was printed
  // before waiting, not after.
  device.on_wait = [&](int) { printed_at_wait = printouts(); };
  platform::set_keyboard(&device);
  EXPECT_EQ(console::get_key(), 'q');
  EXPECT_EQ(printed_at_wait, 1);
  EXPECT_EQ(printouts(), 1);
}

TEST_F(PrintScreen, KeyWaitingMeansNoPrintoutYet) {
  console::request_print_screen();
  keys.add('k');
  // A key that is already there is returned without a wait. Since requests are served only when
  // get_key has to wait, this one stays pending.
  EXPECT_EQ(console::get_key(), 'k');
  EXPECT_TRUE(platform::print_screen_pending());
  EXPECT_EQ(printouts(), 0);
}

TEST_F(Keyboard, HooksIgnoreCtrlCAndCtrlBreakUntilRemoved) {
  struct sigaction before {};
  // With a null new action sigaction only reads the current one, kept here to compare with what
  // remove_hooks puts back.
  sigaction(SIGINT, nullptr, &before);
  console::request_print_screen();
  console::install_hooks();
  // Installing the hooks discards a request made before them.
  EXPECT_FALSE(platform::print_screen_pending());
  ::raise(SIGINT);  // the test program goes on
  ::raise(SIGQUIT);
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  console::remove_hooks();
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, before.sa_handler);
  sigaction(SIGQUIT, nullptr, &now);
  EXPECT_NE(now.sa_handler, SIG_IGN);
}

}  // namespace
