// Starting the module's services for reading reports, and reading a report and its addendum.
#include "delivery/report_access.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/program_exit.h"
#include "form/custom_page.h"
#include "form/module_state.h"
#include "form/report_dump.h"
#include "form/report_file.h"
#include "form/value_store.h"
#include "platform/key_codes.h"
#include "platform/keyboard_device.h"

namespace delivery {

namespace {

// No keyboard: a message that ends the program waits for RETURN, and gets it at once.
class AnswersReturn : public platform::KeyboardDevice {
 public:
  bool key_waiting() override { return true; }
  bool wait_for_key(int) override { return true; }
  KeyCode read_key() override { return key::kReturn; }
};

}  // namespace

void start_report_services(const char* program_name) {
  // Static, so that the address handed to the platform stays good after this function returns.
  static AnswersReturn keyboard;
  platform::set_keyboard(&keyboard);
  // The handler keeps its own copy of the name and so does not depend on the caller's string
  // living on.
  const std::string name = program_name;
  app::set_terminate_handler([name](int code, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), app::plain_message(message).c_str());
    // A message that ends the program with code 0 still exits with 1, so the caller of the program
    // sees a failure; a code of 3 stays 3.
    std::exit(code == 0 ? 1 : code);
  });
  addendum::alloc_work_buffers();
  form::alloc_values();
  addendum::init_line_pool();
  form::load_custom_page();
}

bool read_report_with_addendum(const char* dos_path, const char* report_name, std::string* reason) {
  form::ModuleState& st = form::state();
  // The terminating null needs a byte too, hence >=: a name exactly as long as the buffer is
  // refused. The test comes before the copy, so a refused name leaves the current report's name as
  // it was.
  if (std::strlen(report_name) >= sizeof st.report_name) {
    if (reason != nullptr) *reason = "has a name that is too long";
    return false;
  }
  std::snprintf(st.report_name, sizeof st.report_name, "%s", report_name);
  if (form::read_report_file(dos_path) != 0) {
    if (reason != nullptr)
      *reason = form::read_failure_text(form::report_file_state().read_failure);
    return false;
  }
  // Reached only once the report itself has been read; the addendum is looked up by the name
  // stored above, not by dos_path.
  addendum::load_addendum(addendum::kLoadReport, -1, nullptr, st.report_name);
  return true;
}

}  // namespace delivery
