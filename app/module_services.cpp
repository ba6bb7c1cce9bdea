// The services that start-up, the main loop and the way out take from other
// parts of the module.  Those whose own implementation is not in the tree yet
// stand in as noted; each becomes a one-line call when it arrives.
#include "app/module_services.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/host_block.h"
#include "app/interim_menu.h"
#include "form/custom_page.h"
#include "form/report_file.h"
#include "form/screen_tables.h"

namespace app::services {

// The platform's host segment file service is not in the tree yet; until it
// is, the file is mapped here: shared, read and write, the whole segment.
std::uint8_t* map_segment_file(const char* path) {
  int fd = open(path, O_RDWR);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* p = MAP_FAILED;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      st.st_size >= static_cast<off_t>(kHostSegmentSize)) {
    p = mmap(nullptr, kHostSegmentSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  close(fd);
  return p == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(p);
}

void load_custom_page() { form::load_custom_page(); }
int load_report(const char* path) { return form::load_report(path); }
int save_report(const char* path) { return form::save_report(path); }

void load_addendum() { addendum::load_addendum(addendum::kLoadReport, -1, nullptr); }
void save_addendum() { addendum::save_addendum(); }

void init_line_pool() { addendum::init_line_pool(); }
void free_line_pool() { addendum::free_line_pool(); }

void reset_buf() { form::reset_buf(); }

// Navigation and the menu page come later; until then both are the plain
// stand-in screen.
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
  return interim_menu();
}

KeyCode menu_page() {
  if (menu_page_override) return menu_page_override();
  KeyCode k = interim_menu();
  return k == key::kEsc ? key::kF3 : k;  // the menu page answers Esc with F3
}

}  // namespace app::services
