// Reports in as data: JSON applied to new and existing reports, every refusal leaving the file
// as it was, and the round trip from "landreport json" back to the same bytes.
#include "delivery/json_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "delivery_fixture.h"
#include "form/report_dump.h"
#include "platform/dos_faults.h"

namespace {

using report_test::report_bytes;

class JsonImport : public delivery_test::DeliveryFixture {
 protected:
  int import(const std::string& json, const char* name) {
    err_.str("");
    return delivery::import_report_json(json, (std::string("C:\\") + name).c_str(), name, err_);
  }
  std::ostringstream err_;
};

constexpr int kA_1_3 = 2;  // value position of A-1-3 in the file

TEST_F(JsonImport, NewReportHoldsTheNamedValues) {
  ASSERT_EQ(import(R"({"A-1-1": "F-1", "B-3-1": "Quiet street, caf\u00e9 \u00bd"})", "NEW.LND"), 0)
      << err_.str();
  std::vector<std::string> values(623);
  values[0] = "F-1";
  values[119] = "Quiet street, caf\x82 \xAB";
  EXPECT_EQ(read_file("NEW.LND"), report_bytes(5, values, true, 'A', 0, 0));
  EXPECT_EQ(files(), std::vector<std::string>{"NEW.LND"});
}

TEST_F(JsonImport, OnlyTheNamedFieldsChange) {
  std::vector<std::string> values = fill_values();
  write_file("OLD.LND", report_bytes(5, values, true, 'C', 1, 4));
  ASSERT_EQ(import(R"({"A-1-3": "1417 Meadowbrook Lane", "F-1-13": "1502 Oak"})", "OLD.LND"), 0)
      << err_.str();
  values[kA_1_3] = "1417 Meadowbrook Lane";
  values[169 + 12] = "1502 Oak";  // F-1-13 is entry 13 of the E-H table
  EXPECT_EQ(read_file("OLD.LND"), report_bytes(5, values, true, 'C', 1, 4));
}

TEST_F(JsonImport, HeaderItemsSetPositionAndDocuments) {
  ASSERT_EQ(import(R"({"#": {"version": 5, "page": "J", "subscreen": 0, "field": -1,
                       "check_byte": "bad", "documents": [1, 2, 513],
                       "carried": "41424300000000000000000000000000000102"}})",
                   "H.LND"),
            0)
      << err_.str();
  const std::string bytes = read_file("H.LND");
  ASSERT_EQ(bytes.size(), form::kEmptyReportSize);
  EXPECT_EQ(bytes.substr(12, 9), std::string("\1\0\2\0\1\2J\0\xFF", 9));
  EXPECT_EQ(bytes.substr(108, 19), std::string("ABC\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\2", 19));
}

TEST_F(JsonImport, RefusalsLeaveTheFileAsItWas) {
  struct Case {
    std::string json;
    const char* message;
  } cases[] = {
      {R"({"X-1-1": "x"})", "landreport: X-1-1: no such field"},
      {R"({"A-1-23": "x"})", "landreport: A-1-23: no such field"},
      {R"({"A-01-1": "x"})", "landreport: A-01-1: no such field"},
      {R"({"A-1-1": "ok", "A-1-6": "ABCDEF"})",
       "landreport: A-1-6: the value has 6 characters, the field holds 5"},
      {R"({"A-1-3": "5 \u20ac"})", "landreport: A-1-3: \"\u20ac\" is not in code page 437"},
      {R"({"A-1-3": "a\u0000b"})", "landreport: A-1-3: a value cannot hold U+0000"},
      {R"({"A-1-3": 5})", "landreport: A-1-3: the value must be a JSON string"},
      {R"({"E-1-5": "a", "F-1-5": "b"})", "landreport: F-1-5: the same field as E-1-5"},
      {R"({"A-1-1": "a", "A-1-1": "b"})", "landreport: A-1-1: given twice"},
      {R"({"A-1-1": "x",})", "landreport: JSON input, line 1, column 15: expected a name"},
      {R"(["A-1-1"])", "landreport: JSON input: expected an object of field codes and values"},
      {R"({"#": {"page": "AB"}})", "landreport: #.page: must be a page letter"},
      {R"({"#": {"documents": [1, 2]}})", "landreport: #.documents: must be a list of three"},
      {R"({"#": {"carried": "00"}})", "landreport: #.carried: must be 38 hexadecimal digits"},
      {R"({"#": {"author": "me"}})", "landreport: #: unknown header item \"author\""},
  };
  const std::string old = report_bytes(5, fill_values(), true, 'B', 2, 0);
  for (const Case& c : cases) {
    write_file("OLD.LND", old);
    EXPECT_EQ(import(c.json, "OLD.LND"), 1) << c.json;
    EXPECT_EQ(err_.str().rfind(c.message, 0), 0u) << err_.str();
    EXPECT_EQ(read_file("OLD.LND"), old) << c.json;
    EXPECT_EQ(files(), std::vector<std::string>{"OLD.LND"}) << c.json;
  }
}

TEST_F(JsonImport, AFileThatIsNoReportIsNotOverwritten) {
  write_file("NOTES.LND", "some notes that are not a report\n");
  EXPECT_EQ(import(R"({"A-1-1": "x"})", "NOTES.LND"), 1);
  EXPECT_EQ(err_.str(),
            "landreport: NOTES.LND: is too short for a report header; nothing was written\n");
  EXPECT_EQ(read_file("NOTES.LND"), "some notes that are not a report\n");
}

TEST_F(JsonImport, AFailedWriteLeavesTheFile) {
  const std::string old = report_bytes(5, std::vector<std::string>(623), true);
  write_file("OLD.LND", old);
  platform::dos_faults().fail_write_at = 200;  // the disk fills up
  EXPECT_EQ(import(R"({"A-1-1": "x"})", "OLD.LND"), 1);
  EXPECT_EQ(err_.str(), "landreport: OLD.LND: cannot be written; the file was left as it was\n");
  EXPECT_EQ(read_file("OLD.LND"), old);
  EXPECT_EQ(files(), std::vector<std::string>{"OLD.LND"});
  platform::dos_faults().reset();
  ASSERT_EQ(::chmod(host("OLD.LND").c_str(), 0444), 0);  // a read-only report
  EXPECT_EQ(import(R"({"A-1-1": "x"})", "OLD.LND"), 1);
  EXPECT_EQ(read_file("OLD.LND"), old);
}

// "landreport json" and then the import give back the same bytes: every value (code page 437
// glyphs, control bytes and quotes included), the position, the last documents and the
// carried bytes.
TEST_F(JsonImport, RoundTripGivesTheSameBytes) {
  std::vector<std::string> values = fill_values();
  values[0] = "say \"hi\"\t\\ \x01\x7F";
  values[kA_1_3] = "caf\x82 \xAB \xB3\xC4\xDA \xFF end";
  std::string original = report_bytes(5, values, true, 'D', 0, 3);
  original[12] = 7;
  original[17] = 1;
  original[108] = 'Q';
  original[126] = '\xFE';
  // The check byte does not cover the header, so the changes above keep it valid.
  write_file("ORIG.LND", original);
  std::ostringstream json, errors;
  ASSERT_EQ(form::print_report("C:\\ORIG.LND", "ORIG.LND", form::DumpFormat::json, json, errors),
            0);
  ASSERT_EQ(import(json.str(), "COPY.LND"), 0) << err_.str();
  EXPECT_EQ(read_file("COPY.LND"), original);
}

TEST(FieldCodes, NameTheirTableAndIndex) {
  struct Case {
    const char* code;
    bool ok;
    int table, index;
  } cases[] = {
      {"A-1-1", true, 0, 0},    {"K-1-7", true, 1, 6},   {"B-3-1", true, 4, 0},
      {"E-1-97", true, 8, 96},  {"H-1-97", true, 8, 96}, {"Q-1-1", true, 13, 0},
      {"U-1-20", true, 24, 19}, {"U-1-21", false, 0, 0}, {"B-4-1", false, 0, 0},
      {"N-1-1", false, 0, 0},   {"A-1-0", false, 0, 0},  {"A-1-1x", false, 0, 0},
      {"a-1-1", false, 0, 0},   {"A1-1", false, 0, 0},   {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    int table = -1, index = -1;
    EXPECT_EQ(delivery::field_of_code(c.code, &table, &index), c.ok) << c.code;
    if (c.ok) {
      EXPECT_EQ(table, c.table) << c.code;
      EXPECT_EQ(index, c.index) << c.code;
    }
  }
}

TEST(CodePage437, FromUnicode) {
  struct Case {
    std::string utf8;
    bool ok;
    std::string bytes, missing;
  } cases[] = {
      {"plain", true, "plain", ""},
      {"\u00e9\u00bd\u2591\u00a0", true, "\x82\xAB\xB0\xFF", ""},
      {"\u263a\t\x7f", true, "\x01\x09\x7F", ""},  // a glyph and a control byte alike
      {"a\u20acb", false, "", "\u20ac"},
      {std::string("a\0b", 3), false, "", std::string(1, '\0')},
      {"\xC3", false, "", "\xC3"},  // a broken sequence
  };
  for (const Case& c : cases) {
    std::string out, missing;
    EXPECT_EQ(delivery::utf8_to_cp437(c.utf8, &out, &missing), c.ok) << c.utf8;
    EXPECT_EQ(c.ok ? out : missing, c.ok ? c.bytes : c.missing) << c.utf8;
  }
}

}  // namespace
