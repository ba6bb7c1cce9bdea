// The keyboard the module reads: the one set, or an empty script until one is.
#include "platform/keyboard_device.h"

namespace platform {
namespace {
ScriptedKeyboard empty_script;
KeyboardDevice* current = &empty_script;
}  // namespace

KeyboardDevice& keyboard() { return *current; }
void set_keyboard(KeyboardDevice* device) { current = device ? device : &empty_script; }

}  // namespace platform
