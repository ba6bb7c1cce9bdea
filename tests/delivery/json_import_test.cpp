// Reports in as data: JSON applied to new and existing reports, every refusal leaving the file
// as it was, and the round trip from "landreport json" back to the same bytes.
#include "delivery/json_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "delivery_fixture.h"
#include "form/report_dump.h"
#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "support/lock_holder.h"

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
                       "check_byte": "ok", "documents": [1, 2, 513],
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
      // Header items the module would not take back as given.  The report stands on page B,
      // sub-screen 2, field 0.
      {R"({"#": {"page": "Z"}})", "landreport: #.page: must be a page letter of the form"},
      {R"({"#": {"page": "N"}})", "landreport: #.page: must be a page letter of the form"},
      {R"({"#": {"page": "0x07"}})", "landreport: #.page: must be a page letter of the form"},
      {R"({"#": {"page": "K", "subscreen": 5}})",
       "landreport: #.subscreen: page K has no sub-screen 5 (it has 0 to 0)"},
      {R"({"#": {"page": "K"}})", "landreport: #.page: page K has no sub-screen 2"},
      {R"({"#": {"subscreen": -1}})", "landreport: #.subscreen: page B has no sub-screen -1"},
      {R"({"#": {"field": 200}})",
       "landreport: #.field: sub-screen 2 of page B has no field 200 (it has -1 for none and 0 "
       "to "},
      {R"({"#": {"field": -2}})", "landreport: #.field: sub-screen 2 of page B has no field -2"},
      {R"({"#": {"page": "U", "subscreen": 0, "field": 20}})",
       "landreport: #.field: sub-screen 0 of page U has no field 20 (it has -1 for none and 0 "
       "to 19)"},
      {R"({"#": {"page": "0x00"}})", "landreport: #.page: page 0x00 goes with sub-screen 0"},
      {R"({"#": {"page": "0x00", "subscreen": 0}})",
       "landreport: #.subscreen: page 0x00 goes with field -1"},
      {R"({"#": {"page": "0x00", "subscreen": 1, "field": -1}})",
       "landreport: #.subscreen: page 0x00 goes with sub-screen 0"},
      {R"({"#": {"version": 4}})", "landreport: #.version: must be 5"},
      {R"({"#": {"version": "5"}})", "landreport: #.version: must be 5"},
      {R"({"#": {"check_byte": "bad"}})", "landreport: #.check_byte: must be \"ok\""},
      {R"({"#": {"check_byte": 0}})", "landreport: #.check_byte: must be \"ok\""},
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

// Every position the module writes is taken: a page of the form with a sub-screen it has and
// a field of that screen or none, and page 0x00 (left from the menu page before any page).
TEST_F(JsonImport, PositionsTheModuleTakesBack) {
  const struct {
    const char* json;
    std::string bytes;  // header bytes 18 to 20
  } cases[] = {
      {R"({"#": {"page": "0x00", "subscreen": 0, "field": -1}})", std::string("\0\0\xFF", 3)},
      {R"({"#": {"page": "B", "subscreen": 2, "field": 0}})", std::string("B\2\0", 3)},
      {R"({"#": {"page": "F", "subscreen": 0, "field": 96}})", std::string("F\0\x60", 3)},
      {R"({"#": {"page": "R", "subscreen": 5, "field": -1}})", std::string("R\5\xFF", 3)},
      {R"({"#": {"page": "0x55", "subscreen": 0, "field": 19}})", std::string("U\0\x13", 3)},
      {R"({"#": {"field": 3}})", std::string("A\0\3", 3)},  // a new report stands on A-1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::filesystem::remove(host("P.LND"));
    ASSERT_EQ(import(c.json, "P.LND"), 0) << err_.str();
    EXPECT_EQ(read_file("P.LND").substr(18, 3), c.bytes);
  }
}

// The report's name is held as a run of the module holds it: a report another program has
// open is refused untouched, and the name is held while the report is written (and given up
// after).
TEST_F(JsonImport, AReportInUseIsRefusedAndTheNameIsHeldWhileWriting) {
  const std::string old = report_bytes(5, fill_values(), true, 'B', 2, 0);
  write_file("OLD.LND", old);
  {
    test_support::LockHolder module("C:\\OLD.LND");
    ASSERT_TRUE(module.held());
    EXPECT_EQ(import(R"({"A-1-1": "x"})", "OLD.LND"), 1);
    EXPECT_EQ(err_.str(),
              "landreport: OLD.LND: Report in use by another program; nothing was written\n");
    EXPECT_EQ(read_file("OLD.LND"), old);
  }
  bool held_while_writing = false;
  platform::dos_faults().on_create = [&](const char*) {
    held_while_writing = platform::dos_name_in_use("C:\\OLD.LND");
  };
  EXPECT_EQ(import(R"({"A-1-1": "x"})", "OLD.LND"), 0) << err_.str();
  EXPECT_TRUE(held_while_writing);
  EXPECT_FALSE(platform::dos_name_in_use("C:\\OLD.LND"));
  EXPECT_EQ(files(), std::vector<std::string>{"OLD.LND"});
}

// A new report takes the host name it is given, in the case it is given; an existing one
// keeps its own.
TEST_F(JsonImport, ANewFileTakesTheHostNameGiven) {
  std::ostringstream err;
  ASSERT_EQ(
      delivery::import_report_json(R"({"A-1-1": "x"})", "C:\\cb2.lnd", "cb2.lnd", err, "cb2.lnd"),
      0)
      << err.str();
  write_file("Old.Lnd", report_bytes(5, std::vector<std::string>(623), true));
  ASSERT_EQ(
      delivery::import_report_json(R"({"A-1-1": "y"})", "C:\\Old.Lnd", "Old.Lnd", err, "Old.Lnd"),
      0)
      << err.str();
  EXPECT_EQ(files(), (std::vector<std::string>{"Old.Lnd", "cb2.lnd"}));
  EXPECT_EQ(read_file("cb2.lnd").substr(129, 2), std::string("x\0", 2));
  EXPECT_EQ(read_file("Old.Lnd").substr(129, 2), std::string("y\0", 2));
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
