/*
 * Holds the one shared state object, built on first use.
 */
#include "app/module_state.h"

namespace app {

ModuleState& state() {
  static ModuleState s;
  return s;
}

}  // namespace app
