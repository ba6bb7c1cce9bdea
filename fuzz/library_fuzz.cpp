// libFuzzer target for the library file reader: any bytes as a library file.  Reading stays
// within the bytes and the limits (512 documents, ten lines, 999 characters a line); replacing
// or appending a document changes only that document; renumbering and sorting give valid files
// that hold the same documents with text, and read back as they were written.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "library/document_file.h"
#include "library/library_rewrite.h"

namespace {

using library::DocLines;
using library::DocumentFile;

void check(bool condition) {
  if (!condition) __builtin_trap();
}

std::vector<DocLines> all_documents(const DocumentFile& file) {
  std::vector<DocLines> docs;
  check(file.count() >= 0 && file.count() <= library::kMaxDocuments);
  for (int n = 1; n <= file.count(); ++n) {
    check(file.start_of(n) <= file.end_of(n) && file.end_of(n) <= file.bytes().size());
    DocLines lines = file.lines_of(n);
    check(lines.size() <= static_cast<std::size_t>(library::kMaxDocLines));
    for (const std::string& l : lines) {
      check(l.size() <= library::kMaxDocLineLength);
      check(l.find('\0') == std::string::npos && l.find('\x1A') == std::string::npos);
    }
    docs.push_back(std::move(lines));
  }
  return docs;
}

std::vector<DocLines> with_text(const std::vector<DocLines>& docs) {
  std::vector<DocLines> kept;
  for (const DocLines& d : docs)
    if (library::has_text(d)) kept.push_back(d);
  return kept;
}

DocumentFile reread(const library::Bytes& bytes) { return DocumentFile::from_bytes(bytes); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const DocumentFile file = DocumentFile::from_bytes(library::Bytes(data + 1, data + size));
  const std::vector<DocLines> docs = all_documents(file);
  if (!file.ok()) return 0;

  // A new document of lines taken from the input.
  const DocLines fresh = {"fuzz", std::string(pick % 7, 'x'), ""};
  DocumentFile changed = file;
  const int n = file.count() > 0 ? 1 + pick % file.count() : 0;
  if ((pick & 0x80) != 0 && n > 0) {
    check(changed.replace(n, fresh));
    const std::vector<DocLines> after = all_documents(reread(changed.bytes()));
    check(after.size() == docs.size());
    for (std::size_t i = 0; i < docs.size(); ++i)
      check(after[i] == (static_cast<int>(i) == n - 1 ? fresh : docs[i]));
  } else if (changed.append(fresh)) {
    const std::vector<DocLines> after = all_documents(reread(changed.bytes()));
    check(static_cast<int>(after.size()) == file.count() + 1 && after.back() == fresh);
  } else {
    check(file.count() == library::kMaxDocuments);
  }

  // Renumbered: the documents with text, in their order; sorted: the same ones.
  const library::FileBuilder renumbered = library::renumbered(file);
  const std::vector<DocLines> kept = with_text(docs);
  check(all_documents(reread(renumbered.bytes())) == kept);
  const library::FileBuilder sorted = library::sorted(file, pick);
  std::vector<DocLines> sorted_docs = all_documents(reread(sorted.bytes()));
  check(sorted.count() == static_cast<int>(kept.size()));
  std::vector<DocLines> a = kept;
  std::sort(a.begin(), a.end());
  std::sort(sorted_docs.begin(), sorted_docs.end());
  check(a == sorted_docs);
  return 0;
}
