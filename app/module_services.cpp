// The services that start-up, the main loop and the way out take from other
// parts of the module, one call each; tests may put scripted page navigation
// and menu page in place of the form's own.
#include "app/module_services.h"

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "form/custom_page.h"
#include "form/menu_page.h"
#include "form/module_state.h"
#include "form/navigation.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "platform/host_block.h"
#include "platform/host_segment_file.h"

namespace app::services {

std::uint8_t* map_segment_file(const char* path) {
  return platform::map_host_segment(path, nullptr);
}

void load_custom_page() { form::load_custom_page(); }
int load_report(const char* path) { return form::load_report(path); }
int save_report(const char* path, const char* backup) { return form::save_report(path, backup); }

void load_addendum() {
  addendum::load_addendum(addendum::kLoadReport, -1, nullptr, form::state().report_name);
}
void save_addendum() { addendum::save_addendum(form::state().report_name); }

void init_line_pool() { addendum::init_line_pool(); }
void free_line_pool() { addendum::free_line_pool(); }

void reset_buf() { form::reset_buf(); }

// Page navigation and the menu page, unless a test put scripted ones in.
namespace {
NavigateFn navigate_override = nullptr;
MenuPageFn menu_page_override = nullptr;
}  // namespace

void set_navigation(NavigateFn navigate_fn, MenuPageFn menu_page_fn) {
  navigate_override = navigate_fn;
  menu_page_override = menu_page_fn;
}

KeyCode navigate(int start, bool whole_form, bool menu_flag) {
  if (navigate_override) return navigate_override(start, whole_form, menu_flag);
  return form::navigate(start, whole_form, menu_flag);
}

KeyCode menu_page() {
  if (menu_page_override) return menu_page_override();
  return form::menu_page();
}

}  // namespace app::services
