// Reading and writing documents by path: count_docs, read_doc, write_doc, the library file
// names, and a finished file put in place of the old one.
#include <cstdio>
#include <cstring>

#include "addendum/addendum_places.h"
#include "addendum/build_path.h"
#include "console/exit.h"
#include "console/keyboard.h"
#include "form/field_editor.h"
#include "library/claims.h"
#include "library/document_file.h"
#include "library/documents.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace library {

namespace {

constexpr char kBadVersion[] = "Error...Bad Document Version Number.";

// A library file that is there but cannot be opened for reading and writing ends the program
// with the DOS error, after the open report and its addendum are saved, so that nothing typed
// into them is lost.
[[noreturn]] void end_on_open_error(int error) {
  char message[40];
  std::snprintf(message, sizeof message, "write_doc - ERROR #%d", error);
  app::exit_saving_report(app::kExitTextLayout, message);
}

// Opens the file for reading and writing as a write begins; a missing file (also one on a
// drive or in a directory that is not there) is no error: it is made anew.
void check_open_for_writing(const char* path) {
  if (!platform::dos_exists(path)) return;
  const int handle = platform::dos_open(path, platform::kOpenReadWrite);
  if (handle >= 0) {
    platform::dos_close(handle);
    return;
  }
  const int error = platform::dos_last_error();
  if (error != platform::kDosErrFileNotFound && error != platform::kDosErrPathNotFound)
    end_on_open_error(error);
}

bool library_path(const char* base, char* out, std::size_t size) {
  if (size > 0) out[0] = '\0';
  if (base == nullptr || size < addendum::kPathBufferSize) return false;
  char name[addendum::kPathBufferSize];
  const char* ext = platform::host().attached() ? platform::host().form_ext() : "";
  addendum::library_file_name(base, ext, name, sizeof name);
  return addendum::path_in_pair(platform::hb::kLibraryDrive, platform::hb::kLibraryDir, name, out);
}

}  // namespace

bool document_file_path(const char* field_code, char* out, std::size_t size) {
  return field_code != nullptr && field_code[0] != '\0' && library_path(field_code, out, size);
}

bool scrap_file_path(char* out, std::size_t size) { return library_path("SCRAP", out, size); }

int count_docs(const char* path) { return DocumentFile::load(path).count(); }

std::optional<DocLines> read_doc(const char* path, int n) {
  const DocumentFile file = DocumentFile::load(path);
  if (file.status() == FileStatus::kBadVersion) console::show_message(kBadVersion);
  if (!file.ok() || n < 1 || n > file.count()) return std::nullopt;
  return file.lines_of(n);
}

int write_doc(const char* path, const DocLines& lines, int n) {
  if (path == nullptr) return kWriteFailed;
  check_open_for_writing(path);
  WriteClaim claim(path);
  if (!claim.ok()) return kWriteFailed;
  DocumentFile file = DocumentFile::load(path);
  switch (file.status()) {
    case FileStatus::kMissing:
      file = DocumentFile::empty();
      n = 0;
      break;
    case FileStatus::kOpenFailed:
      end_on_open_error(file.open_error());
    case FileStatus::kShort:
      return kWriteFailed;
    case FileStatus::kBadVersion:
      console::show_message(kBadVersion);
      return kWriteFailed;
    case FileStatus::kOk:
      break;
  }
  const bool replacing = n >= 1 && n <= file.count();
  const int result = replacing ? n - 1 : file.count();
  if (!(replacing ? file.replace(n, lines) : file.append(lines))) return kWriteFailed;
  const int written = replace_library_file(path, file.bytes(), claim);
  return written == 0 ? result : written;
}

int replace_library_file(const char* path, const Bytes& bytes, WriteClaim& claim) {
  char temp[addendum::kPathBufferSize];
  if (!claim.ok() || !temporary_path(path, temp, sizeof temp)) return kWriteFailed;
  const bool existed = platform::dos_exists(path);
  if (platform::dos_exists(temp)) platform::dos_delete(temp);
  const int attributes = is_network_drive(drive_of(path)) ? platform::kAttrHidden : 0;
  const int handle = platform::dos_create(temp, attributes);
  if (handle < 0) return existed ? kWriteFailed : kCreateFailed;
  const long size = static_cast<long>(bytes.size());
  bool ok = platform::dos_write(handle, bytes.data(), bytes.size()) == size &&
            platform::dos_commit(handle) == 0 && platform::dos_lock(handle, kClaimByte, 1) == 0 &&
            platform::dos_replace(temp, path) == 0;
  if (!ok) {
    platform::dos_close(handle);
    platform::dos_delete(temp);
    return kWriteFailed;
  }
  claim.move_to(handle);
  return 0;
}

int replace_library_file(const char* path, const Bytes& bytes) {
  WriteClaim claim(path);
  return replace_library_file(path, bytes, claim);
}

}  // namespace library
