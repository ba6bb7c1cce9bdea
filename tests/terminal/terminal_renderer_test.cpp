// The shadow-copy renderer: its output is played on a small terminal model
// that records which cells were written, so the tests check both that the
// terminal ends up showing the screen and that only changed cells were sent.
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/module_fixture.h"

namespace platform {
namespace {

// Understands what the renderer sends: CUP, CHA, CUF, CR, SGR, ED 2, cursor
// visibility and shape, UTF-8 text; no auto-wrap.  Its state (position,
// colour, cursor) carries over from one flush to the next, as a terminal's does.
struct TerminalModel {
  std::vector<std::string> glyph = std::vector<std::string>(kScreenRows * kScreenCols, " ");
  std::vector<std::string> sgr = std::vector<std::string>(kScreenRows * kScreenCols);
  int row = 0, col = 0;
  std::string pen;
  bool cursor_visible = true;
  std::string cursor_shape;
  int cells_written = 0;
  int clears = 0;
  std::string unknown;

  void play(const std::string& out) {
    std::size_t i = 0;
    while (i < out.size()) {
      if (out[i] == '\x1b' && i + 1 < out.size() && out[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < out.size() && !(out[j] >= 0x40 && out[j] <= 0x7E)) ++j;
        ASSERT_LT(j, out.size()) << "cut-off sequence";
        control(out.substr(i + 2, j - i - 2), out[j]);
        i = j + 1;
        continue;
      }
      if (out[i] == '\r') {
        col = 0;
        ++i;
        continue;
      }
      std::size_t len = 1;
      const auto lead = static_cast<unsigned char>(out[i]);
      if (lead >= 0xF0)
        len = 4;
      else if (lead >= 0xE0)
        len = 3;
      else if (lead >= 0xC0)
        len = 2;
      ASSERT_GE(lead, 0x20) << "control byte in output";
      ASSERT_LT(col, kScreenCols) << "text past the last column";
      glyph[row * kScreenCols + col] = out.substr(i, len);
      sgr[row * kScreenCols + col] = pen;
      ++col;
      ++cells_written;
      i += len;
    }
  }

  void control(const std::string& params, char final_byte) {
    if (final_byte == 'H') {
      int r = 1, c = 1;
      std::sscanf(params.c_str(), "%d;%d", &r, &c);
      row = r - 1, col = c - 1;
    } else if (final_byte == 'G') {
      col = (params.empty() ? 1 : std::stoi(params)) - 1;
    } else if (final_byte == 'C') {
      col += params.empty() ? 1 : std::stoi(params);
    } else if (final_byte == 'm') {
      pen = params;
    } else if (final_byte == 'J' && params == "2") {
      ++clears;
      for (auto& g : glyph) g = " ";
    } else if (params == "?25" && (final_byte == 'h' || final_byte == 'l')) {
      cursor_visible = final_byte == 'h';
    } else if (final_byte == 'q') {
      cursor_shape = params;
    } else {
      unknown += params + final_byte;
    }
  }
};

class RendererTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    screen.reset();
    renderer.set_terminal_size(25, 80);
    renderer.set_colour_depth(ColourDepth::kSixteen);
  }
  std::string render() {
    std::string out;
    renderer.render(screen, out);
    term.play(out);
    return out;
  }
  void expect_terminal_shows_screen() {
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenCols; ++c) {
        ASSERT_EQ(term.glyph[r * kScreenCols + c], cp437_to_utf8(screen.ch(r, c))) << r << "," << c;
      }
    }
  }
  // The colour of every cell and the cursor, as well as the characters.
  void expect_terminal_in_step() {
    expect_terminal_shows_screen();
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenCols; ++c) {
        const std::string sgr = sgr_for_style(
            style_for_attribute(screen.attr(r, c), ColourDepth::kSixteen), ColourDepth::kSixteen);
        ASSERT_EQ("\x1b[" + term.sgr[r * kScreenCols + c] + "m", sgr) << r << "," << c;
      }
    }
    ASSERT_EQ(term.cursor_visible, !screen.cursor_hidden());
    if (!screen.cursor_hidden()) {
      ASSERT_EQ(term.row, screen.cursor_row);
      ASSERT_EQ(term.col, screen.cursor_col);
      ASSERT_EQ(term.cursor_shape, screen.cursor_start < 4 ? "2 " : "4 ");
    }
    ASSERT_EQ(term.unknown, "");
  }
  // A field of underscores in colour 0x26 on row 5 from column 10, the
  // cursor at its start, shown on the terminal.
  void show_empty_field() {
    for (int c = 10; c < 30; ++c) {
      screen.ch(5, c) = '_';
      screen.attr(5, c) = 0x26;
    }
    screen.cursor_row = 5;
    screen.cursor_col = 10;
    render();
  }
  // Types a character at the cursor as the text editor does.
  std::string type(char c) {
    screen.ch(screen.cursor_row, screen.cursor_col) = static_cast<std::uint8_t>(c);
    screen.attr(screen.cursor_row, screen.cursor_col) = 0x27;
    ++screen.cursor_col;
    return render();
  }
  ScreenMemory screen;
  ScreenRenderer renderer;
  TerminalModel term;
};

TEST_F(RendererTest, FirstFlushDrawsEverythingSecondSendsNothing) {
  screen.ch(0, 0) = 0xDA;
  screen.ch(24, 79) = 0xD9;
  screen.attr(3, 4) = 0x1E;
  render();
  EXPECT_EQ(term.clears, 1);
  EXPECT_EQ(term.cells_written, kScreenRows * kScreenCols);
  expect_terminal_shows_screen();
  EXPECT_EQ(term.sgr[3 * kScreenCols + 4], "0;93;44");
  EXPECT_EQ(term.unknown, "");
  EXPECT_EQ(render(), "");
}

TEST_F(RendererTest, OnlyChangedCellsAreSent) {
  render();
  term.cells_written = 0;
  screen.ch(5, 10) = 'X';
  screen.ch(5, 11) = 'Y';
  screen.ch(5, 40) = 'Z';
  screen.attr(20, 0) = 0x70;  // a change of attribute alone counts too
  render();
  EXPECT_EQ(term.cells_written, 4);
  EXPECT_EQ(term.clears, 1);
  expect_terminal_shows_screen();
  EXPECT_EQ(term.sgr[20 * kScreenCols], "0;30;47");
  EXPECT_EQ(render(), "");
}

TEST_F(RendererTest, CursorFollowsTheScreenMemory) {
  screen.cursor_row = 12;
  screen.cursor_col = 34;
  render();
  EXPECT_TRUE(term.cursor_visible);
  EXPECT_EQ(term.row, 12);
  EXPECT_EQ(term.col, 34);
  EXPECT_EQ(term.cursor_shape, "4 ");  // underline (start line 6)
  screen.cursor_start = 0;             // block
  render();
  EXPECT_EQ(term.cursor_shape, "2 ");
  screen.cursor_start = 0x20;  // hidden
  render();
  EXPECT_FALSE(term.cursor_visible);
  EXPECT_EQ(render(), "");
  // A cell drawn while the cursor shows leaves the cursor where it belongs.
  screen.cursor_start = 6;
  render();
  screen.ch(0, 0) = 'Q';
  render();
  EXPECT_TRUE(term.cursor_visible);
  EXPECT_EQ(term.row, 12);
  EXPECT_EQ(term.col, 34);
}

TEST_F(RendererTest, SmallTerminalGetsAMessageThenTheScreenWhenBigEnough) {
  renderer.set_terminal_size(20, 60);
  std::string out = render();
  EXPECT_NE(out.find("Terminal too small: need 80 x 25, have 60x20"), std::string::npos);
  EXPECT_EQ(render(), "");  // shown once
  screen.ch(1, 1) = 'A';
  EXPECT_EQ(render(), "");  // nothing drawn underneath
  renderer.set_terminal_size(30, 100);
  render();
  expect_terminal_shows_screen();
}

TEST_F(RendererTest, MessageOnANarrowTerminalIsCut) {
  renderer.set_terminal_size(25, 20);
  std::string out;
  renderer.render(screen, out);
  EXPECT_NE(out.find("Terminal too small: "), std::string::npos);
  EXPECT_EQ(out.find("need"), std::string::npos);
}

TEST_F(RendererTest, InvalidateRedrawsEverything) {
  render();
  renderer.invalidate();
  term.cells_written = 0;
  render();
  EXPECT_EQ(term.cells_written, kScreenRows * kScreenCols);
}

TEST_F(RendererTest, TypingSendsTheCharacterAlone) {
  show_empty_field();
  // The first character brings its colour; the terminal's cursor is already
  // there and ends where the screen wants it, so it neither moves nor hides.
  EXPECT_EQ(type('a'), "\x1b[0;37;42ma");
  EXPECT_EQ(type('b'), "b");
  EXPECT_EQ(type('c'), "c");
  expect_terminal_in_step();
}

TEST_F(RendererTest, ColourCarriesOverFromOneFlushToTheNext) {
  show_empty_field();
  screen.ch(20, 0) = 'Q';  // drawn in the blank screen's colour, set by the full redraw
  screen.attr(20, 0) = 0x07;
  EXPECT_EQ(render(), "\x1b[?25l\x1b[21;1HQ\x1b[6;11H\x1b[?25h");
  screen.ch(20, 40) = 'R';
  screen.attr(20, 40) = 0x07;
  EXPECT_EQ(render(), "\x1b[?25l\x1b[21;41HR\x1b[6;11H\x1b[?25h");
  expect_terminal_in_step();
}

TEST_F(RendererTest, CursorMovesAloneWithoutHidingOrShapeChange) {
  show_empty_field();
  screen.cursor_col = 25;
  EXPECT_EQ(render(), "\x1b[26G");
  screen.cursor_col = 26;
  EXPECT_EQ(render(), "\x1b[C");
  screen.cursor_col = 0;
  EXPECT_EQ(render(), "\r");
  screen.cursor_row = 6;
  EXPECT_EQ(render(), "\x1b[7;1H");
  screen.cursor_start = 0;
  EXPECT_EQ(render(), "\x1b[2 q");
  expect_terminal_in_step();
}

TEST_F(RendererTest, ShortUnchangedRunIsWrittenAgainInsteadOfAMove) {
  show_empty_field();
  type('a');
  type('b');
  type('c');
  // Two cells change with two unchanged ones of the same colour between them.
  screen.ch(5, 10) = 'A';
  screen.ch(5, 13) = 'D';
  screen.attr(5, 13) = 0x27;
  screen.cursor_col = 14;
  EXPECT_EQ(render(), "\x1b[?25l\x1b[11GAbcD\x1b[?25h");
  expect_terminal_in_step();
}

TEST_F(RendererTest, AfterInvalidateColoursAndCursorAreSentAgain) {
  show_empty_field();
  type('a');
  renderer.invalidate();  // a child program, a suspend: the terminal may be anything now
  term.cells_written = 0;
  const std::string out = render();
  EXPECT_EQ(out.rfind("\x1b[?25l\x1b[0m\x1b[2J", 0), 0u) << out;
  EXPECT_NE(out.find("\x1b[0;37;40m"), std::string::npos);
  EXPECT_NE(out.find("\x1b[4 q"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 6), "\x1b[?25h");
  EXPECT_EQ(term.cells_written, kScreenRows * kScreenCols);
  expect_terminal_in_step();
}

TEST_F(RendererTest, ResizeRedrawsWithEverythingSentAgain) {
  show_empty_field();
  type('a');
  renderer.set_terminal_size(20, 60);
  render();
  renderer.set_terminal_size(25, 80);
  const std::string out = render();
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(out.find("\x1b[0;37;42ma"), std::string::npos);
  EXPECT_NE(out.find("\x1b[4 q"), std::string::npos);
  expect_terminal_in_step();
}

// Random changes of cells, colours, the cursor, the terminal's size and
// invalidations: after every flush the terminal shows the screen exactly.
TEST_F(RendererTest, TerminalStaysInStepThroughRandomChanges) {
  std::mt19937 random(1234);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 400; ++step) {
    const int changes = pick(4) == 0 ? pick(200) : pick(6);
    int row = pick(kScreenRows), col = pick(kScreenCols);
    for (int i = 0; i < changes; ++i) {
      if (pick(3) == 0) row = pick(kScreenRows), col = pick(kScreenCols);
      screen.ch(row, col) = static_cast<std::uint8_t>(0x20 + pick(0xDF));
      screen.attr(row, col) = static_cast<std::uint8_t>(pick(3) == 0 ? pick(256) : 0x1E);
      col = (col + 1) % kScreenCols;
    }
    if (pick(2) == 0) screen.cursor_row = pick(kScreenRows), screen.cursor_col = pick(kScreenCols);
    if (pick(10) == 0)
      screen.cursor_start = static_cast<std::uint8_t>(pick(3) == 0 ? 0x20 : pick(7));
    if (pick(50) == 0) renderer.invalidate();
    if (pick(80) == 0) {
      renderer.set_terminal_size(24, 80);
      render();
      renderer.set_terminal_size(25, 80);
    }
    render();
    SCOPED_TRACE(step);
    expect_terminal_in_step();
  }
}

TEST_F(RendererTest, MonochromeDrawsStylesWithoutColours) {
  renderer.set_colour_depth(ColourDepth::kMono);
  screen.attr(0, 0) = 0x70;
  screen.attr(0, 1) = 0x01;
  screen.attr(0, 2) = 0x00;
  screen.ch(0, 2) = 'H';  // not shown
  render();
  EXPECT_EQ(term.sgr[0], "0;7");
  EXPECT_EQ(term.sgr[1], "0;4");
  EXPECT_EQ(term.glyph[2], " ");
}

}  // namespace
}  // namespace platform
