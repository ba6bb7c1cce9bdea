// The diagnostic screen that the menu page opens with Alt-T: form title, versions and this
// process's memory figures, written through standard output; start-up (app/) defines it.
#pragma once

namespace app {

constexpr const char kFormTitle[] = "Land Appraisal Report";

// Remembers the stack position of the program's entry so that the free
// stack can be told later; module_main calls it first.
void mark_stack_base(const void* address);

// The text of the diagnostic screen (what show_diagnostics writes).
void format_diagnostics(char* out, unsigned size);

void show_diagnostics();

}  // namespace app
