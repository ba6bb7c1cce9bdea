// A comment field and its section: the text poured in, taken back on the
// question or without it, the note in its place, the note taken away when the
// section is emptied, and what stays when the section already had text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addendum/section_editor.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "console/keyboard.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

constexpr int kSalesSection = 4;  // "I-1-1", 269 characters
constexpr char kNote[] = "See Attached Addendum.";

class FieldImportTest : public WriterFixture {
 protected:
  void SetUp() override {
    WriterFixture::SetUp();
    // As the field editor names the field and lays it out before editing it.
    addendum::set_edited_field("I-1-1", value(), form::field_at(row(), 0)->width, 0);
    addendum::screen_convert(form::field_geometry(row(), 0));
  }
  static int row() { return form::screen_row('I', 0); }
  static char* value() { return form::value_at(row(), 0); }
  // The field holds `stored`, the editor's buffer `typed`; Alt-A opens the
  // section, the keys run in it.
  void open_from_field(const char* stored, const std::string& typed,
                       const std::vector<KeyCode>& script) {
    std::strcpy(value(), stored);
    std::snprintf(addendum::work_buffer(), addendum::kWorkBufferSize, "%s", typed.c_str());
    for (KeyCode k : script) keys.add(k);
    addendum::open_section(addendum::work_buffer(), kSalesSection, false);
  }
  static std::string buffer() { return addendum::work_buffer(); }
};

TEST_F(FieldImportTest, TheTextGoesInAndComesBackOnYes) {
  open_from_field("", "Sales one and two.", {key::kF3, 'y'});
  EXPECT_STREQ(value(), "Sales one and two.");
  EXPECT_EQ(buffer(), "Sales one and two.");
  EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{""}));
  EXPECT_EQ(text_at(24, 74, 6), "ADDEND");
  EXPECT_EQ(colour_at(24, 74), 2);  // the section is empty again
}

TEST_F(FieldImportTest, NoLeavesTheNoteAndTheTextInTheSection) {
  open_from_field("", "Sales one and two.", {key::kF3, 'x', 'n'});
  EXPECT_STREQ(value(), kNote);
  EXPECT_EQ(buffer(), kNote);
  EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{"Sales one and two."}));
  EXPECT_EQ(colour_at(24, 74), 1);
}

TEST_F(FieldImportTest, WithImportWithoutAskingTheTextComesBackAtOnce) {
  platform::host().set_byte(platform::hb::kImportWithoutAsking, 1);
  open_from_field("", "Short text.", {key::kF3});
  EXPECT_STREQ(value(), "Short text.");
  EXPECT_FALSE(keys.key_waiting());
}

TEST_F(FieldImportTest, CapitalsModeWritesTheNoteInCapitals) {
  platform::host().set_byte(platform::hb::kCapitalsMode, 1);
  open_from_field("", "Sales.", {key::kF3, 'N'});
  EXPECT_STREQ(value(), "SEE ATTACHED ADDENDUM.");
}

TEST_F(FieldImportTest, PouringBreaksAtBlanksAndHyphensAndCutsLongWords) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string a70(70, 'a');
  const Case cases[] = {
      {"AWordOf90", std::string(90, 'x'), {std::string(77, 'x'), std::string(13, 'x')}},
      {"HyphenStartsTheNextLine", a70 + "-bcdefghijkl", {a70, "-bcdefghijkl"}},
      {"BlankAtTheCutGoes", a70 + " bcdefghijkl", {a70, "bcdefghijkl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSalesSection, {{""}});
    open_from_field("", c.text, {key::kF3, 'n'});
    EXPECT_EQ(texts(kSalesSection), c.lines);
  }
}

TEST_F(FieldImportTest, AnEmptiedSectionTakesTheNoteAway) {
  set_section(kSalesSection, {{"existing text", LINE_PARA_END}});
  open_from_field(kNote, kNote, {key::ctrl('y'), key::kF3});
  EXPECT_STREQ(value(), "");
  EXPECT_EQ(buffer(), "");
}

TEST_F(FieldImportTest, OpeningAnEmptyFieldAndLeavingPutsNoNoteIn) {
  open_from_field("", "", {key::kF3});
  EXPECT_STREQ(value(), "");
  EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{""}));
}

TEST_F(FieldImportTest, ASectionWithTextIsNotPouredAgain) {
  set_section(kSalesSection, {{"existing", LINE_PARA_END}});
  open_from_field("new text", "new text", {key::kF3});
  EXPECT_STREQ(value(), "new text");
  EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{"existing"}));
}

TEST_F(FieldImportTest, TextTooLongForTheFieldLeavesTheNoteWithoutAsking) {
  std::vector<KeyCode> script;
  for (int i = 0; i < 60; ++i) {
    for (char c : std::string("word ")) script.push_back(static_cast<KeyCode>(c));
  }
  script.push_back(key::kF3);
  open_from_field("", "start", script);
  EXPECT_STREQ(value(), kNote);
  EXPECT_FALSE(keys.key_waiting());
}

TEST_F(FieldImportTest, TypingPastTheFieldsEndMovesTheTextIntoItsSection) {
  platform::host().set_byte(platform::hb::kTypeIntoAddendum, 1);
  const std::string full(269, 'w');
  std::strcpy(value(), full.c_str());
  addendum::init_text(value());
  // The 270th character opens the section; F3 there; the text no longer fits.
  keys.add({key::kEnd, 'x', key::kF3, key::kReturn});
  addendum::edit_text(0, false);
  EXPECT_EQ(console::get_key(), key::kReturn);
  EXPECT_STREQ(value(), kNote);
  std::string moved;
  for (const std::string& t : texts(kSalesSection)) moved += t;
  EXPECT_EQ(moved, full + "x");
}

// Alt-A in the text editor opens the section of the field's code, and nothing from a restricted
// prompt or in a field without a section.
TEST_F(FieldImportTest, AltAOpensTheSectionOfTheFieldCode) {
  struct Case {
    const char* code;
    bool restricted;
    bool opened;
  };
  for (const Case& c :
       {Case{"I-1-1", false, true}, Case{"I-1-1", true, false}, Case{"A-1-1", false, false}}) {
    set_section(kSalesSection, {{""}});
    std::strcpy(value(), "");
    addendum::set_edited_field(c.code, value(), 269, 0);
    addendum::init_text("abc def");
    // In the section F3, then N at the import question; F10 leaves the field.
    keys.clear();
    keys.add(key::kAltA);
    if (c.opened) keys.add({key::kF3, 'n'});
    keys.add(key::kF10);
    addendum::edit_text(7, c.restricted);
    EXPECT_EQ(console::get_key(), key::kF10) << c.code << " " << c.restricted;
    EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{c.opened ? "abc def" : ""}))
        << c.code << " " << c.restricted;
    EXPECT_STREQ(value(), c.opened ? kNote : "") << c.code << " " << c.restricted;
  }
}

// Alt-A on a comment that needs more lines than the pool has free: the comment stays whole in
// the field and the section stays empty, with a beep and a message; one that just fits is poured.
TEST_F(FieldImportTest, ACommentLongerThanTheFreeLinesStaysInTheField) {
  const std::string site =
      "Typical of the area; no apparent adverse easements or encroachments. The site is not in "
      "a FEMA special flood hazard area.";  // two lines
  const std::string three = site +
                            " The street is paved, with curbs, gutters and lights on both "
                            "sides.";  // three lines
  struct Case {
    const char* name;
    int free_lines;
    std::string text;
    bool poured;
  };
  const Case cases[] = {
      {"NoFreeLine", 0, site, false},
      {"OneFreeLineForThreeLines", 1, three, false},
      {"OneFreeLineForTwoLines", 1, site, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addendum::free_section_lines(addendum::kBeginningSection);
    set_section(kSalesSection, {{""}});
    exhaust_pool();
    for (int i = 0; i < c.free_lines; ++i) {
      addendum::remove_line(addendum::kBeginningSection,
                            addendum::last_line(addendum::kBeginningSection));
    }
    console_test::WatchedKeys watched;
    std::string message;  // row 24 as the first key is read
    watched.before_read = [&] {
      if (message.empty()) message = text_at(24, 0, 40);
    };
    // F3 and N when the section opens; when it does not, the message takes the F3.
    watched.add({key::kF3, 'n'});
    platform::set_keyboard(&watched);
    const unsigned long before = bells();
    open_from_field("", c.text, {});
    platform::set_keyboard(&keys);
    if (c.poured) {
      EXPECT_FALSE(watched.key_waiting());
      EXPECT_STREQ(value(), kNote);
      EXPECT_EQ(texts(kSalesSection).size(), 2u);
      continue;
    }
    EXPECT_TRUE(watched.key_waiting() && watched.read_key() == 'n');
    EXPECT_STREQ(value(), c.text.c_str());
    EXPECT_EQ(buffer(), c.text);
    EXPECT_EQ(texts(kSalesSection), (std::vector<std::string>{""}));
    EXPECT_EQ(bells() - before, 1u);
    EXPECT_EQ(message.rfind("Addendum Full: Text Kept in Field", 0), 0u) << message;
    // The lines poured before the pool ran out are free again.
    EXPECT_EQ(addendum::count_free_lines(), c.free_lines);
  }
}

// Without a line to type into, none at all or none to add after the section's default text, the
// window does not open: the comment stays in the field, with the beep and the message of a full
// addendum; from the sections menu only the beep.
TEST_F(FieldImportTest, WithoutAFreeLineTheWindowDoesNotOpen) {
  const struct {
    const char* name;
    Lines section;  // none: no line at all
    bool from_menu;
  } cases[] = {
      {"NoLineAtAll", {}, false},
      {"OnlyDefaultText", {{"default text", LINE_PARA_END | LINE_DEFAULT}}, false},
      {"OnlyDefaultTextFromTheMenu", {{"default text", LINE_PARA_END | LINE_DEFAULT}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    addendum::free_section_lines(addendum::kBeginningSection);
    addendum::free_section_lines(kSalesSection);
    if (!c.section.empty()) set_section(kSalesSection, c.section);
    exhaust_pool();
    console_test::WatchedKeys watched;
    std::string message;  // row 24 as the first key is read
    watched.before_read = [&] {
      if (message.empty()) message = text_at(24, 0, 40);
    };
    watched.add('x');  // the key the message waits for
    platform::set_keyboard(&watched);
    const unsigned long before = bells();
    if (c.from_menu) {
      addendum::open_section(addendum::work_buffer(), kSalesSection, true);
    } else {
      open_from_field("", "kept", {});
      EXPECT_STREQ(value(), "kept");
    }
    platform::set_keyboard(&keys);
    EXPECT_EQ(section_lines(kSalesSection), c.section);
    EXPECT_EQ(bells() - before, 1u);
    EXPECT_EQ(watched.key_waiting(), c.from_menu);
    if (!c.from_menu) {
      EXPECT_EQ(message.rfind("Addendum Full: Text Kept in Field", 0), 0u) << message;
    }
  }
}

}  // namespace
}  // namespace writer_test
