// The keyboard side's own state: the push-back stack of keys and the signal
// dispositions that install_hooks replaced.
#pragma once
#include <signal.h>

#include <array>

#include "console/keyboard.h"

namespace console {

struct KeyboardState {
  std::array<KeyCode, kPushBackSize> stack{};
  int top = -1;  // -1 when empty
  bool hooks_installed = false;
  struct sigaction previous_interrupt {};
  struct sigaction previous_quit {};
};

KeyboardState& keyboard_state();

}  // namespace console
