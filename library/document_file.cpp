// Library files in memory: reading one whole, finding its documents and their lines, replacing
// and appending documents, and the document bytes.
#include "library/document_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos_files.h"

namespace library {

namespace {

// The file is read in pieces of this size, so only the bytes actually in it are kept in memory.
constexpr std::size_t kReadChunk = 4096;

// Low byte first: the bytes FF 01 give 511. Both bytes must exist, which from_bytes ensures by
// checking the size before it reads the header.
std::uint16_t word_at(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void put_word(Bytes& b, std::size_t at, int value) {
  b[at] = static_cast<unsigned char>(value & 0xFF);
  b[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// Reads at most kMaxLibraryFileSize bytes of an open file; true when it held no more.
bool read_all(int handle, Bytes& out) {
  unsigned char chunk[kReadChunk];
  for (;;) {
    const std::size_t room = kMaxLibraryFileSize - out.size();
    // With the limit reached, one more byte is asked for only to learn whether the file goes on;
    // it is not kept. If a byte comes, the answer is false and load marks the file oversized.
    if (room == 0) return platform::dos_read(handle, chunk, 1) <= 0;
    const long got = platform::dos_read(handle, chunk, std::min(room, sizeof chunk));
    if (got <= 0) return true;
    out.insert(out.end(), chunk, chunk + got);
  }
}

}  // namespace

DocumentFile DocumentFile::load(const char* path) {
  DocumentFile file;
  const int handle = path != nullptr ? platform::dos_open(path, platform::kOpenRead) : -1;
  if (handle < 0) {
    const int error = platform::dos_last_error();
    // Not there: also a file on a drive that is not there.
    const bool missing = error == platform::kDosErrFileNotFound ||
                         error == platform::kDosErrPathNotFound || path == nullptr ||
                         !platform::dos_exists(path);
    // A null path counts as missing too. The status decides what write_doc does next: a missing
    // file is started anew, while one that failed to open ends the program.
    file.status_ = missing ? FileStatus::kMissing : FileStatus::kOpenFailed;
    file.open_error_ = error;
    return file;
  }
  Bytes bytes;
  const bool whole = read_all(handle, bytes);
  platform::dos_close(handle);
  file = from_bytes(std::move(bytes));
  // Set only now, because the assignment from from_bytes replaces the whole object and would reset
  // the flag.
  file.oversized_ = !whole;
  return file;
}

// The size is checked before the version, since the header words cannot be read from fewer than
// four bytes. On either failure the count stays 0, so no document number is accepted afterwards.
DocumentFile DocumentFile::from_bytes(Bytes bytes) {
  DocumentFile file;
  file.bytes_ = std::move(bytes);
  if (file.bytes_.size() < kDocHeaderSize) {
    file.status_ = FileStatus::kShort;
    return file;
  }
  if (word_at(file.bytes_, 0) != kDocVersion) {
    file.status_ = FileStatus::kBadVersion;
    return file;
  }
  file.status_ = FileStatus::kOk;
  // A count word of 600 is taken as 512, which also bounds the index built next.
  file.count_ = std::min<int>(word_at(file.bytes_, 2), kMaxDocuments);
  file.index_documents();
  return file;
}

DocumentFile DocumentFile::empty() {
  Bytes header(kDocHeaderSize, 0);
  put_word(header, 0, kDocVersion);
  return from_bytes(std::move(header));
}

// Document n starts after the (n - 1)th end byte that follows the header.
void DocumentFile::index_documents() {
  // Every start is preset to the end of the data, so a document the file does not reach is empty.
  // With count 3 and only "A", zero and the end byte after the header, the starts are 4, 7 and 7,
  // and the size is 7.
  starts_.assign(static_cast<std::size_t>(count_), bytes_.size());
  if (count_ == 0) return;
  starts_[0] = kDocHeaderSize;
  std::size_t at = kDocHeaderSize;
  for (int n = 1; n < count_; ++n) {
    const auto end = std::find(bytes_.begin() + static_cast<long>(at), bytes_.end(), kDocEnd);
    if (end == bytes_.end()) break;
    at = static_cast<std::size_t>(end - bytes_.begin()) + 1;
    starts_[static_cast<std::size_t>(n)] = at;
  }
}

// A number out of range gives the end of the data, so end_of searches nothing and the document has
// no bytes.
std::size_t DocumentFile::start_of(int n) const {
  return n >= 1 && n <= count_ ? starts_[static_cast<std::size_t>(n - 1)] : bytes_.size();
}

std::size_t DocumentFile::end_of(int n) const {
  const std::size_t start = start_of(n);
  const auto end = std::find(bytes_.begin() + static_cast<long>(start), bytes_.end(), kDocEnd);
  return end == bytes_.end() ? bytes_.size() : static_cast<std::size_t>(end - bytes_.begin()) + 1;
}

DocLines DocumentFile::lines_of(int n) const {
  DocLines lines;
  if (n < 1 || n > count_) return lines;
  const unsigned char* p = bytes_.data() + start_of(n);
  const unsigned char* end = bytes_.data() + bytes_.size();
  while (static_cast<int>(lines.size()) < kMaxDocLines) {
    const unsigned char* stop = p;
    while (stop < end && *stop != 0 && *stop != kDocEnd) ++stop;
    // Text with no zero before the end byte is not a line: "AB", zero, "CD", end byte gives just
    // "AB".
    if (stop == end || *stop == kDocEnd) break;
    const std::size_t length = std::min(static_cast<std::size_t>(stop - p), kMaxDocLineLength);
    lines.emplace_back(reinterpret_cast<const char*>(p), length);
    // Steps past the whole stored line, even when only its first 999 bytes were kept.
    p = stop + 1;
  }
  return lines;
}

// The bytes must already hold the new document, because the index is rebuilt from them here.
void DocumentFile::set_count(int count) {
  count_ = count;
  put_word(bytes_, 2, count);
  index_documents();
}

// A damaged file is first made to hold its documents and nothing else: bytes after the last
// document are dropped, and documents the count names but the file ends before get their end
// bytes, so that a document written now reads back as written.  A sound file is left as it is.
void DocumentFile::close_documents() {
  const std::size_t end = count_ > 0 ? end_of(count_) : kDocHeaderSize;
  bytes_.resize(end);
  // With count 3 and one end byte present, two more are added, making documents 2 and 3 empty or
  // closing one that was cut off.
  auto ends = std::count(bytes_.begin() + kDocHeaderSize, bytes_.end(), kDocEnd);
  for (; ends < count_; ++ends) bytes_.push_back(kDocEnd);
  index_documents();
}

bool DocumentFile::replace(int n, const DocLines& lines) {
  if (!ok() || oversized_ || n < 1 || n > count_) return false;
  close_documents();
  const Bytes doc = encode_document(lines);
  const std::size_t start = start_of(n), old_end = end_of(n);
  // Both offsets are taken after close_documents, which may change them. Replacing a 3-byte
  // document by a 5-byte one gives a shift of 2; a shorter one gives a negative shift and cannot
  // exceed the size limit.
  const long shift = static_cast<long>(doc.size()) - static_cast<long>(old_end - start);
  if (bytes_.size() + static_cast<std::size_t>(std::max(shift, 0L)) > kMaxLibraryFileSize)
    return false;
  move_data(bytes_, old_end, shift);
  std::copy(doc.begin(), doc.end(), bytes_.begin() + static_cast<long>(start));
  // Later documents have moved by the shift, so their old starts no longer hold.
  index_documents();
  return true;
}

bool DocumentFile::append(const DocLines& lines) {
  if (!ok() || oversized_ || count_ >= kMaxDocuments) return false;
  // Makes sure the data ends right after the last document, so the bytes added below become
  // document count + 1.
  close_documents();
  const Bytes doc = encode_document(lines);
  if (bytes_.size() + doc.size() > kMaxLibraryFileSize) return false;
  bytes_.insert(bytes_.end(), doc.begin(), doc.end());
  set_count(count_ + 1);
  return true;
}

FileBuilder::FileBuilder() : bytes_(DocumentFile::empty().bytes()) {}

void FileBuilder::add(const DocLines& lines) {
  const Bytes doc = encode_document(lines);
  bytes_.insert(bytes_.end(), doc.begin(), doc.end());
  ++count_;
  // The count word is kept current with each document, so bytes() is a complete library file after
  // any call.
  put_word(bytes_, 2, count_);
}

Bytes encode_document(const DocLines& lines) {
  Bytes doc;
  const std::size_t n = std::min<std::size_t>(lines.size(), kMaxDocLines);
  for (std::size_t i = 0; i < n; ++i) {
    // Stops at a zero inside the string, which would otherwise split the line in two when read
    // back.
    const std::size_t length =
        std::min(strnlen(lines[i].c_str(), lines[i].size()), kMaxDocLineLength);
    doc.insert(doc.end(), lines[i].begin(), lines[i].begin() + static_cast<long>(length));
    doc.push_back(0);
  }
  // Written even with no lines, so an empty document is one byte. The lines "AB" and "" become 41
  // 42 00 00 1A.
  doc.push_back(kDocEnd);
  return doc;
}

bool has_text(const DocLines& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
}

// A positive shift opens a gap of zeros at the offset; a negative one removes the bytes just
// before it. With 10 bytes and offset 7, shift 2 moves byte 7 to 9, and shift -2 drops bytes 5 and
// 6.
void move_data(Bytes& data, std::size_t from, long shift) {
  if (from > data.size() || shift == 0) return;
  if (shift > 0) {
    data.insert(data.begin() + static_cast<long>(from), static_cast<std::size_t>(shift), 0);
  } else {
    const std::size_t back = std::min(static_cast<std::size_t>(-shift), from);
    data.erase(data.begin() + static_cast<long>(from - back),
               data.begin() + static_cast<long>(from));
  }
}

// Changing only the last character keeps the length and the directory: "LIB.ABD" becomes
// "LIB.AB$". An empty path or one too long for the buffer gives false and an empty result.
bool temporary_path(const char* path, char* out, std::size_t size) {
  const std::size_t length = path != nullptr ? std::strlen(path) : 0;
  if (length == 0 || length + 1 > size) {
    if (size > 0) out[0] = '\0';
    return false;
  }
  std::memcpy(out, path, length + 1);
  out[length - 1] = '$';
  return true;
}

}  // namespace library
