// The base fixture: the machine and the module reset around each test.
#include "support/module_fixture.h"

#include "app/module_reset.h"
#include "platform/dos_files.h"
#include "platform/keyboard_device.h"
#include "platform/print_screen.h"
#include "platform/screen_memory.h"
#include "platform/signals.h"
#include "platform/teletype.h"

namespace test_support {

void reset_machine() {
  platform::dos_reset();
  platform::screen_memory().reset();
  platform::set_keyboard(nullptr);
  platform::reset_bell_state();
  platform::reset_print_screen_state();
  platform::reset_termination_state();
}

void ModuleFixture::SetUp() {
  reset_machine();
  app::reset_module_state();
}

void ModuleFixture::TearDown() {
  app::reset_module_state();
  reset_machine();
}

}  // namespace test_support
