// menuhost, the stand-in for the suite's resident loader: keeps a host
// segment file of its own for each run, starts the form module, and runs the
// command lines the module leaves behind.
#pragma once
#include <string>

namespace loader {

// The workspace when none is given: $XDG_DATA_HOME/landform, else
// ~/.local/share/landform.
std::string default_workspace();

int menuhost_main(int argc, char** argv);

}  // namespace loader
