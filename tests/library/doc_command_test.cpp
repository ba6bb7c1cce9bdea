// The document command typed into a field: F6 F6 F6 stores the field's text, F6 with numbers
// brings documents back (inserted or in place of the text), a document spanning several
// fields fills them all, what the command typed never stays in the text, and the scrap marks.
#include <gtest/gtest.h>

#include "form/report_file.h"
#include "library/library_state.h"
#include "library_fixture.h"

namespace library_test {
namespace {

class DocCommand : public LibraryFixture {
 protected:
  void set_insert_mode(bool on) {
    platform::host().set_byte(platform::hb::kInsertMode, on ? 1 : 0);
  }
};

TEST_F(DocCommand, F6ThreeTimesStoresTheFieldAsANewDocument) {
  set_value("A-1-3", "12 Main St");
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}}));
  keys_in("A-1-3", {key::kF6, key::kF6, key::kF6});
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"Oak Lane"}, {"12 Main St"}}));
  EXPECT_EQ(value("A-1-3"), "12 Main St");  // the command's marks are gone from the text
  // Shown until the next key (F1 here).
  EXPECT_EQ(script.seen.back().row24.substr(50, 16), "<Doc saved as 2>");
}

TEST_F(DocCommand, ANumberTypedAfterTheSecondF6ReplacesThatDocument) {
  set_value("A-1-3", "Elm Court");
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}, {"12 Main St"}}));
  keys_in("A-1-3", {key::kF6, key::kF6, '1', key::kReturn});
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"Elm Court"}, {"12 Main St"}}));
  EXPECT_EQ(value("A-1-3"), "Elm Court");
}

struct FetchCase {
  const char* name;
  bool insert;
  const char* before;
  std::vector<KeyCode> keys;
  const char* after;
};

class Fetch : public DocCommand, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(Fetch, BringsTheListedDocumentsIntoTheField) {
  const FetchCase& c = GetParam();
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}, {"12 Main St"}, {"Suite 4"}}));
  set_insert_mode(c.insert);
  set_value("A-1-3", c.before);
  keys_in("A-1-3", c.keys);
  EXPECT_EQ(value("A-1-3"), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Fetch,
    ::testing::Values(
        FetchCase{"OneIntoAnEmptyField", true, "", {key::kF6, '2', key::kReturn}, "12 Main St"},
        FetchCase{"InsertedAtTheCursor",
                  true,
                  "at ",
                  {key::kEnd, key::kF6, '2', key::kReturn},
                  "at 12 Main St"},
        FetchCase{"ALaterOneAfterABlank",
                  true,
                  "",
                  {key::kF6, '2', ',', '3', key::kReturn},
                  "12 Main St Suite 4"},
        FetchCase{"OvertypeReplacesTheText",
                  false,
                  "old text",
                  {key::kF6, '1', key::kReturn},
                  "Oak Lane"},
        FetchCase{"OvertypeAppendsALaterOne",
                  false,
                  "old",
                  {key::kF6, '1', ',', '3', key::kReturn},
                  "Oak Lane Suite 4"},
        // The browser opens on RETURN after F6 and finds the typed text in the field's value.
        FetchCase{"TypedTextThroughTheBrowser",
                  true,
                  "",
                  {'a', 't', ' ', key::kF6, key::kReturn, '2', key::kReturn},
                  "at 12 Main St"},
        FetchCase{
            "ANumberPastTheFileBringsNothing", true, "kept", {key::kF6, '9', key::kReturn}, "kept"},
        // A key that is not part of the command ends it; the text is as it was.
        FetchCase{"AnotherKeyEndsTheCommand", true, "kept", {key::kF6, '2', 'x'}, "kept"},
        FetchCase{"OvertypeKeepsTheTextUnderTheCommand",
                  false,
                  "kept",
                  {key::kF6, key::kF6, 'x'},
                  "kept"}),
    [](const auto& info) { return std::string(info.param.name); });

// The key that starts the command says which file it works on: the field's documents for F6,
// the scraps for Shift-F6 and Alt-F6.
TEST_F(DocCommand, TheKeyThatStartsTheCommandChoosesItsFile) {
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}}));
  struct Case {
    KeyCode start;
    const char* status;
  };
  for (const Case& c :
       {Case{key::kF6, "Documents available   "}, Case{key::shift_fn(6), "No scraps available   "},
        Case{key::alt_fn(6), "No scraps available   "}}) {
    script.seen.clear();
    keys_in("A-1-3", {c.start, 'x', 'y'});
    ASSERT_GE(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[1].row24.substr(50, 22), c.status) << std::hex << c.start;
  }
}

TEST_F(DocCommand, TheNumberListRefusesANumberAbove512) {
  write_file("A-1-3.LND", library_bytes({{"x"}}));
  const unsigned long bells = beeps();
  script.add({key::kF6, '3', ',', '6', '0', '0'});
  EXPECT_THROW(edit_at("A-1-3"), platform::KeyScriptExhausted);
  EXPECT_EQ(library::number_list(), std::string("3,60"));
  EXPECT_EQ(text_at(5, 20, 5), "~3,60");
  EXPECT_EQ(beeps(), bells + 1);
}

TEST_F(DocCommand, ADocumentOfTheCityFillsCityCountyStateAndZip) {
  set_value("A-1-4", "Springfield");
  set_value("A-1-5", "Greene");
  set_value("A-1-6", "MO");
  set_value("A-1-7", "65801");
  keys_in("A-1-4", {key::kF6, key::kF6, key::kF6});
  EXPECT_EQ(file("A-1-4.LND"), library_bytes({{"Springfield", "Greene", "MO", "65801"}}));
  for (const char* code : {"A-1-4", "A-1-5", "A-1-6", "A-1-7"}) set_value(code, "");
  script.seen.clear();
  keys_in("A-1-4", {key::kF6, '1', key::kReturn});
  EXPECT_EQ(value("A-1-4"), "Springfield");
  EXPECT_EQ(value("A-1-7"), "65801");
  // The editor moved on past the four fields it filled.
  EXPECT_EQ(script.seen.back().code.substr(0, 5), "A-1-8");
}

TEST_F(DocCommand, TheClientFieldRemembersItsLastDocument) {
  write_file("A-1-17.LND", library_bytes({{"Bank", "Main"}, {"Credit Union", "Elm"}}));
  keys_in("A-1-17", {key::kF6, '2', key::kReturn});
  EXPECT_EQ(value("A-1-17"), "Credit Union");
  EXPECT_EQ(value("A-1-18"), "Elm");
  EXPECT_EQ(form::report_file_state().last_documents[form::LAST_DOC_A_1_17], 2);
}

TEST_F(DocCommand, AFileAnotherCopyHoldsIsInUseAndNotStoredInto) {
  set_value("A-1-3", "mine");
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}}));
  OtherCopy other(dos("A-1-3.LND"));
  ASSERT_TRUE(other.claimed());
  const unsigned long bells = beeps();
  keys_in("A-1-3", {key::kF6, key::kF6, key::kF6});
  EXPECT_EQ(script.seen[1].row24.substr(50, 22), "Documents in use      ");
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"Oak Lane"}}));
  EXPECT_EQ(value("A-1-3"), "mine");
  EXPECT_GT(beeps(), bells);
}

TEST_F(DocCommand, TwoScrapMarksAndReturnStoreTheTextBetweenThem) {
  set_value("A-1-3", "12 Main Street");
  keys_in("A-1-3", {key::kRight, key::kRight, key::kRight, key::alt_fn(6), key::kRight, key::kRight,
                    key::kRight, key::alt_fn(6), key::kReturn});
  EXPECT_EQ(file("SCRAP.LND"), library_bytes({{"Main"}}));
  EXPECT_EQ(value("A-1-3"), "12 Main Street");
}

// After both marks a number names the scrap to replace; a digit that the list refuses (513)
// ends the command as any other key: the number typed so far leaves the text, the marks go,
// nothing is stored, and the digit is typed into the text.
TEST_F(DocCommand, ARefusedDigitAfterTheMarksEndsTheCommand) {
  set_value("A-1-3", "12 Main Street");
  keys_in("A-1-3", {key::kRight, key::kRight, key::kRight, key::alt_fn(6), key::kRight, key::kRight,
                    key::kRight, key::alt_fn(6), '5', '1', '3'});
  EXPECT_EQ(value("A-1-3"), "12 Mai3n Street");
  EXPECT_FALSE(exists("SCRAP.LND"));
  EXPECT_FALSE(library::doc_command_active());
}

// The cursor keys of the marking may leave the field: the marks do not reach into the next,
// where Alt-F6 starts a marking of its own.
TEST_F(DocCommand, ScrapMarksEndWithTheField) {
  set_value("A-1-3", "12 Main Street");
  script.add({key::alt_fn(6), key::kUp, key::alt_fn(6)});
  EXPECT_THROW(edit_at("A-1-3"), platform::KeyScriptExhausted);
  EXPECT_EQ(current_code(), "A-1-2");
  const library::DocCommandState& c = library::library_state().command;
  EXPECT_EQ(c.state, library::kMarking);
  EXPECT_EQ(c.marks[1].pos, -1);
  EXPECT_TRUE(form::field_editor_state().scraps_claimed);
}

TEST_F(DocCommand, AScrapChosenByNumberIsInsertedAtTheCursor) {
  write_file("SCRAP.LND", library_bytes({{"corner "}, {"level "}}));
  set_value("A-1-3", "a lot");
  keys_in("A-1-3", {key::kRight, key::kRight, key::shift_fn(6), '2', key::kReturn});
  EXPECT_EQ(value("A-1-3"), "a level lot");
}

TEST_F(DocCommand, AltMResetsTheCommand) {
  library::library_state().command.state = library::kNumber;
  library::reset_doc_command();
  EXPECT_FALSE(library::doc_command_active());
}

}  // namespace
}  // namespace library_test
