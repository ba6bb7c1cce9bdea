// The one object that holds where navigation, the field editor and the main loop stand.
#include "form/module_state.h"

namespace form {

ModuleState& state() {
  static ModuleState s;
  return s;
}

}  // namespace form
