// Fixture for navigation, menu page and end-of-page prompt tests: the console
// fixture (colours, scripted keys, throwing exits), a scratch directory as the
// current drive C: where reports are saved, values, the line pool, fresh
// navigation state, and a scripted field editor that records every page.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/line_pool.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "app/main_loop.h"
#include "console/keyboard.h"
#include "form/module_state.h"
#include "form/navigation.h"
#include "form/page_draw.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "platform/dos_files.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "support/console_fixture.h"
#include "support/drive_fixture.h"
#include "support/form_state.h"
#include "support/scratch_drive.h"

namespace nav_test {

namespace fs = std::filesystem;

// What the scripted editor saw when navigation handed it a page.
struct PageVisit {
  int screen;
  int subscreen;
  int resume_field;
  bool menu_flag;
  std::string code;    // the 8 cells at row 0, column 0
  KeyCode pushed = 0;  // the key waiting for the editor (F10 after paging)
};

// The 80 characters of a screen row.
inline std::string screen_row_text(int row) {
  return console_test::screen_text(row, 0, platform::kScreenCols);
}

// Keys that remember a screen row each time the code under test reads one.
class RowWatchingKeys : public console_test::KeyScript {
 public:
  explicit RowWatchingKeys(int row) : row_(row) {}
  KeyCode read_key() override {
    if (key_waiting()) seen.push_back(screen_row_text(row_));
    return KeyScript::read_key();
  }
  std::vector<std::string> seen;

 private:
  int row_;
};

// The screen row of a page letter and sub-screen (1 first), for readable tables.
inline int row_of(char letter, int subscreen = 1) {
  return form::screen_row(letter, subscreen - 1);
}

class NavFixture : public test_support::DriveFixture {
 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    test_support::start_form_state(test_support::FormParts::kWithPages);
    std::strcpy(form::state().report_name, "SMITH.LND");
    script_.clear();
    visits_.clear();
    current_ = this;
  }
  void TearDown() override {
    current_ = nullptr;
    DriveFixture::TearDown();
  }

  // Navigation with the scripted field editor on every page, and the main loop's pages with it.
  static KeyCode navigate(int start, bool whole_form, bool menu_flag) {
    return form::navigate_pages(start, whole_form, menu_flag, &scripted_editor);
  }
  static constexpr app::FormPages kScriptedPages{&navigate, &form::menu_page};

  // The keys the scripted editor ends its pages with, in order.
  void editor_returns(std::initializer_list<int> keys) { script_.insert(script_.end(), keys); }

  bool report_saved() const { return fs::exists(dir_ / "SMITH.LND"); }
  void forget_report() const { fs::remove(dir_ / "SMITH.LND"); }

  static NavFixture* current_;
  std::deque<int> script_;
  std::vector<PageVisit> visits_;

 private:
  static int scripted_editor(const form::FieldEntry*, const form::TextGeometry*, char**,
                             bool menu_flag) {
    NavFixture* f = current_;
    const auto& st = form::state();
    PageVisit v{st.current_screen, st.current_subscreen, st.resume_field, menu_flag,
                text_at(0, 0, 8)};
    // The editor takes the pushed F10 and leaves with it at once.
    if (console::peek_key() == key::kF10) v.pushed = console::get_key();
    f->visits_.push_back(v);
    if (f->script_.empty()) {
      ADD_FAILURE() << "the editor was called once too often";
      return key::kF3;
    }
    const int k = f->script_.front();
    f->script_.pop_front();
    return k;
  }
};

inline NavFixture* NavFixture::current_ = nullptr;

}  // namespace nav_test
