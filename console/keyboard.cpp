// get_key and the push-back stack through which one part of the module feeds
// keys to another; serving print-screen requests and a recorded hang-up or
// SIGTERM while waiting for a key; the Ctrl-C and print-screen hooks.
#include "console/keyboard.h"

#include <signal.h>

#include "console/exit.h"
#include "console/keyboard_state.h"
#include "platform/keyboard_device.h"
#include "platform/print_screen.h"
#include "platform/signals.h"

namespace console {

namespace {
// How long one wait for a key lasts before a print-screen request is looked
// at again.
constexpr int kKeyPollMs = 100;
}  // namespace

KeyboardState& keyboard_state() {
  static KeyboardState state;
  return state;
}

// The installed hooks stay as they are; only the keys and the request go.
void reset_keyboard_state() {
  KeyboardState& state = keyboard_state();
  state.stack.fill(0);
  state.top = -1;
  platform::clear_print_screen_request();
}

KeyCode get_key() {
  KeyboardState& state = keyboard_state();
  if (state.top >= 0) return state.stack[static_cast<std::size_t>(state.top--)];
  platform::KeyboardDevice& device = platform::keyboard();
  for (;;) {
    // A hang-up or SIGTERM was recorded: the module saves and ends here, where
    // it can safely do so.  No key is given to anything after it.
    if (const int sig = platform::termination_request()) app::exit_on_signal(sig);
    if (!device.key_waiting()) {
      if (platform::print_screen_pending()) {
        platform::print_screen_text();
        platform::clear_print_screen_request();
      }
      device.wait_for_key(kKeyPollMs);
      continue;
    }
    const KeyCode k = device.read_key();
    if (k != key::kNone) return k;
  }
}

int push_key(KeyCode k) {
  KeyboardState& state = keyboard_state();
  if (state.top + 1 >= kPushBackSize) return 1;
  state.stack[static_cast<std::size_t>(++state.top)] = k;
  return 0;
}

KeyCode peek_key() {
  const KeyboardState& state = keyboard_state();
  return state.top >= 0 ? state.stack[static_cast<std::size_t>(state.top)] : key::kNone;
}

void clear_keys() { keyboard_state().top = -1; }

int push_keys(const KeyCode* keys) {
  if (keys != nullptr) {
    int n = 0;
    while (keys[n] != key::kNone) ++n;
    for (int i = n - 1; i >= 0; --i) {
      if (push_key(keys[i]) != 0) break;
    }
  }
  return keyboard_state().top;
}

int push_text(const char* text) {
  if (text != nullptr) {
    int n = 0;
    while (text[n] != '\0') ++n;
    for (int i = n - 1; i >= 0; --i) {
      if (push_key(static_cast<unsigned char>(text[i])) != 0) break;
    }
  }
  return keyboard_state().top;
}

void request_print_screen() { platform::set_print_screen_request(); }

// Ctrl-C and Ctrl-Break (SIGINT; SIGQUIT for Ctrl-\) are ignored for the
// whole run.  The terminal delivers Ctrl-C as the key 3; this covers the
// signal sent from elsewhere.
void install_hooks() {
  KeyboardState& state = keyboard_state();
  platform::clear_print_screen_request();
  if (state.hooks_installed) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &state.previous_interrupt);
  sigaction(SIGQUIT, &ignore, &state.previous_quit);
  state.hooks_installed = true;
}

void remove_hooks() {
  KeyboardState& state = keyboard_state();
  if (!state.hooks_installed) return;
  sigaction(SIGINT, &state.previous_interrupt, nullptr);
  sigaction(SIGQUIT, &state.previous_quit, nullptr);
  state.hooks_installed = false;
}

}  // namespace console
