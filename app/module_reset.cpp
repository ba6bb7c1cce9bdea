// reset_module_state: the module's state objects, layer by layer from the bottom.  A feature
// that brings a state object of its own adds its reset here.
#include "app/module_reset.h"

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/section_editor.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "app/host_words.h"
#include "app/report_lock.h"
#include "calc/calc_state.h"
#include "console/exit.h"
#include "console/expression.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/release_version.h"
#include "form/report_file.h"
#include "form/scratch_arena.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "library/documents.h"
#include "platform/host_block.h"

namespace app {

void reset_module_state() {
  // Detached before the segment is unmapped, or platform::host() would keep pointing into memory
  // that is gone. Afterwards it has to be attached again, as logon_test does, before the host
  // block is read.
  platform::host().detach();
  reset_host_words();

  console::reset_screen_state();
  console::remove_hooks();
  console::reset_keyboard_state();
  console::reset_number_state();
  console::reset_calc_state();

  form::reset_value_store();
  addendum::reset_work_buffers();
  addendum::reset_line_pool();
  addendum::reset_sections();
  addendum::reset_text_buffer();
  addendum::reset_editor_state();
  addendum::reset_section_editor();
  addendum::reset_addendum_file_state();
  addendum::set_date_source(nullptr);

  // The report name and save_on_exit go back to their start here, so an open report has to be
  // saved before this reset.
  form::state().reset();
  form::reset_field_editor_state();
  form::report_file_state().reset();
  form::reset_buf();
  form::reset_screen_tables();
  form::reset_release_version();

  calc::reset_calc_state();
  library::reset_library_state();

  // Only the lock numbers are forgotten. A caller that still holds locks has to call
  // unlock_report_files first, because afterwards nothing here knows which to give up.
  report_locks().reset();
  // Comes last, so an alloc_mem call made during the resets above still goes to the allocator that
  // was in place.
  set_heap_allocator(nullptr);
}

}  // namespace app
