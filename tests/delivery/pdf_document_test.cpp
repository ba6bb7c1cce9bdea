// The PDF as poppler reads it back: its pages, their size, the font, and which labels and
// values land on which page; box lines are drawn, not written as characters.
#include "delivery/pdf_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "addendum/sections.h"
#include "delivery/report_pages.h"
#include "delivery_fixture.h"
#include "platform/host_file_replace.h"

namespace {

using delivery::PageChoice;
using platform::Paper;

// The standard output of a command.
std::string output_of(const std::string& command) {
  // The command runs through the shell and its exit status is dropped. A tool that fails shows up
  // only as empty or partial text, which the caller's expectations have to catch.
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// Each test sets field values, has make_pdf write a file from them, then questions that file with
// the poppler tools. The values must be set before make_pdf is called, because it is given only
// the page choice and the paper.
class PdfDocument : public delivery_test::DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a missing tool gives this
    // message rather than a string of puzzling mismatches.
    ASSERT_EQ(std::system("command -v pdfinfo pdftotext pdffonts >/dev/null"), 0)
        << "the PDF tests need poppler-utils";
  }

  // Writes the PDF of the report's pages; gives back its host path.
  std::string make_pdf(const PageChoice& choice, Paper paper = Paper::letter) {
    delivery::PdfOptions options;
    options.paper = paper;
    options.title = "Land Appraisal Report SMITH.LND";
    options.footer_name = "SMITH.LND";
    std::string error;
    const std::string bytes = delivery::render_pdf(delivery::report_pages(choice), options, &error);
    // This function returns a value, so the fatal ASSERT macros cannot be used; after a failure it
    // carries on and still returns the path.
    EXPECT_FALSE(bytes.empty()) << error;
    // The path is the same on every call, so a second PDF in one test replaces the first.
    const std::string path = host("SMITH.pdf").string();
    EXPECT_TRUE(platform::replace_host_file(path, bytes, &error)) << error;
    return path;
  }
  static std::string info(const std::string& path, const std::string& key) {
    // pdfinfo prints lines such as "Pages:           3"; the padding after the colon is skipped
    // and the rest of the line returned, here "3". A key that is absent gives an empty string.
    const std::string all = output_of("pdfinfo '" + path + "'");
    const std::size_t at = all.find(key + ":");
    if (at == std::string::npos) return {};
    const std::size_t start = all.find_first_not_of(' ', at + key.size() + 1);
    return all.substr(start, all.find('\n', start) - start);
  }
  static std::string page_text(const std::string& path, int page) {
    // Pages count from 1, and equal -f and -l pick out a single one. -layout keeps text that
    // stands side by side on one line, which the label and value searches depend on.
    return output_of("pdftotext -layout -f " + std::to_string(page) + " -l " +
                     std::to_string(page) + " '" + path + "' -");
  }
};

TEST_F(PdfDocument, LabelsAndValuesLandOnTheirPages) {
  delivery_test::set_value("A-1-3", "1417 Meadowbrook Lane");
  delivery_test::set_value("C-2-12", "Level corner lot.");
  add_lines(addendum::section_of_code("J-1-1"), {{"Final value as of the inspection.", 1}});
  const std::string pdf = make_pdf(PageChoice{});
  // One page each for A, C and the addendum; pages without values are left out, so C is the second
  // sheet and the footer counts to 3.
  EXPECT_EQ(info(pdf, "Pages"), "3");
  EXPECT_EQ(info(pdf, "Title"), "Land Appraisal Report SMITH.LND");
  const std::string a = page_text(pdf, 1), c = page_text(pdf, 2), addendum = page_text(pdf, 3);
  EXPECT_NE(a.find("Property Address: 1417 Meadowbrook Lane"), std::string::npos) << a;
  EXPECT_NE(a.find("**** SUBJECT ****"), std::string::npos);
  EXPECT_NE(a.find("Page 1 of 3"), std::string::npos);
  EXPECT_EQ(a.find("Level corner lot."), std::string::npos);
  EXPECT_NE(c.find("**** SITE ****"), std::string::npos) << c;
  EXPECT_NE(c.find("Level corner lot."), std::string::npos);
  EXPECT_NE(addendum.find("ADDENDUM"), std::string::npos) << addendum;
  EXPECT_NE(addendum.find("J. Final Reconciliation"), std::string::npos);
  EXPECT_NE(addendum.find("Final value as of the inspection."), std::string::npos);
  // Frames are lines, not characters; empty places print nothing.
  for (const std::string& text : {a, c}) {
    EXPECT_EQ(text.find("\u2502"), std::string::npos);
    EXPECT_EQ(text.find("\u2500"), std::string::npos);
    EXPECT_EQ(text.find('_'), std::string::npos);
  }
}

TEST_F(PdfDocument, EmptyPagesOnlyWhenAsked) {
  delivery_test::set_value("A-1-1", "F-1");
  EXPECT_EQ(info(make_pdf(PageChoice{}), "Pages"), "1");
  // The same single value as above: the flag alone takes the count from 1 to 25.
  EXPECT_EQ(info(make_pdf(PageChoice{true}), "Pages"), "25");
}

TEST_F(PdfDocument, PaperSizeAndEmbeddedFont) {
  delivery_test::set_value("A-1-1", "F-1");
  const std::string letter = make_pdf(PageChoice{});
  // Comparing 20 characters checks the dimensions and cuts off the end of the paper name that
  // pdfinfo adds.
  EXPECT_EQ(info(letter, "Page size").substr(0, 20), "612 x 792 pts (lette");
  const std::string fonts = output_of("pdffonts '" + letter + "'");
  // A substring search, since a subset font is listed with a tag in front of its name.
  EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  // This overwrites the letter PDF, so the checks on that one have to come first.
  const std::string a4 = make_pdf(PageChoice{}, Paper::a4);
  EXPECT_EQ(info(a4, "Page size").substr(0, 20), "595.276 x 841.89 pts");
}

// The grid prints wider, with the item captions before it: on either paper every word stays
// inside the margins, the caption stands on the line of its values and the percentages and
// the indicated value are words of their own.
TEST_F(PdfDocument, GridPageWithCaptionsStaysOnTheSheet) {
  delivery_test::set_value("D-1-1", "Sq.Ft.");
  delivery_test::set_value("D-1-5", "Frontage");
  delivery_test::set_value("E-1-17", "4.44");
  delivery_test::set_value("E-1-35", "100 ft");
  delivery_test::set_value("E-1-64", "1000000");
  // The three amounts give the results looked for below: 100000 - 5000 + 12000 = 107000. The net
  // change of 7000 is 7.00% of 100000, and the sizes added together, 17000, are 17.00%.
  delivery_test::set_value("E-1-16", "100000");
  delivery_test::set_value("E-1-24", "-5000");
  delivery_test::set_value("E-1-26", "12000");
  delivery_test::set_value("T-1-6", "Y");
  const struct {
    Paper paper;
    double width;
  } papers[] = {{Paper::letter, 612.0}, {Paper::a4, 595.276}};
  for (const auto& p : papers) {
    const std::string pdf = make_pdf(PageChoice{}, p.paper);
    const std::string grid = page_text(pdf, 2);
    ASSERT_NE(grid.find("SALES COMPARISON ANALYSIS"), std::string::npos) << grid;
    // Gives the whole line around the first match, or an empty string if there is none. On the
    // first line rfind finds no newline, and npos + 1 wraps to 0, the right start.
    auto line_with = [&](const std::string& what) {
      const std::size_t at = grid.find(what);
      if (at == std::string::npos) return std::string();
      const std::size_t start = grid.rfind('\n', at) + 1;
      return grid.substr(start, grid.find('\n', at) - start);
    };
    EXPECT_NE(line_with("Price/ Sq.Ft.").find("4.44"), std::string::npos) << grid;
    EXPECT_NE(line_with("Frontage").find("100 ft"), std::string::npos) << grid;
    const std::string percentages = line_with("17.00%");
    // The leading space matters: "17.00%" itself contains "7.00%", so without it the gross figure
    // alone would satisfy the check.
    EXPECT_NE(percentages.find(" 7.00%"), std::string::npos) << grid;
    // An empty line would pass this too; the check before it shows that the line was found.
    EXPECT_EQ(percentages.find("107000"), std::string::npos) << grid;
    EXPECT_NE(line_with("Indicated Value").find("107000"), std::string::npos) << grid;
    // The right edge of every word, from the boxes pdftotext gives them.
    const std::string boxes = output_of("pdftotext -bbox -f 2 -l 2 '" + pdf + "' -");
    // Each match is stepped over by the six characters of xMax=" and stod then reads up to the
    // closing quote.
    double rightmost = 0.0;
    for (std::size_t at = boxes.find("xMax=\""); at != std::string::npos;
         at = boxes.find("xMax=\"", at + 1))
      rightmost = std::max(rightmost, std::stod(boxes.substr(at + 6)));
    // Without any boxes rightmost stays 0 and the margin check would pass on nothing, so some word
    // must reach past the middle of the sheet.
    EXPECT_GT(rightmost, p.width / 2) << boxes;
    // In points, the limit is 612 - 36 = 576 on letter and 559.276 on A4, with 0.01 allowed for
    // rounding.
    EXPECT_LE(rightmost, p.width - 36.0 + 0.01) << boxes;  // the margin, half an inch
  }
}

}  // namespace
