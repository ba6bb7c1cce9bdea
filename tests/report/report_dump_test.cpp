// The landreport output: the field list, report dumps as lines and JSON, and
// the errors for files that are not reports.
#include "form/report_dump.h"

#include <sstream>

#include "form/custom_page.h"
#include "report_fixture.h"

namespace report_test {
namespace {

// Compares what form::print_fields and form::print_report write with exact lines.
// ReportDump::dump_file stores a report built by report_bytes, runs dump on it and splits the
// output with lines_of, which gives no empty line after a final line feed, so line counts are
// exact. Output follows value table order, so a line's position tells its field. Files that must
// fail go through dump directly, where the return value and err_ are checked.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class ReportDump : public ReportFixture {
 protected:
  // Empties both streams first, so what they hold afterwards belongs to this run. The DOS path
  // opens the file; the plain name is the one error messages show.
  int dump(const std::string& name, form::DumpFormat format) {
    out_.str("");
    err_.str("");
    std::string dos = "C:\\" + name;
    return form::print_report(dos.c_str(), name, format, out_, err_);
  }
  // Writes a report file, dumps it and gives back the lines of the output.
  std::vector<std::string> dump_file(const std::string& name, const std::string& bytes,
                                     form::DumpFormat format) {
    write_file(name, bytes);
    EXPECT_EQ(dump(name, format), 0);
    return lines_of(out_.str());
  }
  std::ostringstream out_, err_;
};

TEST_F(ReportDump, FieldsListsAll623InValueTableOrder) {
  std::ostringstream out;
  form::print_fields(out);
  std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 623u);
  EXPECT_EQ(lines[0], "A-1-1\tA\t3\t2\tFile Number:\t3\t15\t15\t0\t6\t0\t0\t0");
  EXPECT_EQ(lines[22].substr(0, 8), "K-1-1\tK\t");
  EXPECT_EQ(lines[169].substr(0, 10), "E-1-1\tE-H\t");  // the grid table is named by screen E
  EXPECT_EQ(lines[346].substr(0, 10), "O-1-1\tO-Q\t");
  EXPECT_EQ(lines[448].substr(0, 6), "R-6-1\t");
  EXPECT_EQ(lines[622].substr(0, 6), "U-1-20");
  // Twelve tabs make thirteen columns, and an empty label still keeps its column.
  for (const std::string& line : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 12) << line;
}

TEST_F(ReportDump, FieldsShowTheCustomPageAndCp437Labels) {
  write_file("LAND.FRM", "\"Lot \xB3 Size\",12,NUMBER,2\n");
  // Loaded before printing because print_fields shows the table as it stands. Byte 0xB3 is a CP437
  // box line and comes out as U+2502; the undefined second entry keeps width 50 and hidden type
  // 11.
  form::load_custom_page();
  std::ostringstream out;
  form::print_fields(out);
  std::vector<std::string> lines = lines_of(out.str());
  ASSERT_EQ(lines.size(), 623u);
  EXPECT_EQ(lines[603], "U-1-1\tU\t3\t2\tLot \u2502 Size\t3\t28\t12\t5\t6\t2\t0\t0");
  EXPECT_EQ(lines[604], "U-1-2\tU\t4\t2\t\t4\t28\t50\t11\t6\t0\t0\t0");
}

TEST_F(ReportDump, DumpLinesHeaderAndEscapes) {
  std::vector<std::string> values(623);
  values[0] = "12\t34";
  values[1] = "a\\b\r\nc";
  values[2] = "caf\x82";
  const std::vector<std::string> lines =
      dump_file("T.LND", report_bytes(5, values, true, 'B', 1, -1), form::DumpFormat::lines);
  // One header line and 623 values, so value i is on line i + 1. Escaping tabs, CR and LF keeps
  // each value on one line with a single real tab before it.
  ASSERT_EQ(lines.size(), 624u);
  EXPECT_EQ(lines[0].substr(0, 41), "# version 5\tposition B 1 -1\tcheck byte ok");
  EXPECT_EQ(lines[1], "A-1-1\t12\\t34");
  EXPECT_EQ(lines[2], "A-1-2\ta\\\\b\\r\\nc");
  EXPECT_EQ(lines[3], "A-1-3\tcaf\u00e9");
  EXPECT_EQ(lines[623], "U-1-20\t");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ReportDump, DumpShowsBadCheckByteAndOldVersion) {
  // 'x' is 120, which leaves 0 when divided by 8, so the right check byte is 0 and report_bytes
  // stores 1. The dump still returns 0: a wrong check byte is shown, not refused.
  const std::vector<std::string> bad =
      dump_file("BAD.LND", report_bytes(5, std::vector<std::string>(623, "x"), false),
                form::DumpFormat::lines);
  EXPECT_NE(bad[0].find("check byte bad"), std::string::npos);
  const std::vector<std::string> lines = dump_file(
      "V4.LND", report_bytes(4, std::vector<std::string>(603, "y")), form::DumpFormat::lines);
  EXPECT_EQ(lines[0].substr(0, 11), "# version 4");
  EXPECT_EQ(lines[603], "T-1-25\ty");
  EXPECT_EQ(lines[604], "U-1-1\t");
}

TEST_F(ReportDump, JsonObjectKeyedByFieldCode) {
  std::vector<std::string> values(623);
  values[0] = "say \"hi\"\t\\";
  values[622] = "\xB0";
  const std::vector<std::string> lines =
      dump_file("J.LND", report_bytes(5, values, true, 'A', 0, 3), form::DumpFormat::json);
  ASSERT_EQ(lines.size(), 626u);
  EXPECT_EQ(lines[0], "{");
  EXPECT_EQ(lines[1],
            "  \"#\": {\"version\": 5, \"page\": \"A\", \"subscreen\": 0, \"field\": 3, "
            "\"check_byte\": \"ok\", \"documents\": [0, 0, 0], \"carried\": \"" +
                std::string(38, '0') + "\"},");
  EXPECT_EQ(lines[2], "  \"A-1-1\": \"say \\\"hi\\\"\\t\\\\\",");
  EXPECT_EQ(lines[624], "  \"U-1-20\": \"\u2591\"");
  EXPECT_EQ(lines[625], "}");
}

TEST_F(ReportDump, NonReportsGiveErrors) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"TEXT.TXT", "hello, world\n", "is too short for a report header"},
      {"OTHER.DAT", std::string(200, 'z'), "is not a Land Appraisal Report file"},
      {"V2.LND", report_bytes(2, std::vector<std::string>(623)), "cannot be read (version 2)"},
      {"CUT.LND", report_bytes(5, std::vector<std::string>(623, "c")).substr(0, 900),
       "values cut short"},
      {"NOMARK.LND", report_bytes(5, {}).substr(0, 128) + "X", "no 0x1A"},
  };
  for (const Case& c : cases) {
    write_file(c.name, c.bytes);
    EXPECT_EQ(dump(c.name, form::DumpFormat::lines), 1) << c.name;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the program and file name.
    EXPECT_EQ(err_.str().rfind(std::string("landreport: ") + c.name, 0), 0u) << err_.str();
    EXPECT_EQ(out_.str(), "") << c.name;
  }
  EXPECT_EQ(dump("MISSING.LND", form::DumpFormat::json), 1);
  EXPECT_NE(err_.str().find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace report_test
