// The buffers of the form for tests of reports and pages.
#include "support/form_state.h"

#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace test_support {

void start_form_state(FormParts parts) {
  addendum::alloc_work_buffers();
  if (parts == FormParts::kWithPages) addendum::init_line_pool();
  form::alloc_values();
  form::clear_all_values();
}

}  // namespace test_support
