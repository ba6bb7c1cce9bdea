// The help viewer over help files made in the test: start pages, paging keys, the colour
// mapping of attribute nibbles, missing and short files; and the help file the build ships.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addendum/help.h"
#include "console/screen.h"
#include "form/scratch_arena.h"
#include "pagedraw/page_draw_fixture.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/screen_memory.h"
#include "support/scratch_drive.h"

namespace pagedraw_test {
namespace {

using console_test::attribute_of;

// Remembers, each time a key is read, the screen as the viewer showed it.
class WatchingKeys : public console_test::KeyScript {
 public:
  KeyCode read_key() override {
    const auto& screen = platform::screen_memory();
    shown += static_cast<char>(screen.ch(0, 0));
    screens.emplace_back(screen.cells.begin(), screen.cells.end());
    return KeyScript::read_key();
  }
  std::string shown;                 // the character of the top-left cell per key read
  std::vector<std::string> screens;  // the whole screen per key read
};

// The raw attribute of cell i of a test page: colour index i mod 16 with a high nibble the
// viewer must ignore.
std::uint8_t raw_attribute(int page, std::size_t cell) {
  return static_cast<std::uint8_t>(((cell + static_cast<std::size_t>(page)) % 16) | 0xA0);
}

class HelpViewer : public PageDrawFixture {
 protected:
  void SetUp() override {
    PageDrawFixture::SetUp();
    platform::set_keyboard(&watch_);
    form::reset_buf();
    platform::dos_reset();
    dir_ = test_support::make_scratch_dir("helpviewer-");
    ASSERT_FALSE(dir_.empty());
    ASSERT_EQ(test_support::map_drive_c(dir_), 0);
    // Something on the screen that the viewer must give back.
    console::clear_screen(11);
    console::put_text(3, 4, "the page under the help", 7);
    console::set_cursor_shape(6, 7);
  }
  void TearDown() override {
    platform::dos_reset();
    test_support::remove_scratch_dir(dir_);
    PageDrawFixture::TearDown();
  }

  // A help file of `pages` pages whose cells show 'A' + page number, plus `extra` bytes.
  void make_help(int pages, std::size_t extra = 0) const {
    std::string bytes;
    for (int p = 0; p < pages; ++p) {
      bytes += "HLP" + std::to_string(1000 + p) + "x";
      for (std::size_t cell = 0; cell < 2000; ++cell) {
        bytes += static_cast<char>('A' + p);
        bytes += static_cast<char>(raw_attribute(p, cell));
      }
    }
    bytes += std::string(extra, 'z');
    std::ofstream(dir_ + "/FORM.HLP", std::ios::binary) << bytes;
  }

  void show(int start, std::initializer_list<KeyCode> keys) {
    watch_.add(keys);
    form::show_help(form::kHelpFileName, start);
  }

  void expect_screen_given_back(const std::string& before) const {
    EXPECT_EQ(screen_bytes(), before);
    EXPECT_EQ(console::window_depth(), -1);
    EXPECT_EQ(platform::screen_memory().cursor_start, 0);
    EXPECT_EQ(platform::screen_memory().cursor_end, 7);
  }

  WatchingKeys watch_;
  std::string dir_;
};

struct StartCase {
  int pages;
  int start;
  char shown;
};

class HelpStart : public HelpViewer, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HelpStart, StartsAtTheAskedPageOrAtPageZero) {
  const StartCase& c = GetParam();
  make_help(c.pages);
  show(c.start, {key::kEsc});
  EXPECT_EQ(watch_.shown, std::string(1, c.shown));
}

INSTANTIATE_TEST_SUITE_P(Starts, HelpStart,
                         ::testing::Values(StartCase{3, 2, 'C'}, StartCase{3, 6, 'A'},
                                           StartCase{3, 7, 'A'}, StartCase{3, 0, 'A'},
                                           StartCase{3, 3, 'A'}, StartCase{3, -1, 'A'},
                                           StartCase{8, 7, 'H'}),
                         [](const auto& info) {
                           const StartCase& c = info.param;
                           return "Pages" + std::to_string(c.pages) + "Start" +
                                  (c.start < 0 ? "Minus" : "") + std::to_string(std::abs(c.start));
                         });

TEST_F(HelpViewer, PagingKeysStopAtTheFirstAndLastPage) {
  make_help(3);
  show(0, {key::kUp, key::kPgDn, key::kDown, key::kDown, key::kPgDn, key::kPgUp, key::kUp, key::kUp,
           key::kEsc});
  EXPECT_EQ(watch_.shown, "AABCCCBAA");
  EXPECT_EQ(watch_.pending(), 0u);
}

TEST_F(HelpViewer, AnyOtherKeyLeavesAndIsNotPassedOn) {
  make_help(2);
  for (KeyCode k : {KeyCode{'x'}, key::kReturn, key::kF1, key::kHome}) {
    watch_.shown.clear();
    show(1, {k, 'q'});
    EXPECT_EQ(watch_.shown, "B") << k;
    watch_.clear();
  }
}

TEST_F(HelpViewer, ARestShorterThanAPageIsNoPage) {
  make_help(2, 100);
  show(2, {key::kPgDn, key::kPgDn, key::kEsc});
  EXPECT_EQ(watch_.shown, "ABB");
  EXPECT_EQ(platform::bells_rung(), 0u);
}

TEST_F(HelpViewer, PageIsCopiedRowByRowWithItsColoursFromTheTable) {
  make_help(2);
  show(1, {key::kEsc});
  ASSERT_EQ(watch_.screens.size(), 1u);
  const std::string& shown = watch_.screens[0];
  for (std::size_t cell = 0; cell < 2000; ++cell) {
    ASSERT_EQ(shown[cell * 2], 'B') << cell;
    ASSERT_EQ(static_cast<std::uint8_t>(shown[cell * 2 + 1]),
              attribute_of(raw_attribute(1, cell) & 0x0F))
        << cell;
  }
  EXPECT_TRUE(platform::screen_memory().cursor_hidden() == false);  // block again after
}

// Rows go to row x (screen columns x 2); with a wider column count only the rows that fit
// inside screen memory are copied.
TEST_F(HelpViewer, WideColumnCountCopiesOnlyTheRowsThatFit) {
  make_help(1);
  auto& screen = platform::screen_memory();
  screen.columns = 132;
  show(0, {key::kEsc});
  screen.columns = 80;
  ASSERT_EQ(watch_.screens.size(), 1u);
  const std::string& shown = watch_.screens[0];
  EXPECT_EQ(shown[14 * 264], 'A');
  EXPECT_EQ(shown[14 * 264 + 158], 'A');
  EXPECT_EQ(shown[14 * 264 + 160], ' ');  // between two copied rows the screen is as it was
}

TEST_F(HelpViewer, AttributeOneFIsShownInColourFifteen) {
  std::string page = "HLP0000x";
  for (int cell = 0; cell < 2000; ++cell) page += std::string("h\x1F", 2);
  std::ofstream(dir_ + "/FORM.HLP", std::ios::binary) << page;
  set_colour(15, 0x4E);
  show(0, {key::kEsc});
  ASSERT_EQ(watch_.screens.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(watch_.screens[0][1]), 0x4E);
  EXPECT_EQ(static_cast<std::uint8_t>(watch_.screens[0][3999]), 0x4E);
}

TEST_F(HelpViewer, CursorIsHiddenWhileAPageIsShown) {
  make_help(1);
  struct : console_test::KeyScript {
    KeyCode read_key() override {
      hidden = platform::screen_memory().cursor_hidden();
      return KeyScript::read_key();
    }
    bool hidden = false;
  } keys;
  platform::set_keyboard(&keys);
  keys.add(key::kEsc);
  form::show_help(form::kHelpFileName, 0);
  EXPECT_TRUE(keys.hidden);
  platform::set_keyboard(&watch_);
}

TEST_F(HelpViewer, LeavingGivesTheScreenAndTheScratchSpaceBack) {
  make_help(3);
  const std::string before = screen_bytes();
  const std::size_t free_before = form::buf_free();
  show(1, {key::kPgDn, key::kEsc});
  expect_screen_given_back(before);
  EXPECT_EQ(form::buf_free(), free_before);
  EXPECT_EQ(platform::bells_rung(), 0u);
}

TEST_F(HelpViewer, BlocksStillHandedOutDoNotStopTheHelp) {
  // A caller holding scratch blocks leaves less than a page free; help still shows and those
  // blocks stay as they were.
  make_help(2);
  char* held = form::get_buf(1000);
  std::memset(held, 'k', 1000);
  const std::size_t free_before = form::buf_free();
  show(1, {key::kEsc});
  EXPECT_EQ(watch_.shown, "B");
  EXPECT_EQ(form::buf_free(), free_before);
  EXPECT_EQ(std::string(held, 1000), std::string(1000, 'k'));
  EXPECT_EQ(platform::bells_rung(), 0u);
  form::release_buf(held);
}

struct BrokenFileCase {
  const char* name;
  std::size_t bytes;  // -1: no file at all
};

class HelpBroken : public HelpViewer, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(HelpBroken, BeepsOnceAndGivesTheScreenBack) {
  const BrokenFileCase& c = GetParam();
  if (c.bytes != static_cast<std::size_t>(-1))
    std::ofstream(dir_ + "/FORM.HLP", std::ios::binary) << std::string(c.bytes, 'x');
  const std::string before = screen_bytes();
  show(0, {key::kEsc});
  EXPECT_EQ(platform::bells_rung(), 1u);
  EXPECT_EQ(watch_.pending(), 1u);  // no key was read
  expect_screen_given_back(before);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpBroken,
                         ::testing::Values(BrokenFileCase{"Missing", static_cast<std::size_t>(-1)},
                                           BrokenFileCase{"Empty", 0},
                                           BrokenFileCase{"ShorterThanAPage", 4007}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help file the build puts beside the programs: eight pages, each caller's start page
// showing the help of that place.  Text fields and boxes off the grid share page 0, so it
// explains both.
TEST_F(HelpViewer, ShippedHelpFileHasAPageForEveryCaller) {
  const char* build = std::getenv("LANDFORM_BUILD_DIR");
  const std::string shipped = build != nullptr ? std::string(build) + "/FORM.HLP" : "";
  if (shipped.empty() || !std::filesystem::exists(shipped))
    GTEST_SKIP() << "no built FORM.HLP (run through ctest after building form_help)";
  std::filesystem::copy_file(shipped, dir_ + "/FORM.HLP");
  EXPECT_EQ(std::filesystem::file_size(shipped), 8 * form::kHelpPageSize);
  const struct {
    int page;
    const char* title;
    std::vector<const char*> explained;  // keys the page must name
  } kPages[] = {
      {form::kHelpPageFields, "TEXT FIELDS AND CHECK BOXES", {"Alt-A", "Ctrl-Left", "Space"}},
      {form::kHelpPageGrid, "SALES COMPARISON GRID", {}},
      {form::kHelpPageDocuments, "DOCUMENTS", {}},
      {form::kHelpPageAddendum, "ADDENDUM", {}},
      {form::kHelpPageMenu, "MENU PAGE", {}},
      {form::kHelpPageEndOfPage, "END-OF-PAGE", {}},
  };
  for (const auto& p : kPages) {
    watch_.screens.clear();
    show(p.page, {key::kEsc});
    ASSERT_EQ(watch_.screens.size(), 1u);
    std::string text;
    for (std::size_t cell = 0; cell < 2000; ++cell) text += watch_.screens[0][cell * 2];
    const std::string top = text.substr(0, 80);
    EXPECT_NE(top.find(p.title), std::string::npos) << top;
    EXPECT_NE(top.find("Page " + std::to_string(p.page)), std::string::npos) << top;
    for (const char* k : p.explained) EXPECT_NE(text.find(k), std::string::npos) << k;
  }
}

}  // namespace
}  // namespace pagedraw_test
