// A library file read whole into memory: its header, where each document starts, the lines
// of a document, the byte mover that replaces a document in place, and the file's bytes
// written back through a temporary file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/documents.h"

namespace library {

class WriteClaim;
using Bytes = std::vector<unsigned char>;

enum class FileStatus {
  kOk,
  kMissing,     // no such file
  kOpenFailed,  // there, but it could not be opened (the DOS error is in open_error)
  kShort,       // shorter than its header
  kBadVersion,
};

class DocumentFile {
 public:
  // Reads the file (at most kMaxLibraryFileSize bytes).
  static DocumentFile load(const char* path);
  // A file made of these bytes (tests, fuzzing, the rewrites).
  static DocumentFile from_bytes(Bytes bytes);
  // An empty file: the header (511, 0).
  static DocumentFile empty();

  FileStatus status() const { return status_; }
  bool ok() const { return status_ == FileStatus::kOk; }
  int open_error() const { return open_error_; }
  // The file was larger than any valid library file; it is never written.
  bool oversized() const { return oversized_; }
  // The count word, at most kMaxDocuments; 0 unless ok().
  int count() const { return count_; }
  const Bytes& bytes() const { return bytes_; }

  // Offset of document n (from 1, n <= count) and one past its end byte; a document the file
  // ends inside of ends at the end of the file.
  std::size_t start_of(int n) const;
  std::size_t end_of(int n) const;
  // The lines of document n (1 <= n <= count), read as the module always has: up to the
  // tenth line or the end byte, a line cut off by the end byte or the end of the file dropped.
  DocLines lines_of(int n) const;

  // Replaces document n (1 <= n <= count) or appends after the last document (the count
  // grows); false when the file is full or would outgrow the largest file, or is not ok.
  bool replace(int n, const DocLines& lines);
  bool append(const DocLines& lines);

 private:
  void index_documents();
  void close_documents();
  void set_count(int count);

  FileStatus status_ = FileStatus::kMissing;
  int open_error_ = 0;
  bool oversized_ = false;
  int count_ = 0;
  Bytes bytes_;
  std::vector<std::size_t> starts_;  // starts_[n - 1]: where document n starts
};

// A new library file built document by document (the count follows).
class FileBuilder {
 public:
  FileBuilder();
  void add(const DocLines& lines);
  int count() const { return count_; }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  int count_ = 0;
};

// The bytes of one document: each line (at most ten, each cut at kMaxDocLineLength) and its
// zero, then the end byte.
Bytes encode_document(const DocLines& lines);
// True when some line holds text.
bool has_text(const DocLines& lines);

// Moves every byte from offset `from` to the end of the data by `shift` bytes (toward the end
// when positive, toward the start when negative), growing or cutting the data to fit.
void move_data(Bytes& data, std::size_t from, long shift);

// The path with its last character replaced by '$': where a library file is built before it
// takes the file's place.
bool temporary_path(const char* path, char* out, std::size_t size);

// Writes the bytes as the file at `path` through its temporary file, which takes the file's
// place in one step once it is complete and flushed; the file is untouched and the temporary
// file gone when anything fails.  A claim this copy keeps on the path moves to the new file.
// 0 written, kWriteFailed, or kCreateFailed when the temporary file cannot be made.
int replace_library_file(const char* path, const Bytes& bytes);
// The same under a claim the caller already holds for the write.
int replace_library_file(const char* path, const Bytes& bytes, WriteClaim& claim);

}  // namespace library
