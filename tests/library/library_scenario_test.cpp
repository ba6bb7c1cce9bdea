// Libraries built the way an appraiser builds them, through the document command typed into a
// field and the browser's keys, then read back by a reader of the file format written here apart
// from the module's own: stores, replaces that grow and shrink, blanks, an empty document
// appended, renumbering and sorting (equal texts included), and scraps stored and replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "library_fixture.h"

namespace library_test {
namespace {

constexpr std::size_t kHeader = 4;
constexpr unsigned kVersion = 511;
constexpr unsigned kMostDocuments = 512;
constexpr std::size_t kMostLines = 10;
constexpr char kEnd = '\x1A';

unsigned word(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// The documents of a library file, or nothing when the bytes are not one: the version word 511,
// the count word (at most 512), then exactly that many documents, each of at most ten texts
// ended by a zero byte and then one byte 0x1A, and nothing after the last.
std::optional<std::vector<Doc>> reference_read(const std::string& b) {
  if (b.size() < kHeader || word(b, 0) != kVersion || word(b, 2) > kMostDocuments)
    return std::nullopt;
  std::vector<Doc> docs;
  std::size_t at = kHeader;
  for (unsigned n = 0; n < word(b, 2); ++n) {
    Doc doc;
    for (;;) {
      if (at >= b.size()) return std::nullopt;
      if (b[at] == kEnd) {
        ++at;
        break;
      }
      const std::size_t zero = b.find('\0', at);
      if (zero == std::string::npos || doc.size() == kMostLines || b.find(kEnd, at) < zero)
        return std::nullopt;
      doc.push_back(b.substr(at, zero - at));
      at = zero + 1;
    }
    docs.push_back(doc);
  }
  if (at != b.size()) return std::nullopt;
  return docs;
}

const Doc kBlank = {"", "", "", ""};

class LibraryScenario : public LibraryFixture {
 protected:
  // The field holds `text`, stored with F6 F6 F6 as a new document.
  void store(const char* text) {
    set_value("A-1-3", text);
    keys_in("A-1-3", {key::kF6, key::kF6, key::kF6});
  }
  // The field holds `text`, stored with F6 F6 and a number as that document.
  void store_as(const char* text, KeyCode number) {
    set_value("A-1-3", text);
    keys_in("A-1-3", {key::kF6, key::kF6, number, key::kReturn});
  }
  // F6 and RETURN with no number open the browser; these keys, then Esc.
  void in_browser(std::vector<KeyCode> keys) {
    set_value("A-1-3", "");
    keys.insert(keys.begin(), {key::kF6, key::kReturn});
    keys.push_back(key::kEsc);
    keys_in("A-1-3", keys);
  }
  void expect_library(const std::string& name, const std::vector<Doc>& docs) {
    const std::string bytes = file(name);
    EXPECT_EQ(reference_read(bytes), docs) << name;
    EXPECT_EQ(bytes, library_bytes(docs)) << name;
  }
};

TEST(ReferenceReader, TakesOnlyWholeLibraryFiles) {
  EXPECT_EQ(reference_read(library_bytes({{"a", ""}, {}})), (std::vector<Doc>{{"a", ""}, {}}));
  EXPECT_FALSE(reference_read(library_bytes({{"a"}}) + "x"));   // bytes after the last
  EXPECT_FALSE(reference_read(library_bytes({{"a"}}, 2)));      // a document missing
  EXPECT_FALSE(reference_read(library_bytes({Doc(11, "l")})));  // eleven lines
  EXPECT_FALSE(
      reference_read(std::string("\xFF\x01\x01\x00"
                                 "ab\x1A",
                                 7)));  // no zero
}

TEST_F(LibraryScenario, StoresReplacesBlanksRenumberingAndSortingGiveTheFileAsTold) {
  for (const char* text :
       {"beta road", "Alpha lane", "to be blanked", "alpha LANE", "Beta road", "acreage"})
    store(text);
  expect_library("A-1-3.LND", {{"beta road"},
                               {"Alpha lane"},
                               {"to be blanked"},
                               {"alpha LANE"},
                               {"Beta road"},
                               {"acreage"}});

  store_as("beta road east", '1');        // the first grows: every document after it moves
  store_as("gone", '3');                  // one in the middle shrinks
  store_as("acreage with a creek", '6');  // the last grows
  expect_library("A-1-3.LND", {{"beta road east"},
                               {"Alpha lane"},
                               {"gone"},
                               {"alpha LANE"},
                               {"Beta road"},
                               {"acreage with a creek"}});

  in_browser({'3', key::kDel, '0', key::kDel});  // blank 3; 0 appends an empty document
  expect_library("A-1-3.LND", {{"beta road east"},
                               {"Alpha lane"},
                               kBlank,
                               {"alpha LANE"},
                               {"Beta road"},
                               {"acreage with a creek"},
                               kBlank});

  in_browser({'R', 'Y'});
  expect_library("A-1-3.LND", {{"beta road east"},
                               {"Alpha lane"},
                               {"alpha LANE"},
                               {"Beta road"},
                               {"acreage with a creek"}});

  // The first pass orders the keys A, A, A, B, B as [Alpha, alpha, acreage, Beta, beta]; the
  // second moves acreage to the front by one exchange with Alpha, and Alpha, whose text
  // equals the one after it, ends behind it.
  in_browser({'A', 'Y'});
  expect_library("A-1-3.LND", {{"acreage with a creek"},
                               {"alpha LANE"},
                               {"Alpha lane"},
                               {"Beta road"},
                               {"beta road east"}});
  EXPECT_FALSE(exists("A-1-3.LN$"));
}

TEST_F(LibraryScenario, ScrapsAreStoredAfterTheirMarksAndReplacedByNumber) {
  set_value("A-1-3", "12 Main Street");
  const KeyCode r = key::kRight, mark = key::alt_fn(6);
  keys_in("A-1-3", {r, r, r, mark, r, r, r, mark, key::kReturn});
  keys_in("A-1-3", {mark, r, mark, key::kReturn});
  expect_library("SCRAP.LND", {{"Main"}, {"12"}});
  // Shift-F6 F6 F6 asks for a new scrap, marked after it.
  keys_in("A-1-3", {key::shift_fn(6), key::kF6, key::kF6, r, r, r, r, r, r, r, r, mark, r, r, r, r,
                    r, mark, key::kReturn});
  expect_library("SCRAP.LND", {{"Main"}, {"12"}, {"Street"}});
  // A number typed after the marks replaces that scrap: the first grows in place, and so does
  // the second, in the middle.
  keys_in("A-1-3", {mark, r, r, r, r, mark, '1', key::kReturn});
  keys_in("A-1-3", {mark, r, r, r, r, r, r, r, mark, '2', key::kReturn});
  expect_library("SCRAP.LND", {{"12 Ma"}, {"12 Main "}, {"Street"}});
  EXPECT_EQ(value("A-1-3"), "12 Main Street");
}

}  // namespace
}  // namespace library_test
