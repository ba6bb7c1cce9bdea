// The JSON reader: documents it takes and what it makes of them, and documents it refuses
// with the place of the fault.
#include "delivery/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using delivery::JsonError;
using delivery::JsonValue;

// The input opens with a UTF-8 byte order mark and a space and ends with a newline; the parse must
// succeed with all of them around the value.
TEST(JsonReader, ObjectsKeepTheirMembersInOrder) {
  JsonValue v;
  ASSERT_TRUE(delivery::parse_json(
      "\xEF\xBB\xBF { \"b\": [1, -2.5e3, true, false, null], \"a\" : {\"x\": \"y\"}, \"b\": {} }\n",
      &v, nullptr));
  ASSERT_EQ(v.kind, JsonValue::Kind::object);
  // Three members from two distinct names: the second "b" neither replaces the first nor is merged
  // with it.
  ASSERT_EQ(v.members.size(), 3u);
  EXPECT_EQ(v.members[0].name, "b");
  EXPECT_EQ(v.members[1].name, "a");
  EXPECT_EQ(v.members[2].name, "b");  // duplicates are kept for the caller to judge
  const JsonValue& list = v.members[0].value;
  ASSERT_EQ(list.items.size(), 5u);
  EXPECT_EQ(list.items[1].kind, JsonValue::Kind::number);
  // A number keeps the spelling it had in the input, so "-2.5e3" does not come back as -2500.
  EXPECT_EQ(list.items[1].text, "-2.5e3");
  EXPECT_TRUE(list.items[2].boolean);
  EXPECT_EQ(list.items[4].kind, JsonValue::Kind::null);
  EXPECT_EQ(v.members[1].value.members[0].value.text, "y");
}

TEST(JsonReader, StringsComeOutAsUtf8WithEscapesResolved) {
  struct Case {
    const char* json;
    std::string text;
  } cases[] = {
      {R"("a\"b\\c\/d")", "a\"b\\c/d"},
      {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
      {R"("\u00e9\u2591")", "\u00e9\u2591"},
      {R"("\ud83d\ude00")", "\U0001F600"},  // a surrogate pair
      {"\"\u00bd \u2502\"", "\u00bd \u2502"},
      {R"("")", ""},
  };
  for (const Case& c : cases) {
    JsonValue v;
    ASSERT_TRUE(delivery::parse_json(c.json, &v, nullptr)) << c.json;
    EXPECT_EQ(v.kind, JsonValue::Kind::string);
    EXPECT_EQ(v.text, c.text) << c.json;
  }
}

// Lines and columns count from 1. In {"a": 1,} the fault is the closing brace, the ninth
// character; an unclosed string is reported one past its last character, so "open without its end
// quote gives column 6. An unknown word is reported where it starts, but a lone surrogate just
// after its escape.
TEST(JsonReader, RefusesWhatIsNotJsonAndSaysWhere) {
  struct Case {
    std::string json;
    std::size_t line, column;
    const char* message;
  } cases[] = {
      {"", 1, 1, "a value is missing"},
      {"{\"a\": 1,}", 1, 9, "expected a name in double quotes"},
      {"{\"a\" 1}", 1, 6, "expected ':'"},
      {"{\"a\": 1\n \"b\": 2}", 2, 2, "expected ',' or '}'"},
      {"[1 2]", 1, 4, "expected ',' or ']'"},
      {"\"open", 1, 6, "a string is not closed"},
      {"\"tab\there\"", 1, 5, "a control character inside a string"},
      {"\"\\x\"", 1, 3, "unknown escape"},
      {"\"\\u12\"", 1, 6, "expected four hexadecimal digits after \\u"},
      {"\"\\udc00\"", 1, 8, "a low surrogate without a high one"},
      {"\"\\ud800x\"", 1, 8, "a high surrogate without a low one"},
      {"\"\xC3\"", 1, 2, "not UTF-8 text"},
      {"\"\xC0\xAF\"", 1, 2, "not UTF-8 text"},      // overlong
      {"\"\xED\xA0\x80\"", 1, 2, "not UTF-8 text"},  // a surrogate in UTF-8
      {"01", 1, 2, "text after the end of the JSON value"},
      {"1.", 1, 3, "expected a digit"},
      {"-", 1, 1, "expected a value"},
      {"tru", 1, 1, "unknown word"},
      {"{} {}", 1, 4, "text after the end of the JSON value"},
  };
  for (const Case& c : cases) {
    JsonError error;
    // No value is asked for here; a null result pointer still gives the verdict and the error.
    EXPECT_FALSE(delivery::parse_json(c.json, nullptr, &error)) << c.json;
    EXPECT_EQ(error.message, c.message) << c.json;
    EXPECT_EQ(error.line, c.line) << c.json;
    EXPECT_EQ(error.column, c.column) << c.json;
  }
}

TEST(JsonReader, NestingAndSizeAreBounded) {
  const int depth = delivery::kMaxJsonDepth;
  // Exactly kMaxJsonDepth open brackets are accepted, and one more is refused, which pins the
  // limit as inclusive.
  EXPECT_TRUE(
      delivery::parse_json(std::string(depth, '[') + std::string(depth, ']'), nullptr, nullptr));
  JsonError error;
  EXPECT_FALSE(delivery::parse_json(std::string(depth + 1, '[') + std::string(depth + 1, ']'),
                                    nullptr, &error));
  EXPECT_EQ(error.message, "nested too deeply");
  // The two quotes push the input two bytes past kMaxJsonBytes. The message below spells out the
  // size, so a change to the constant needs a change there too.
  const std::string big = "\"" + std::string(delivery::kMaxJsonBytes, 'x') + "\"";
  EXPECT_FALSE(delivery::parse_json(big, nullptr, &error));
  EXPECT_EQ(error.message, "the input is larger than 4 MiB");
}

TEST(JsonReader, IntegersWithinBounds) {
  struct Case {
    const char* json;
    bool ok;
    long value;
  } cases[] = {{"12", true, 12},
               {"-128", true, -128},
               {"256", false, 0},
               {"1.0", false, 0},
               {"1e2", false, 0},
               {"\"5\"", false, 0},
               {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    JsonValue v;
    // Each text is valid JSON, so a refusal in this test can come only from json_integer.
    ASSERT_TRUE(delivery::parse_json(c.json, &v, nullptr));
    long n = 0;
    // The bounds are inclusive at -128, while 256 is one too many. A fraction or exponent is
    // refused even when the number is whole, as in 1.0 and 1e2, and so is a string of digits.
    EXPECT_EQ(delivery::json_integer(v, -128, 255, &n), c.ok) << c.json;
    if (c.ok) {
      EXPECT_EQ(n, c.value) << c.json;
    }
  }
}

}  // namespace
