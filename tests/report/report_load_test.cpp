// Loading reports: round trips, the check byte, the restored position and
// last documents, the upgrade of version 3 and 4 files, and damaged files
// that are taken as new reports.
#include <cstring>

#include "report_fixture.h"

namespace report_test {
namespace {

using form::load_report;
using form::save_report;

// Runs report files through load_report and checks the values, the resume position, the last
// documents and the loaded header. Files come from save_report or from report_bytes, which builds
// them independently, so both directions are held to the same layout: a 128-byte header, a 0x1A
// marker, then zero-ended values. load_report returns 1 for a report it read and 0 when it starts
// a new one, and it ends the program for a version outside 3 to 5. Values and form state are
// global, so tests refill or reset them before a load that must replace them.
class ReportLoad : public ReportFixture {};

TEST_F(ReportLoad, RoundTripKeepsValuesPositionAndLastDocuments) {
  std::vector<std::string> values = fill_values();
  form::state().current_page = 'C';
  form::state().current_subscreen = 1;
  form::state().current_field = 7;
  form::report_file_state().last_documents[form::LAST_DOC_A_1_17] = 513;
  form::report_file_state().last_documents[form::LAST_DOC_J_1_5] = 2;
  form::report_file_state().last_documents[form::LAST_DOC_J_1_7] = 65535;
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);
  // The three last documents lie in header bytes 12 to 17, low byte first: 513 is 0x0201 and is
  // stored as 01 02, 2 as 02 00. Patching them in leaves the check byte right, since it sums the
  // values and not the header.
  EXPECT_EQ(read_file("SMITH.LND"),
            report_bytes(5, values, true, 'C', 1, 7)
                .replace(12, 6, std::string("\x01\x02\x02\x00\xFF\xFF", 6)));

  // Wipes values, documents and position from memory, so whatever matches below was read from the
  // file.
  form::clear_all_values();
  form::report_file_state().reset();
  form::state().reset();
  ASSERT_EQ(load_report("C:\\SMITH.LND"), 1);
  EXPECT_EQ(current_values(), values);
  EXPECT_TRUE(form::state().resume_flag);
  EXPECT_EQ(form::state().resume_page, 'C');
  EXPECT_EQ(form::state().resume_subscreen, 1);
  EXPECT_EQ(form::state().resume_field, 7);
  EXPECT_EQ(form::report_file_state().last_documents[0], 513);
  EXPECT_EQ(form::report_file_state().last_documents[1], 2);
  EXPECT_EQ(form::report_file_state().last_documents[2], 65535);
}

TEST_F(ReportLoad, EmptyReportIs752BytesWithCheckByteZero) {
  ASSERT_EQ(save_report("C:\\EMPTY.LND"), 0);
  std::string bytes = read_file("EMPTY.LND");
  // 752 is 128 header bytes, the marker and one ending zero for each of the 623 empty values.
  ASSERT_EQ(bytes.size(), 752u);
  EXPECT_EQ(bytes.size(), form::kEmptyReportSize);
  EXPECT_EQ(bytes.substr(0, 5), std::string("LFR:\0", 5));
  EXPECT_EQ(bytes[6], 5);
  EXPECT_EQ(bytes[127], 0);
  EXPECT_EQ(bytes[128], '\x1A');
  EXPECT_EQ(bytes.find_first_not_of('\0', 129), std::string::npos);
  EXPECT_EQ(bytes.size(), form::value_bytes_needed());
}

TEST_F(ReportLoad, CheckByteSumsRemaindersBySignedEighth) {
  // "abc" adds 1 + 2 + 3; 0xFF (-1) adds -1 (a sum of 255, stored as 0);
  // 0x88 (-120) adds 0; 0x8F (-113) adds -1.
  struct Case {
    // C++ gives a remainder the sign of the dividend, and the sum wraps in one byte. So 0xF9,
    // which is -7, gives 249, and two 0x8F bytes give -2, stored as 254. For 0xFF then 0x01 the
    // sum is -1 + 1 = 0.
    std::string value;
    int check;
  } cases[] = {{"abc", 6},        {"\xFF", 0},     {"\x88", 0},
               {"\x8F\x8F", 254}, {"\xFF\x01", 0}, {"\xF9", 249}};
  for (const Case& c : cases) {
    form::clear_all_values();
    std::strcpy(form::table_values(0)[0], c.value.c_str());
    ASSERT_EQ(save_report("C:\\SUM.LND"), 0);
    // The cast is needed where char is signed: 254 would otherwise compare as -2.
    EXPECT_EQ(static_cast<std::uint8_t>(read_file("SUM.LND")[127]), c.check) << c.value;
  }
}

TEST_F(ReportLoad, SumOf255IsStoredAsZero) {
  // 255 = 36 * 7 + 3, spread over two values.
  form::clear_all_values();
  std::string v(36, '\x07');
  v += '\x03';
  // The first 30 characters go here and the other 7 into the next value, so the sum has to run on
  // across values: 30 * 7 + 6 * 7 + 3 = 255.
  std::strcpy(all_values()[119], v.substr(0, 30).c_str());  // B-3-1, 412 wide
  std::strcpy(all_values()[120], v.substr(30).c_str());
  ASSERT_EQ(save_report("C:\\S255.LND"), 0);
  EXPECT_EQ(read_file("S255.LND")[127], 0);
  ASSERT_EQ(load_report("C:\\S255.LND"), 1);
  EXPECT_TRUE(form::state().resume_flag);  // the check byte matched
}

TEST_F(ReportLoad, PositionRestoredOnlyForPagesAToJWithGoodCheckByte) {
  // A position is taken up for pages A to J when the check byte matches; a lower-case 'a' does not
  // count. With a good page but a subscreen or field out of range, the report still resumes: page
  // B, subscreen 7 falls back to subscreen 0 and field -1, and page A, field 120 keeps its
  // subscreen but gets field -1.
  struct Case {
    int page, subscreen, field;
    bool good_check;
    bool resumed;
    int want_subscreen, want_field;
  } cases[] = {
      {'A', 0, 10, true, true, 0, 10}, {'J', 0, -1, true, true, 0, -1},
      {'B', 2, 0, true, true, 2, 0},   {'O', 0, 3, true, false, 0, -1},
      {'K', 0, 3, true, false, 0, -1}, {'C', 1, 4, false, false, 0, -1},
      {0, 0, 0, true, false, 0, -1},   {'a', 0, 0, true, false, 0, -1},
      {'B', 7, 3, true, true, 0, -1},  {'A', 0, 120, true, true, 0, -1},
  };
  std::vector<std::string> values(623);
  values[5] = "x";
  for (const Case& c : cases) {
    // Without this a resume flag set by one case would still be set in the next, which may expect
    // none.
    form::state().reset();
    write_file("POS.LND", report_bytes(5, values, c.good_check, c.page, c.subscreen, c.field));
    ASSERT_EQ(load_report("C:\\POS.LND"), 1);
    SCOPED_TRACE(testing::Message()
                 << "page " << c.page << " sub " << c.subscreen << " field " << c.field);
    EXPECT_EQ(form::state().resume_flag, c.resumed);
    if (c.resumed) {
      EXPECT_EQ(form::state().resume_page, c.page);
      EXPECT_EQ(form::state().resume_subscreen, c.want_subscreen);
      EXPECT_EQ(form::state().resume_field, c.want_field);
    }
    EXPECT_STREQ(form::table_values(0)[5], "x");  // values stay either way
  }
}

TEST_F(ReportLoad, BadCheckByteKeepsValuesButNotLastDocuments) {
  std::vector<std::string> values(623);
  values[0] = "kept";
  std::string bytes = report_bytes(5, values, false);
  // The low byte of the first last document. It would load as 9 if the check byte were right; with
  // a wrong one it must stay 0.
  bytes[12] = 9;
  write_file("BAD.LND", bytes);
  ASSERT_EQ(load_report("C:\\BAD.LND"), 1);
  EXPECT_STREQ(form::table_values(0)[0], "kept");
  EXPECT_EQ(form::report_file_state().last_documents[0], 0);
}

TEST_F(ReportLoad, CarriedHeaderBytesSurviveASave) {
  std::vector<std::string> values(623);
  std::string bytes = report_bytes(5, values);
  // Bytes 108 to 126 are carried from load to save. The loop stops before 127, which is the check
  // byte and is worked out again on saving.
  for (int i = 108; i < 127; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
  bytes[40] = 'D';  // the description is not carried
  write_file("CARRY.LND", bytes);
  ASSERT_EQ(load_report("C:\\CARRY.LND"), 1);
  ASSERT_EQ(save_report("C:\\CARRY.LND"), 0);
  std::string saved = read_file("CARRY.LND");
  EXPECT_EQ(saved.substr(108, 19), bytes.substr(108, 19));
  EXPECT_EQ(saved[40], 0);
}

TEST_F(ReportLoad, Version4FileLoadsWithCustomPageEmpty) {
  std::vector<std::string> v4;
  const std::vector<const form::FieldEntry*> fields = all_fields();
  const std::vector<char*> values = all_values();
  for (int i = 0; i < 603; ++i)
    v4.push_back(sample_value(i, fields[static_cast<std::size_t>(i)]->width));
  write_file("OLD4.LND", report_bytes(4, v4));
  fill_values();  // whatever was there before must go
  ASSERT_EQ(load_report("C:\\OLD4.LND"), 1);
  std::vector<std::string> got = current_values();
  for (int i = 0; i < 623; ++i)
    EXPECT_EQ(got[static_cast<std::size_t>(i)], i < 603 ? v4[static_cast<std::size_t>(i)] : "")
        << i;

  // Saving upgrades the file: it is written as version 5, with 20 empty values added for the
  // custom page after the 603 it had.
  ASSERT_EQ(save_report("C:\\OLD4.LND"), 0);
  std::string saved = read_file("OLD4.LND");
  EXPECT_EQ(saved[6], 5);
  std::vector<std::string> v5 = v4;
  v5.resize(623);
  EXPECT_EQ(saved, report_bytes(5, v5, true, 'A', 0, -1));
}

TEST_F(ReportLoad, Version3FileLoadsWithNewFieldsEmpty) {
  const std::vector<const form::FieldEntry*> fields = all_fields();
  const std::vector<char*> values = all_values();
  std::vector<bool> missing(623, false);
  // Two of the missing fields lie inside the table, so later values shift on loading: the file's
  // value 286 belongs to position 287 (J-1-7), and its value 287 to position 289. Leaving out
  // these two and the 277 from position 346 on makes 344 values.
  for (int p : {286, 288}) missing[static_cast<std::size_t>(p)] = true;         // J-1-6, J-1-8
  for (int p = 346; p < 623; ++p) missing[static_cast<std::size_t>(p)] = true;  // O-Q, R, S, T, U
  std::vector<std::string> in_file, expected;
  for (int i = 0; i < 623; ++i) {
    std::string v = missing[static_cast<std::size_t>(i)]
                        ? ""
                        : sample_value(i, fields[static_cast<std::size_t>(i)]->width);
    if (!missing[static_cast<std::size_t>(i)]) in_file.push_back(v);
    expected.push_back(v);
  }
  ASSERT_EQ(in_file.size(), 344u);
  write_file("OLD3.LND", report_bytes(3, in_file));
  fill_values();
  ASSERT_EQ(load_report("C:\\OLD3.LND"), 1);
  EXPECT_EQ(current_values(), expected);
  char code[16];
  form::field_code(form::screen_row('J', 0), 5, code, sizeof code);
  EXPECT_STREQ(code, "J-1-6");
  EXPECT_STREQ(values[286], "");
  // Ties the bare positions used above to the screen tables, so a field added earlier in the table
  // shows up here.
  EXPECT_EQ(fields[286], &form::screen_table[form::screen_row('J', 0)].fields[5]);
  EXPECT_EQ(fields[288], &form::screen_table[form::screen_row('J', 0)].fields[7]);
  EXPECT_EQ(fields[346], &form::screen_table[form::screen_row('O', 0)].fields[0]);
}

TEST_F(ReportLoad, ValuesLongerThanWidthAreCut) {
  std::vector<std::string> values(623);
  // 'k' is 107 and leaves 3, so 200 of them sum to 600, which is 88 in one byte. A loader that
  // summed just the characters it kept would find a mismatch and not resume.
  values[22] = std::string(200, 'k');  // K-1-1
  write_file("LONG.LND", report_bytes(5, values));
  ASSERT_EQ(load_report("C:\\LONG.LND"), 1);
  EXPECT_EQ(std::strlen(all_values()[22]), all_fields()[22]->width);
  EXPECT_TRUE(form::state().resume_flag);  // every byte read counts in the check byte
}

// Damaged files are new reports: values cleared, no message, no exit.
TEST_F(ReportLoad, DamagedFilesAreNewReports) {
  std::vector<std::string> values(623, "z");
  const std::string good = report_bytes(5, values);
  std::string no_marker = good;
  no_marker[128] = 'x';
  std::string wrong_code = good;
  wrong_code[3] = '-';
  std::string code_not_ended = good;
  code_not_ended[4] = '!';
  std::string huge = good.substr(0, 129) + std::string(5000, 'h');  // one value running to the end
  // One complete value of 70000 bytes, more than a 16-bit count can hold, followed by an
  // unfinished second value.
  std::string huge_then_cut = good.substr(0, 129) + std::string(70000, '\x9C') + '\0' + "a";
  struct Case {
    const char* name;
    std::string bytes;
    form::ReadFailure failure;
  } cases[] = {
      {"empty file", "", form::ReadFailure::short_header},
      {"short header", good.substr(0, 100), form::ReadFailure::short_header},
      {"header only", good.substr(0, 128), form::ReadFailure::marker},
      {"no 0x1A", no_marker, form::ReadFailure::marker},
      {"wrong form code", wrong_code, form::ReadFailure::form_code},
      {"form code not terminated", code_not_ended, form::ReadFailure::form_code},
      {"values cut short", good.substr(0, good.size() - 3), form::ReadFailure::cut_short},
      {"last zero missing", good.substr(0, good.size() - 1), form::ReadFailure::cut_short},
      {"one huge value without zero", huge, form::ReadFailure::cut_short},
      {"huge value then too few", huge_then_cut, form::ReadFailure::cut_short},
  };
  for (const Case& c : cases) {
    write_file("DMG.LND", c.bytes);
    // Every round starts with filled values, so the empty ones expected below show that the failed
    // load cleared them.
    fill_values();
    form::state().reset();
    EXPECT_EQ(load_report("C:\\DMG.LND"), 0) << c.name;
    EXPECT_EQ(form::report_file_state().read_failure, c.failure) << c.name;
    EXPECT_EQ(current_values(), std::vector<std::string>(623)) << c.name;
    EXPECT_FALSE(form::state().resume_flag) << c.name;
    // The header left in memory must be that of a new report, with form code and version 5, even
    // where the file's own form code was wrong.
    const form::ReportHeader& h = form::report_file_state().loaded_header;
    EXPECT_TRUE(h.has_form_code()) << c.name;
    EXPECT_EQ(h.version(), 5) << c.name;
    EXPECT_EQ(read_file("DMG.LND"), c.bytes) << c.name;  // the old file stays until the next save
  }
  // Row 23 is where the conversion message would appear; damaged files must leave it blank.
  EXPECT_EQ(text_at(23, 0, 40), std::string(40, ' '));
}

TEST_F(ReportLoad, MissingFileIsNewReportWithZeroCarriedFields) {
  fill_values();
  EXPECT_EQ(load_report("C:\\NONE.LND"), 0);
  EXPECT_EQ(current_values(), std::vector<std::string>(623));
  const form::ReportHeader& h = form::report_file_state().loaded_header;
  for (std::size_t i = 108; i < 127; ++i) EXPECT_EQ(h.bytes[i], 0) << i;
}

TEST_F(ReportLoad, RejectedHeaderKeepsItsCarriedBytes) {
  std::string bytes = report_bytes(5, std::vector<std::string>(623));
  bytes[108] = 'Q';
  // Overwrites the 0x1A marker, so the file is refused after its header has been read. Byte 108
  // must still be kept, unlike for a missing file, where the carried bytes are zero.
  bytes[128] = 0;  // no marker
  write_file("REJ.LND", bytes);
  EXPECT_EQ(load_report("C:\\REJ.LND"), 0);
  EXPECT_EQ(form::report_file_state().loaded_header.bytes[108], 'Q');
}

TEST_F(ReportLoad, UnconvertibleVersionsEndWithConversionMessage) {
  // Both sides of the accepted range 3 to 5. The files are otherwise complete, so the version
  // alone ends the program, with code 1 and a message that fills exactly 40 columns.
  for (int version : {0, 1, 2, 6, 200}) {
    write_file("OLD.LND", report_bytes(version, std::vector<std::string>(623)));
    app::ProgramExit e = expect_exit([] { load_report("C:\\OLD.LND"); });
    EXPECT_EQ(e.code, 1) << version;
    EXPECT_EQ(text_at(23, 0, 40), "First Run Maint to Convert Old LND File.") << version;
  }
}

TEST_F(ReportLoad, DamagedConvertibleVersionIsNewReport) {
  // A version 4 file cut short is damaged, not a version that needs converting.
  std::string bytes = report_bytes(4, std::vector<std::string>(603, "q"));
  // Each value takes 2 bytes, so cutting 10 leaves 598 of the 603. This must return 0 and not end
  // the program as an unsupported version does.
  write_file("CUT4.LND", bytes.substr(0, bytes.size() - 10));
  EXPECT_EQ(load_report("C:\\CUT4.LND"), 0);
}

TEST_F(ReportLoad, ReadingStopsAtWidthAndWorkBuffer) {
  // Bytes after the 1000th of a value never reach the work buffer's neighbours.
  std::vector<std::string> values(623);
  values[119] = std::string(3000, 'w');  // B-3-1, 412 wide
  write_file("WB.LND", report_bytes(5, values));
  // read_report_file returns 0 on success, whereas load_report returns 1. The value is longer than
  // both the work buffer and its field, and what is kept is the field's 412 characters.
  ASSERT_EQ(form::read_report_file("C:\\WB.LND"), 0);
  EXPECT_EQ(std::string(all_values()[119]), std::string(412, 'w'));
}

}  // namespace
}  // namespace report_test
