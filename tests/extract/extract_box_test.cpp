// The extract box: the source report's path from the typed name, the questions asked again after
// their messages, and giving up at any question with the report and the screen as they were.
#include "form/extract_box.h"

#include <filesystem>
#include <string>

#include "addendum/extract.h"
#include "console/colours.h"
#include "extract/extract_fixture.h"

namespace extract_test {
namespace {

using Box = ExtractFixture;

TEST_F(Box, TheTypedNameGivesTheSourcePath) {
  struct Case {
    const char* typed;
    const char* path;  // empty: refused
  } cases[] = {
      {"jones", "C:\\DATA\\jones.LND"},
      {"  JONES.XYZ  ", "C:\\DATA\\JONES.LND"},  // blanks dropped, the extension is the form's
      {"D:JONES", "D:\\DATA\\JONES.LND"},        // the drive typed, the data directory's path
      {"C:\\OTHER\\JONES", "C:\\OTHER\\JONES.LND"},
      {"\\OTHER\\J.B", "\\OTHER\\J.LND"},
      {"C:\\MY.DIR\\JONES", "C:\\MY.LND"},  // cut at the first '.'
      {"", ""},
      {"    ", ""},
      {".LND", ""},
      {"C:\\1234567890\\1234567890\\1234567890\\12345",
       "C:\\1234567890\\1234567890\\1234567890\\12345.LND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    char path[addendum::kPathBufferSize] = "x";
    EXPECT_EQ(form::source_report_path(c.typed, path), c.path[0] != '\0');
    EXPECT_STREQ(path, c.path);
  }
  // A data directory too long for the path buffer leaves no path.
  set_host_text(platform::hb::kDataDir, ("\\" + std::string(62, 'D')).c_str());
  char path[addendum::kPathBufferSize] = "x";
  EXPECT_FALSE(form::source_report_path("JONESJONESJONES", path));
  EXPECT_STREQ(path, "");
}

// A name that names no file (nor a directory) is asked for again after "Error...File not
// found!"; the next one that does goes on to the next question.
TEST_F(Box, ANameWithoutAFileIsAskedAgain) {
  std::filesystem::create_directory(dir_ / "DATA" / "DIR.LND");
  write_source("JONES.LND", tagged_values("s"));
  open("F-1-13");
  answer({"NOBODY"});
  keys.add('x');  // the key the message waits for
  answer({"DIR"});
  keys.add('x');
  answer({"JONES"});
  keys.add(key::kEsc);  // at "Comparable Number:"
  form::extract_comps();
  int messages = 0;
  for (const std::string& row : keys.message_rows)
    if (row.substr(28, 23) == "Error...File not found!") ++messages;
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(keys.question_rows.back().substr(13, 18), "Comparable Number:");
}

// The key a message waits for only takes the message away, Esc as well as any other: the name
// is then asked for again, empty, and Esc there gives the extract up.
TEST_F(Box, TheKeyAMessageWaitsForOnlyTakesItAway) {
  open("F-1-13");
  answer({"NOBODY"});
  keys.add(key::kEsc);  // the key the message waits for
  keys.add(key::kEsc);  // at "Report Name:" again
  form::extract_comps();
  EXPECT_EQ(keys.pending(), 0u);
  ASSERT_EQ(keys.message_rows.size(), keys.question_rows.size());
  const std::size_t last = keys.question_rows.size() - 1;
  EXPECT_EQ(keys.message_rows[last - 1].substr(28, 23), "Error...File not found!");
  EXPECT_EQ(keys.question_rows[last].substr(13, 53), "Report Name: " + std::string(40, '_'));
  EXPECT_EQ(keys.message_rows[last].find("Error"), std::string::npos);
}

struct AnswerCase {
  const char* name;
  std::vector<const char*>
      answers;  // after the report name; "!" stands for the key a message takes
  const char* message;
  int message_col;
  const char* taken;  // the open report's comparable 1 price afterwards ("" none taken)
};

class Answers : public ExtractFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Answers that do not fit their question are refused with their message and asked again;
// Esc or an empty answer gives the extract up.
TEST_P(Answers, RefusedAnswersAreAskedAgain) {
  const AnswerCase& c = GetParam();
  std::vector<std::string> source(form::kFieldCount);
  source[static_cast<std::size_t>(place(form::grid_table_a(), 36 + 3))] = "222000";  // comp 2
  write_source("JONES.LND", source);
  open("F-1-13");
  answer({"JONES"});
  for (const char* a : c.answers) {
    if (std::string(a) == "!") {
      keys.add('x');
    } else if (std::string(a) == "Esc") {
      keys.add(key::kEsc);
    } else {
      keys.add_text(a);
      keys.add(key::kReturn);
    }
  }
  form::extract_comps();
  EXPECT_EQ(keys.pending(), 0u);
  EXPECT_EQ(open_value(form::grid_table_a(), 12 + 3), c.taken);
  if (c.message[0] != '\0') {
    bool shown = false;
    for (const std::string& row : keys.message_rows)
      shown = shown || row.substr(static_cast<std::size_t>(c.message_col),
                                  std::string(c.message).size()) == c.message;
    EXPECT_TRUE(shown) << c.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(
        AnswerCase{
            "Seven", {"7", "!", "2", "Y"}, "Error...Invalid Comparable Number!", 22, "222000"},
        AnswerCase{
            "Letter", {"X", "!", "2", "Y"}, "Error...Invalid Comparable Number!", 22, "222000"},
        AnswerCase{"BadResponse", {"2", "Q", "!", "N"}, "Error...Invalid Response!", 22, "222000"},
        AnswerCase{"EscAtTheNumber", {"Esc"}, "", 0, ""},
        AnswerCase{"EmptyNumber", {""}, "", 0, ""},
        AnswerCase{"EscAtAdjustments", {"2", "Esc"}, "", 0, ""},
        // The default answer Y taken with Enter alone.
        AnswerCase{"DefaultAdjustments", {"2", ""}, "", 0, "222000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Giving up gives the screen back as it was, the status row included.
TEST_F(Box, GivingUpLeavesTheScreenAsItWas) {
  open("A-1-3");
  const std::string before = screen_bytes();
  keys.add(key::kEsc);
  form::extract_section();
  EXPECT_EQ(screen_bytes(), before);
  ASSERT_EQ(keys.question_rows.size(), 1u);
  EXPECT_EQ(keys.question_rows[0].substr(13, 12), "Report Name:");
}

TEST_F(Box, QuestionsAndMessagesInTheirColours) {
  open("F-1-13");
  std::uint8_t question = 0, message = 0;
  console_test::WatchedKeys watch;
  platform::set_keyboard(&watch);
  watch.add_text("NOBODY");
  watch.add(key::kReturn);
  watch.add({'x', key::kEsc});
  int seen = 0;
  watch.before_read = [&] {
    if (++seen == 1) question = attr_at(12, 13);
    if (seen == 8) message = attr_at(13, 28);
  };
  form::extract_comps();
  EXPECT_EQ(question, console_test::attribute_of(colour::kHighlight));
  EXPECT_EQ(message, console_test::attribute_of(colour::kBox));
}

}  // namespace
}  // namespace extract_test
