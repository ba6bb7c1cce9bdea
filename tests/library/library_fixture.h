// Fixture for the document library: the field editor's fixture (a scratch drive C:, the form's
// values, a recording keyboard, a fresh module) with the library directory C:\LIBRARY\; and
// library files written byte by byte.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "fieldedit/editor_fixture.h"
#include "library/documents.h"
#include "library/library_state.h"
#include "support/held_child.h"

namespace library_test {

using Doc = std::vector<std::string>;

// The bytes of a library file: 511, the count, then each document's lines with their zero
// bytes and the end byte 0x1A.
inline std::string library_bytes(const std::vector<Doc>& docs, int count = -1) {
  if (count < 0) count = static_cast<int>(docs.size());
  std::string b = "\xFF\x01";
  b += static_cast<char>(count & 0xFF);
  b += static_cast<char>(count >> 8);
  for (const Doc& d : docs) {
    for (const std::string& line : d) {
      b += line;
      b += '\0';
    }
    b += '\x1A';
  }
  return b;
}

// Another copy of the module: a child process that tries to claim the file (and with
// write_too to store a document into it) and answers whether it could; it keeps what it
// claimed until it is let go or killed.
class OtherCopy : public test_support::HeldChild {
 public:
  explicit OtherCopy(const std::string& path, bool write_too = false)
      : HeldChild([path, write_too] {
          // The parent's claims are not this copy's (its handles are shared with the parent).
          library::library_state() = library::LibraryState{};
          if (write_too) return library::write_doc(path.c_str(), {"from the other copy"}, 0) >= 0;
          return library::claim_file(path.c_str()) == 1;
        }) {}
  bool claimed() const { return held(); }
};

class LibraryFixture : public fieldedit_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    std::filesystem::create_directories(dir_ / "LIBRARY");
    set_pair(platform::hb::kLibraryDrive, "C:", "\\LIBRARY\\");
  }

  // Edits the field from its start with these keys, then leaves the page with F1.
  void keys_in(const std::string& code, const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys) script.add({k});
    script.add({key::kF1});
    edit_at(code);
  }

  // Host paths of library files, and their bytes.
  std::string host(const std::string& name) const { return (dir_ / "LIBRARY" / name).string(); }
  void write_file(const std::string& name, const std::string& bytes) const {
    test_support::write_host_file(host(name), bytes);
  }
  std::string file(const std::string& name) const {
    return test_support::read_host_file(host(name));
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }
  static std::string dos(const std::string& name) { return "C:\\LIBRARY\\" + name; }
};

}  // namespace library_test
