// The shadow-copy renderer: its output is played on a small terminal model
// that records which cells were written, so the tests check both that the
// terminal ends up showing the screen and that only changed cells were sent.
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace platform {
namespace {

// Understands what the renderer sends: CUP, CHA, SGR, ED 2, cursor
// visibility and shape, UTF-8 text; no auto-wrap.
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
      col = std::stoi(params) - 1;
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

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
