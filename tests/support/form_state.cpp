// Starting and ending the form module's state around a test.
#include "support/form_state.h"

#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/report_lock.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/report_file.h"
#include "form/screen_tables.h"

namespace test_support {

void start_form_state(FormParts parts) {
  const bool pages = parts == FormParts::kWithPages;
  addendum::alloc_work_buffers();
  if (pages) addendum::init_line_pool();
  form::report_file_state().reset();
  form::reset_screen_tables();
  form::alloc_values();
  form::clear_all_values();
  form::reset_buf();
  form::state().reset();
  app::report_locks().reset();
}

void end_form_state(FormParts parts) {
  const bool pages = parts == FormParts::kWithPages;
  form::free_values();
  form::reset_screen_tables();
  if (pages) addendum::free_line_pool();
  addendum::free_work_buffers();
  form::report_file_state().reset();
  form::state().reset();
  app::report_locks().reset();
}

}  // namespace test_support
