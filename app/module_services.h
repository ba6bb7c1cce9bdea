// The services of other parts of the module that start-up, the main loop and
// the way out call.  Each is one small function here, so that the main code
// does not change when a service's own implementation arrives.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"

namespace app::services {

// Maps the host segment file; null when it cannot be mapped.
std::uint8_t* map_segment_file(const char* path);

void load_custom_page();
int load_report(const char* path);  // 0 new report, 1 report read
// 0 written (or abandoned by the appraiser), else failed; with a backup name
// the old report is kept under it before the new one takes its place.
int save_report(const char* path, const char* backup = nullptr);
void load_addendum();  // the report's own addendum, all sections
void save_addendum();
void init_line_pool();
void free_line_pool();
void reset_buf();

// Page navigation and the menu page.
KeyCode navigate(int start, bool whole_form, bool menu_flag);
KeyCode menu_page();

// Replaces navigation and the menu page (tests drive the main loop with
// scripted ones); nullptr puts the module's own back.
using NavigateFn = KeyCode (*)(int start, bool whole_form, bool menu_flag);
using MenuPageFn = KeyCode (*)();
void set_navigation(NavigateFn navigate_fn, MenuPageFn menu_page_fn);

}  // namespace app::services
