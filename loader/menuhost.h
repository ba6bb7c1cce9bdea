// menuhost, the stand-in for the suite's resident loader: keeps the host
// segment file of a workspace, starts the form module, and runs the command
// lines the module leaves behind.
#pragma once
#include <string>

namespace loader {

constexpr const char kSegmentFileName[] = "menuhost.seg";

// The workspace when none is given: $XDG_DATA_HOME/landform, else
// ~/.local/share/landform.
std::string default_workspace();

int menuhost_main(int argc, char** argv);

}  // namespace loader
