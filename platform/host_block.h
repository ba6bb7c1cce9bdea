// The host segment shared with the loader: the HostHeader (two command slots,
// signature, module identifier) followed by the HostBlock of settings.  The
// layout is fixed byte for byte; these are its offsets.  The module reaches
// the segment through host(), which logon_test points at the loader's mapped
// block (tests point it at a block of their own).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

constexpr std::size_t kHostHeaderSize = 254;
constexpr std::size_t kHostBlockSize = 1794;  // room past the last field used (1512)
constexpr std::size_t kHostSegmentSize = kHostHeaderSize + kHostBlockSize;  // 2048

namespace hdr {
constexpr std::size_t kNextCommand = 0;
constexpr std::size_t kReturnCommand = 126;
constexpr std::size_t kCommandSlotSize = 126;
constexpr std::size_t kSignature = 252;
constexpr std::size_t kModuleId = 253;
}  // namespace hdr

// Offsets from the start of the HostBlock (segment offset 254).
namespace hb {
constexpr std::size_t kDriveSize = 3;
constexpr std::size_t kDirSize = 64;
constexpr std::size_t kDefaultDrive = 1, kDefaultDir = 4;
constexpr std::size_t kDataDrive = 68, kDataDir = 71;
constexpr std::size_t kDefaultsDrive = 135, kDefaultsDir = 138;
constexpr std::size_t kLibraryDrive = 202, kLibraryDir = 205;
constexpr std::size_t kDrawingDrive = 269, kDrawingDir = 272;
constexpr std::size_t kAddendumDrive = 336, kAddendumDir = 339;
constexpr std::size_t kAltSelector = 818;
constexpr std::size_t kFormExt = 819;  // 4 bytes
constexpr std::size_t kDrawProgDrive = 823, kDrawProgDir = 826;
constexpr std::size_t kModuleDrive = 924, kModuleDir = 927, kModuleName = 991;
constexpr std::size_t kPrintDrive = 1025, kPrintDir = 1028, kPrintName = 1092;
constexpr std::size_t kColourTable = 1227;   // 16 bytes
constexpr std::size_t kQuickEntries = 1243;  // 12 x 15
constexpr std::size_t kQuickEntrySize = 15;
constexpr std::size_t kQuickEntryCount = 12;
constexpr std::size_t kKeepBackup = 1423;
constexpr std::size_t kGrossGuideline = 1426, kNetGuideline = 1427, kLineGuideline = 1428;
constexpr std::size_t kCarryMode = 1429;
constexpr std::size_t kZeroTexts = 1431;  // 4 x 16
constexpr std::size_t kZeroTextSize = 16;
constexpr std::size_t kInsertMode = 1495;
constexpr std::size_t kAutosaveInterval = 1496;
constexpr std::size_t kCapitalsMode = 1499;
constexpr std::size_t kAlwaysSignAdjust = 1500;
constexpr std::size_t kTypeIntoAddendum = 1510;
constexpr std::size_t kImportWithoutAsking = 1511;
// The print program's paper (platform/paper.h: 0 Letter, 1 A4); the module neither reads nor
// writes it.
constexpr std::size_t kPaper = 1512;
}  // namespace hb

class HostSegment {
 public:
  // Null until logon_test (or a test) attaches a block.
  std::uint8_t* base() const { return base_; }
  bool attached() const { return base_ != nullptr; }
  void attach(std::uint8_t* segment) { base_ = segment; }
  void detach() { base_ = nullptr; }

  std::uint8_t* header() const { return base_; }
  std::uint8_t* block() const { return base_ + kHostHeaderSize; }

  // HostBlock fields.
  char* text(std::size_t offset) const { return reinterpret_cast<char*>(block() + offset); }
  std::uint8_t byte(std::size_t offset) const { return block()[offset]; }
  void set_byte(std::size_t offset, std::uint8_t v) const { block()[offset] = v; }
  std::int8_t signed_byte(std::size_t offset) const {
    return static_cast<std::int8_t>(block()[offset]);
  }

  // Attribute byte of colour index c (only the low four bits count).
  std::uint8_t colour(int c) const { return block()[hb::kColourTable + (c & 15)]; }
  const char* zero_text(int number_class) const {
    return text(hb::kZeroTexts + hb::kZeroTextSize * (number_class & 3));
  }
  const char* form_ext() const { return text(hb::kFormExt); }

 private:
  std::uint8_t* base_ = nullptr;
};

HostSegment& host();

// Fills a segment with the settings a fresh workspace starts from (the
// loader's embedded defaults): colour table, form extension "LND", option
// bytes, quick entries, program names; drive/directory pairs are "0:" so that
// everything falls back to the default pair, which is left empty.
void fill_default_host_segment(std::uint8_t* segment);

// The colour table of a new workspace, by colour index.
extern const std::uint8_t kDefaultColourTable[16];

}  // namespace platform
