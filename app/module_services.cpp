// The services that start-up, the main loop and the way out take from other
// parts of the module.  Those whose own implementation is not in the tree yet
// stand in as noted; each becomes a one-line call when it arrives.
#include "app/module_services.h"

#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/interim_menu.h"
#include "form/custom_page.h"
#include "form/report_file.h"
#include "form/screen_tables.h"

namespace app::services {

// Not in the tree yet: the host segment file mapping.
std::uint8_t* map_segment_file(const char* /*path*/) { return nullptr; }

void load_custom_page() { form::load_custom_page(); }
int load_report(const char* path) { return form::load_report(path); }
int save_report(const char* path) { return form::save_report(path); }

// Not in the tree yet: the addendum file.
void load_addendum() {}
void save_addendum() {}

void init_line_pool() { addendum::init_line_pool(); }
void free_line_pool() { addendum::free_line_pool(); }

void reset_buf() { form::reset_buf(); }

// Navigation and the menu page come later; until then both are the plain
// stand-in screen.
KeyCode navigate(int /*start*/, bool /*whole_form*/, bool /*menu_flag*/) { return interim_menu(); }
KeyCode menu_page() {
  KeyCode k = interim_menu();
  return k == key::kEsc ? key::kF3 : k;  // the menu page answers Esc with F3
}

}  // namespace app::services
