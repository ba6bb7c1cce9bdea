// reset_module_state puts each state object of the module back as the program finds it: one
// case per state object, changed the way the module changes it and read back after the reset.
#include "app/module_reset.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/section_editor.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "app/app_fixture.h"
#include "app/logon.h"
#include "app/report_lock.h"
#include "calc/calc_state.h"
#include "console/exit.h"
#include "console/expression.h"
#include "console/keyboard_state.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/release_version.h"
#include "form/report_file.h"
#include "form/scratch_arena.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "library/library_state.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"

namespace app_test {
namespace {

// Runs one test for each state object: reset, read, change, read, reset, read. Each case supplies
// a change that goes through the module's own calls or state, and a read that turns the state into
// a string, so one test body serves all of them. The second reading must differ from the first and
// the third must equal it. A new state object needs a row in kCases whose read shows what its
// change does, since the test sees nothing else of the state.
struct StateCase {
  const char* name;
  std::function<void()> change;       // as the running module changes it
  std::function<std::string()> read;  // what the state shows
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

std::string flag(bool b) { return b ? "1" : "0"; }

// Whether alloc_mem gives memory, or ends the program.
std::string allocation() {
  // The end of the program arrives here as an exception, so a failed allocation becomes a string
  // like the other readings. The block is freed at once to keep the reading from leaking memory.
  try {
    void* block = app::alloc_mem(16);
    app::free_mem(&block);
    return "memory";
  } catch (...) {
    return "no memory";
  }
}

const StateCase kCases[] = {
    {"host block, its mapping and the release version",
     [] {
       // The logon reads the version from the LND_MAP.FMI file that SetUp writes, so the reading
       // after it is 12.01: attached, then version 2.01.
       platform::host().detach();
       app::logon_test(app::kModuleIdentifier);
     },
     [] { return flag(platform::host().attached()) + form::release_version(); }},
    {"remembered position and window stack",
     [] {
       console::save_window(0, 0, 1, 1);
       console::set_position(3, 4);
     },
     [] {
       int row = 0, col = 0;
       console::get_position(&row, &col);
       // The commas keep the numbers apart, so that different values cannot run together into the
       // same string.
       return std::to_string(console::window_depth()) + "," + std::to_string(row) + "," +
              std::to_string(col);
     }},
    {"Ctrl-C hooks", [] { console::install_hooks(); },
     [] { return flag(console::keyboard_state().hooks_installed); }},
    {"push-back keys", [] { console::push_key('x'); },
     [] { return std::to_string(console::keyboard_state().top); }},
    {"number flags", [] { console::text_to_number("+12K", 6); },
     [] {
       const console::NumberFlags& f = console::number_flags();
       return flag(f.number_valid) + flag(f.explicit_sign) + flag(f.thousands);
     }},
    {"calculator", [] { console::evaluate("2X3"); },
     [] { return std::to_string(console::calc_state().x_count); }},
    {"field values and the highlighted heading",
     [] {
       form::alloc_values();
       form::set_highlighted_label(7, 8);
     },
     [] {
       return flag(form::table_values(0)[0] != nullptr) +
              std::to_string(form::highlighted_label(7));
     }},
    {"work buffers and the screen width",
     [] {
       platform::screen_memory().columns = 40;
       addendum::alloc_work_buffers();
     },
     [] {
       return flag(addendum::work_buffer() != nullptr) + std::to_string(addendum::screen_columns());
     }},
    {"line pool", [] { addendum::init_line_pool(); },
     [] { return flag(addendum::pool_state().lines != nullptr); }},
    {"sections",
     [] {
       addendum::section_first(2) = 5;
       addendum::set_section_mark(2, true);
     },
     [] {
       // The title is read at index 1 only, as the trace of the section mark; the character is
       // appended to the number as it is.
       return std::to_string(addendum::section_first(2)) + addendum::section_table[2].title[1];
     }},
    {"text buffer", [] { addendum::text_state().cur.pos = 7; },
     [] { return std::to_string(addendum::text_state().cur.pos); }},
    {"text editor", [] { addendum::set_edited_field("A-1-1", nullptr, 0, 2); },
     [] {
       return std::string(addendum::editor_state().field_code) + "/" +
              std::to_string(addendum::editor_state().help_page);
     }},
    {"section editor",
     [] {
       addendum::section_editor_state().section = 4;
       addendum::section_editor_state().block_mode = addendum::kBlockShown;
     },
     [] {
       return std::to_string(addendum::section_editor_state().section) +
              std::to_string(addendum::section_editor_state().block_mode);
     }},
    {"addendum file",
     [] { std::strcpy(addendum::addendum_file_state().unreadable, "C:\\ADDENDUM\\SMITH.LNA"); },
     [] { return std::string(addendum::addendum_file_state().unreadable); }},
    {"navigation",
     [] {
       form::state().current_page = 'E';
       form::state().report_open = true;
     },
     [] { return std::to_string(form::state().current_page) + flag(form::state().report_open); }},
    {"field editor", [] { form::field_editor_state().text_start = 3; },
     [] { return std::to_string(form::field_editor_state().text_start); }},
    {"report file", [] { form::report_file_state().keep_unreadable = true; },
     [] { return flag(form::report_file_state().keep_unreadable); }},
    {"scratch arena", [] { form::get_buf(10); }, [] { return std::to_string(form::buf_free()); }},
    {"custom page",
     [] {
       form::custom_fields[0].width = 10;
       std::strcpy(form::custom_label_text[0], "Mine");
     },
     [] { return std::to_string(form::custom_fields[0].width) + form::custom_label_text[0]; }},
    {"T-1-4 label", [] { form::price_basis_label[35] = 'X'; },
     [] { return std::string(form::price_basis_label); }},
    {"calculations",
     [] {
       calc::set_redraw_enabled(false);
       calc::calc_state().comments_half = 1;
     },
     [] {
       // After the change this reads 01: redraw off, comments_half 1.
       return flag(calc::redraw_enabled()) + std::to_string(calc::calc_state().comments_half);
     }},
    {"document library",
     [] {
       library::library_state().command.state = library::kNumber;
       library::library_state().command.count = 2;
     },
     [] {
       return std::to_string(library::library_state().command.state) +
              std::to_string(library::library_state().command.count);
     }},
    {"report locks",
     [] {
       // The test resets the module before it calls change, so the host is attached again here,
       // straight to the fixture's segment and without a logon.
       platform::host().attach(fixture_segment());
       app::lock_report_files("C:\\DATA\\SMITH.LND");
     },
     [] {
       // Both lock values are read, so a reset that gives up only one of them still shows.
       return std::to_string(app::report_locks().report) + "," +
              std::to_string(app::report_locks().addendum);
     }},
    {"allocator", [] { app::set_heap_allocator([](std::size_t) -> void* { return nullptr; }); },
     allocation},
};

// AppFixture is an ordinary fixture, so the parameter comes in through WithParamInterface beside
// it.
class ModuleReset : public AppFixture, public ::testing::WithParamInterface<StateCase> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The marker, the 1 that ends line one and the lines a to f put 2.01 on line eight, where the
    // version is looked for. The literal is split so that the hex escape does not take in the 1.
    write_file(c() + "/LND_MAP.FMI",
               "map\x1a"
               "1\na\nb\nc\nd\ne\nf\n2.01\n");
  }
};

TEST_P(ModuleReset, PutsTheStateBackAsTheProgramFindsIt) {
  const StateCase& c = GetParam();
  // The first reset makes the starting point the module's own and not what the fixture's SetUp or
  // an earlier test left behind.
  app::reset_module_state();
  const std::string start = c.read();
  c.change();
  // Without this check a change that the reading cannot show would let the last comparison pass
  // with nothing tested. It is an ASSERT because the rest means nothing once it fails.
  ASSERT_NE(c.read(), start) << "the change changed nothing";
  // Only this reset stands between the changed reading and the final one, so equality there is its
  // work.
  app::reset_module_state();
  EXPECT_EQ(c.read(), start);
}

// The case name becomes part of the test name, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryStateObject, ModuleReset, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                           std::string name;
                           // Every other character is dropped, so T-1-4 label becomes T14label.
                           // Two names that differ only in blanks or punctuation would collide,
                           // and GoogleTest refuses duplicate names.
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           // An empty result is not accepted as a test name either, so each case
                           // needs at least one letter or digit.
                           return name;
                         });

}  // namespace
}  // namespace app_test
