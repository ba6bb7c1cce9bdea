// Single line records: the bytes written for a line, and how damaged records
// are refused without reading past them.
#include "addendum/addendum_records.h"

#include <gtest/gtest.h>

#include "addendum_fixture.h"
#include "support/module_fixture.h"

namespace addendum_test {
namespace {

using addendum::LineRecord;
using addendum::RecordRead;

// The count is passed in because records hold zero bytes (high bytes of links, the NUL, unset
// flags), and a string built from a plain C string would end at the first of them.
std::string bytes_of(const std::uint8_t* p, std::size_t n) {
  return std::string(reinterpret_cast<const char*>(p), n);
}

// The length byte counts what follows it but not itself: 4 bytes of links, the text, its NUL,
// flags and reserved. For "abc" that is 4 + 3 + 1 + 1 + 1 = 10 (0x0A), so 11 bytes are written,
// with each link low byte first.
TEST(LineRecords, LineIsWrittenAsLengthLinksTextFlagsReserved) {
  addendum::AddendumLine l{};
  l.prev = 5;
  l.next = -1;
  std::strcpy(l.text, "abc");
  l.flags = LINE_PARA_END | LINE_STAR;
  l.reserved = 0x42;
  std::uint8_t out[addendum::kMaxRecordBytes];
  std::size_t n = addendum::encode_record(l, out);
  // The literal is split before "abc" because a hex escape takes in every hex digit after it, and
  // a, b and c are hex digits.
  EXPECT_EQ(bytes_of(out, n), std::string("\x0A\x05\x00\xFF\xFF"
                                          "abc\x00\x21\x42",
                                          11));
  // The buffer still holds the first record; only the 8 bytes counted by n are compared, so its
  // leftovers do not matter.
  n = addendum::encode_empty_marker(LINE_DEFAULT, 0, out);
  EXPECT_EQ(bytes_of(out, n), std::string("\x07\xFF\xFF\xFF\xFF\x00\x08\x00", 8));
}

TEST(LineRecords, TextBeyondTheLineWidthIsNotWritten) {
  addendum::AddendumLine l{};
  l.prev = l.next = -1;
  std::memset(l.text, 'x', sizeof l.text);  // no NUL at all
  std::uint8_t out[addendum::kMaxRecordBytes];
  std::size_t n = addendum::encode_record(l, out);
  EXPECT_EQ(n, 1 + addendum::kMaxRecordLength);
  EXPECT_EQ(out[0], addendum::kMaxRecordLength);
}

struct RecordCase {
  const char* name;
  std::string bytes;
  RecordRead first;    // result of the first read
  std::string text;    // its text when it was a record
  std::uint8_t flags;  // its flags when it was a record
  RecordRead second;   // result of a second read
};

class ReadRecord : public test_support::ModuleParamFixture<RecordCase> {};

// Placed behind a damaged record to show where the reader stopped: it comes back whole only if
// exactly the refused bytes were consumed.
const std::string kNext = record(-1, -1, "next");

// A refused record is passed over by its length byte: 0 skips that byte alone, 0xFF skips all 255
// bytes of z. The smallest sound length is 7 (links, NUL, flags, reserved), so 6 is refused. In
// TextWithoutItsNul, length 9 leaves 9 - 4 - 2 = 3 bytes for the text and its NUL, all taken by
// "abc"; the zeros behind it are flags and reserved. Of 0xC5 only bit 0x01 survives. Bytes that
// run out inside a record give kEnd, not kRefused.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ReadRecord,
    ::testing::Values(
        RecordCase{"Sound", record(3, 4, "text", LINE_PARA_END) + kNext, RecordRead::kRecord,
                   "text", LINE_PARA_END, RecordRead::kRecord},
        RecordCase{"UnknownFlagBitsDropped", record(-1, -1, "t", 0xC5), RecordRead::kRecord, "t",
                   LINE_PARA_END, RecordRead::kEnd},
        RecordCase{"LongestText", record(-1, -1, std::string(78, 'w')), RecordRead::kRecord,
                   std::string(78, 'w'), 0, RecordRead::kEnd},
        RecordCase{"TextTooLongForALine", record(-1, -1, std::string(79, 'w')) + kNext,
                   RecordRead::kRefused, "", 0, RecordRead::kRecord},
        RecordCase{"LengthBelowTheLinks", std::string("\x06\xFF\xFF\xFF\xFF\x00\x00", 7) + kNext,
                   RecordRead::kRefused, "", 0, RecordRead::kRecord},
        RecordCase{"LengthZero", std::string(1, '\0') + kNext, RecordRead::kRefused, "", 0,
                   RecordRead::kRecord},
        RecordCase{"LengthByteFarTooLarge", std::string(1, '\xFF') + std::string(255, 'z') + kNext,
                   RecordRead::kRefused, "", 0, RecordRead::kRecord},
        RecordCase{"TextWithoutItsNul",
                   std::string("\x09\xFF\xFF\xFF\xFF"
                               "abc\x00\x00",
                               10) +
                       kNext,
                   RecordRead::kRefused, "", 0, RecordRead::kRecord},
        RecordCase{"CutShort", record(-1, -1, "cut here").substr(0, 6), RecordRead::kEnd, "", 0,
                   RecordRead::kEnd},
        RecordCase{"NoBytes", "", RecordRead::kEnd, "", 0, RecordRead::kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ReadRecord, ReadsWholeRecordsOnly) {
  const RecordCase& c = GetParam();
  addendum::MemorySource source(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                                c.bytes.size());
  LineRecord r;
  // A mismatch ends the test here, since the second read depends on where the first one left the
  // source.
  ASSERT_EQ(addendum::read_record(source, &r), c.first);
  if (c.first == RecordRead::kRecord) {
    EXPECT_EQ(std::string(r.text), c.text);
    EXPECT_EQ(r.flags, c.flags);
  }
  LineRecord second;
  EXPECT_EQ(addendum::read_record(source, &second), c.second);
  if (c.second == RecordRead::kRecord) {
    EXPECT_STREQ(second.text, "next");
  }
}

TEST(LineRecords, MarkerIsEmptyTextWithBothLinksUnset) {
  LineRecord r;
  EXPECT_TRUE(r.is_empty_marker());
  r.next = 3;
  EXPECT_FALSE(r.is_empty_marker());
  // The link is unset again so that the text alone decides the next check.
  r.next = -1;
  r.text[0] = 'a';
  EXPECT_FALSE(r.is_empty_marker());
}

}  // namespace
}  // namespace addendum_test
