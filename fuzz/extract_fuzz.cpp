// Fuzz target for the extracts: any bytes as the other report that Alt-X takes values from, with
// the first byte choosing what is taken (one comparable with or without adjustments, all six,
// or the sub-screens of a page letter).  A source that is refused must leave every value of the
// open report as it was; one that is read leaves every value within its field's width.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "addendum/extract.h"
#include "addendum/line_pool.h"
#include "form/extract_source.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "fuzz/form_fuzz.h"
#include "fuzz/report_drive.h"
#include "platform/keyboard_device.h"

namespace {

// The pages off the grid whose sub-screens the section extract takes.
constexpr char kSectionPages[] = "AKBCDIJLMRSTU";

std::vector<std::string> all_values() {
  std::vector<std::string> out;
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int f = 0; !form::value_tables[t].fields[f].is_end(); ++f)
      out.emplace_back(form::table_values(t)[f]);
  return out;
}

void stand_on(char letter, int grid_column) {
  form::ModuleState& st = form::state();
  st.current_page = letter;
  st.current_subscreen = 0;
  st.current_screen = form::screen_row(letter, 0);
  st.current_field = 0;
  st.grid_column = grid_column;
}

// The answers of the extract box, then, for whatever the triggers of the copied fields ask (a
// value to carry, a shape of the site), N, Esc and Enter in turn: every question takes one of
// them.  A question that goes on asking past kMaxKeys keys is a prompt no key ends.
class Answers : public platform::KeyboardDevice {
 public:
  static constexpr int kMaxKeys = 2000;
  void type(const char* answer) {
    script_.add_text(answer);
    script_.add(key::kReturn);
  }
  bool key_waiting() override { return true; }
  bool wait_for_key(int) override { return true; }
  KeyCode read_key() override {
    if (script_.key_waiting()) return script_.read_key();
    if (++given_ > kMaxKeys) std::abort();
    static constexpr KeyCode kCycle[] = {'N', key::kEsc, key::kReturn};
    return kCycle[given_ % 3];
  }

 private:
  platform::ScriptedKeyboard script_;
  int given_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string host_file = [] {
    const std::string file = fuzz::start_report_drive("extract_fuzz_");
    addendum::init_line_pool();
    return file;
  }();
  const std::uint8_t choice = size > 0 ? data[0] : 0;
  if (size > 0) {
    ++data;
    --size;
  }
  fuzz::write_report_file(host_file, data, size);
  form::clear_all_values();
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int f = 0; !form::value_tables[t].fields[f].is_end(); ++f)
      std::snprintf(form::table_values(t)[f], form::value_tables[t].fields[f].width + 1u, "o%d", f);
  const std::vector<std::string> before = all_values();

  Answers keys;
  platform::set_keyboard(&keys);
  keys.type("FUZZ");
  switch (choice % 3) {
    case 0:
      stand_on("FGHOPQ"[choice / 3 % 6], 2 + choice / 18 % 3);
      keys.type(std::string(1, "0123456S"[choice / 54 % 8]).c_str());
      keys.type(choice & 0x80 ? "N" : "Y");
      break;
    case 1:
      stand_on('E', 1);
      keys.type(choice & 0x80 ? "N" : "Y");
      break;
    default:
      stand_on(kSectionPages[choice / 3 % (sizeof kSectionPages - 1)], 0);
      keys.type("N");  // no addendum section
      break;
  }
  if (choice % 3 == 2)
    form::extract_section();
  else
    form::extract_comps();
  platform::set_keyboard(nullptr);

  form::SourceReport source;
  if (!form::read_source_report(fuzz::kReportDosPath, &source) && all_values() != before)
    std::abort();
  fuzz_form::check_widths();
  return 0;
}
