// The library file: its bytes as written, documents replaced in the middle and at the end,
// the limits of ten lines and 512 documents, another version, and damaged files read safely.
#include "library/document_file.h"

#include <gtest/gtest.h>

#include "library_fixture.h"

namespace library_test {
namespace {

using library::DocLines;

// Exercises reading and writing of library files by comparing whole files with bytes built by
// library_bytes, so a wrong count, a lost end byte or leftover data shows up as a mismatch. Most
// tests write a file, call the path functions (write_doc, read_doc, count_docs) and look at the
// bytes again; the damaged inputs go straight to the in-memory parser, and move_data is tried on a
// plain buffer. Document numbers start at 1, while write_doc answers with an index from 0.
class DocumentFile : public LibraryFixture {
 protected:
  // dos() is static and only joins strings, so the path can be set before SetUp has made the
  // library directory.
  const std::string path = dos("A-1-3.LND");
};

TEST_F(DocumentFile, AppendingToAMissingFileMakesItWithTheFirstDocument) {
  EXPECT_EQ(library::write_doc(path.c_str(), {"12 Main St"}, 0), 0);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"12 Main St"}}));
  // Number 7 is past the single document, so the write appends just as 0 does and answers index 1,
  // which is document 2. The empty second line must survive as a lone zero byte.
  EXPECT_EQ(library::write_doc(path.c_str(), {"Oak Lane", ""}, 7), 1);  // past the count
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"12 Main St"}, {"Oak Lane", ""}}));
  EXPECT_EQ(library::count_docs(path.c_str()), 2);
  EXPECT_EQ(library::read_doc(path.c_str(), 2), (DocLines{"Oak Lane", ""}));
  // The temporary file must be gone once the write has succeeded.
  EXPECT_FALSE(exists("A-1-3.LN$"));
}

// n counts from 1, and an empty `with` stands for a document without lines, stored as its end byte
// alone.
struct ReplaceCase {
  const char* name;
  int n;
  Doc with;
};

class Replace : public DocumentFile, public ::testing::WithParamInterface<ReplaceCase> {};

// Replacing one document leaves the others as they were, whether it grows or shrinks.
TEST_P(Replace, LeavesTheOtherDocumentsAsTheyWere) {
  const std::vector<Doc> before = {{"first", "one"}, {"second"}, {"third", "x", "y"}};
  write_file("A-1-3.LND", library_bytes(before));
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(library::write_doc(path.c_str(), c.with, c.n), c.n - 1);
  std::vector<Doc> after = before;
  after[static_cast<std::size_t>(c.n - 1)] = c.with;
  EXPECT_EQ(file("A-1-3.LND"), library_bytes(after));
}

// MiddleShrinks leaves only 0x1A for document 2; that byte has to stay, or the third document
// would be read as number 2.
INSTANTIATE_TEST_SUITE_P(
    Documents, Replace,
    ::testing::Values(ReplaceCase{"MiddleGrows", 2, {"a much longer second document", "two"}},
                      ReplaceCase{"MiddleShrinks", 2, {}},
                      ReplaceCase{"LastGrows", 3, {"third and more", "x", "y", "z"}},
                      ReplaceCase{"LastShrinks", 3, {"3"}}, ReplaceCase{"FirstShrinks", 1, {"f"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes no document holds are dropped and documents the count names but the file ends before
// get their end bytes, so that the new document is the one read back under its number.
TEST_F(DocumentFile, ADocumentAppendedToADamagedFileReadsBackAsWritten) {
  write_file("A-1-3.LND", library_bytes({{"a"}}) + "garbage");
  EXPECT_EQ(library::write_doc(path.c_str(), {"new"}, 0), 1);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"a"}, {"new"}}));
  // The count says 3 but one document is present. Two bare end bytes fill numbers 2 and 3, so the
  // new text lands at index 3 and reads back as document 4.
  write_file("A-1-3.LND", library_bytes({{"a"}}, 3));
  EXPECT_EQ(library::write_doc(path.c_str(), {"new"}, 0), 3);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"a"}, {}, {}, {"new"}}));
  EXPECT_EQ(library::read_doc(path.c_str(), 4), (DocLines{"new"}));
}

TEST_F(DocumentFile, OnlyTenLinesOfADocumentAreWritten) {
  Doc twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("line " + std::to_string(i));
  ASSERT_EQ(library::write_doc(path.c_str(), twelve, 0), 0);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({Doc(twelve.begin(), twelve.begin() + 10)}));
}

TEST_F(DocumentFile, AFullLibraryRefusesAnotherDocumentButStillTakesAReplacement) {
  write_file("A-1-3.LND", library_bytes(std::vector<Doc>(512, Doc{"x"})));
  const std::string before = file("A-1-3.LND");
  EXPECT_EQ(library::write_doc(path.c_str(), {"one more"}, 0), library::kWriteFailed);
  EXPECT_EQ(file("A-1-3.LND"), before);
  // A replacement leaves the count at 512, so the limit does not apply; document 512 answers index
  // 511.
  EXPECT_EQ(library::write_doc(path.c_str(), {"y"}, 512), 511);
  EXPECT_EQ(library::read_doc(path.c_str(), 512), (DocLines{"y"}));
}

TEST_F(DocumentFile, AnotherVersionIsToldAndLeftAlone) {
  std::string bytes = library_bytes({{"old"}});
  // The first two bytes are the version, low byte first: 0x1FF (511) becomes 0x1FE (510).
  bytes[0] = '\xFE';
  write_file("A-1-3.LND", bytes);
  // Two keys are scripted but only one may be used: count_docs and read_doc together show the
  // message once.
  script.add({'x', 'x'});
  EXPECT_EQ(library::count_docs(path.c_str()), 0);
  EXPECT_FALSE(library::read_doc(path.c_str(), 1));
  ASSERT_EQ(script.seen.size(), 1u);  // the message waited for a key
  EXPECT_EQ(script.seen[0].row24.substr(0, 36), "Error...Bad Document Version Number.");
  EXPECT_EQ(library::write_doc(path.c_str(), {"new"}, 0), library::kWriteFailed);
  EXPECT_EQ(file("A-1-3.LND"), bytes);
}

TEST_F(DocumentFile, DocumentsPastTheCountAreNotThere) {
  write_file("A-1-3.LND", library_bytes({{"a"}, {"b"}, {"c"}}));
  EXPECT_TRUE(library::read_doc(path.c_str(), 3));
  EXPECT_FALSE(library::read_doc(path.c_str(), 4));
  // Zero means append only when writing; for reading it names no document.
  EXPECT_FALSE(library::read_doc(path.c_str(), 0));
  EXPECT_FALSE(library::read_doc(dos("NONE.LND").c_str(), 1));
  EXPECT_EQ(library::count_docs(dos("NONE.LND").c_str()), 0);
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  int count;
  std::vector<Doc> docs;  // what documents 1 .. count read as
};

class Damaged : public DocumentFile, public ::testing::WithParamInterface<DamagedCase> {};

// Whatever the file holds, reading stays inside it and gives what the bytes say.
TEST_P(Damaged, IsReadWithinItsBytes) {
  const DamagedCase& c = GetParam();
  // Parsing from memory needs no file, so each case controls the exact bytes, even an empty input.
  const library::DocumentFile f =
      library::DocumentFile::from_bytes(library::Bytes(c.bytes.begin(), c.bytes.end()));
  ASSERT_EQ(f.count(), c.count);
  for (int n = 1; n <= c.count; ++n)
    EXPECT_EQ(f.lines_of(n), c.docs[static_cast<std::size_t>(n - 1)]) << n;
  EXPECT_TRUE(f.lines_of(c.count + 1).empty());
}

const std::string kLong(1500, 'w');

// A stated count of 60000 is cut to 512: document 1 keeps its line and the other 511 read as
// empty.
std::vector<Doc> one_then_empty() {
  std::vector<Doc> docs(512);
  docs[0] = {"a"};
  return docs;
}

// The literals holding zero bytes pass their length, since a plain C string would stop at the
// first zero. They are split after \x00 and \x1A because a hex escape would otherwise swallow the
// letters that follow. In LineCutByTheEndByte "cd" has no zero byte before 0x1A, so it is dropped
// and "ef" still reads as document 2. Past ten lines the rest is skipped up to the end byte, which
// keeps "next" in its place.
INSTANTIATE_TEST_SUITE_P(
    Files, Damaged,
    ::testing::Values(
        DamagedCase{"Empty", "", 0, {}},
        DamagedCase{"ShortHeader", std::string("\xFF\x01\x01", 3), 0, {}},
        DamagedCase{"CountPastTheDocuments", library_bytes({{"a"}}, 3), 3, {{"a"}, {}, {}}},
        DamagedCase{"CountBeyondTheLimit", library_bytes({{"a"}}, 60000), 512, one_then_empty()},
        DamagedCase{"NoEndByte",
                    std::string("\xFF\x01\x02\x00"
                                "ab\0cd",
                                9),
                    2,
                    {{"ab"}, {}}},
        DamagedCase{"LineCutByTheEndByte",
                    std::string("\xFF\x01\x02\x00"
                                "ab\0cd\x1A"
                                "ef\0\x1A",
                                14),
                    2,
                    {{"ab"}, {"ef"}}},
        DamagedCase{"MoreThanTenLines",
                    library_bytes({Doc(12, "l"), {"next"}}),
                    2,
                    {Doc(10, "l"), {"next"}}},
        DamagedCase{
            "ALineLongerThanAnyText", library_bytes({{kLong}}), 1, {{std::string(999, 'w')}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveData, MovesTheTailEitherWay) {
  library::Bytes data = {1, 2, 3, 4, 5, 6};
  // The bytes from offset 4 on (5, 6) move up by two, and the buffer grows from 6 to 8. What the
  // gap at 4 and 5 holds is not checked.
  library::move_data(data, 4, 2);
  EXPECT_EQ(data.size(), 8u);
  EXPECT_EQ(data[6], 5);
  EXPECT_EQ(data[7], 6);
  // The same two bytes, now at offset 6, move down to 3, over the 4 and the gap, and the size
  // falls to 5.
  library::move_data(data, 6, -3);
  EXPECT_EQ(data, (library::Bytes{1, 2, 3, 5, 6}));
}

}  // namespace
}  // namespace library_test
