// The module's entry: start the terminal, then start-up, the main loop and
// the way out.
#pragma once
#include "app/main_loop.h"

namespace app {

// The program's main: refuses to run without a terminal ("landform needs a
// terminal", exit 1), starts the terminal driver and runs the module.
int module_main(int argc, char** argv);

// Start-up in its order, the main loop and the way out, on whatever terminal
// and keyboard are installed.  Never returns: every way ends in
// exit_with_message.
[[noreturn]] void run_module(int argc, char** argv, const FormPages& pages = kFormPages);

// NO_COLOR (present and not empty) asks for the monochrome screen: the video
// mode becomes 7, as the loader's monochrome mode sets it.
void choose_video_mode();

}  // namespace app
