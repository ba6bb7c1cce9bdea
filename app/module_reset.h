// One reset for the whole module: every state object of the module back to how the program
// finds it when it starts.  Start-up runs it first; every test fixture builds on a fixture that
// runs it before and after each test.
#pragma once

namespace app {

// Releases what the module allocated (work buffers, field values, the line pool, the host
// segment's mapping) and puts every state object back to its start: the host block pointer,
// the window stack, the push-back keys and the Ctrl-C hooks, number and calculator flags,
// sections, the text buffer and editor, the section editor, navigation and editor state, the report
// file's state, the scratch arena, the custom page and the run-time table texts, the release
// version, the document library's command and claims, and the allocator and date source tests may
// have replaced.  What the platform layer stands in for (DOS files and drives, screen memory, the
// keyboard device, the terminal) is the machine the module runs on, not its state, and stays as it
// is.
void reset_module_state();

}  // namespace app
