// The host segment the module is attached to, and the segment the loader fills when it has no
// settings of its own.
#include "platform/host_block.h"

#include <cstdio>
#include <initializer_list>

namespace platform {

HostSegment& host() {
  static HostSegment segment;
  return segment;
}

// One attribute per colour index; what the module draws in each index is named in
// console/colours.h (12 to 15 are spare).
const std::uint8_t kDefaultColourTable[16] = {0x1F, 0x1B, 0x1A, 0x1B, 0x1F, 0x70, 0x17, 0x1E,
                                              0x1F, 0x4F, 0x4F, 0x17, 0x1F, 0x1F, 0x1F, 0x1F};

namespace {
void put(std::uint8_t* block, std::size_t off, const char* text) {
  std::strcpy(reinterpret_cast<char*>(block + off), text);
}
}  // namespace

void fill_default_host_segment(std::uint8_t* segment) {
  std::memset(segment, 0, kHostSegmentSize);
  std::uint8_t* b = segment + kHostHeaderSize;
  for (std::size_t pair : {hb::kDataDrive, hb::kDefaultsDrive, hb::kLibraryDrive, hb::kDrawingDrive,
                           hb::kAddendumDrive}) {
    put(b, pair, "0:");
    put(b, pair + hb::kDriveSize, "0:");
  }
  put(b, hb::kFormExt, "LND");
  put(b, hb::kModuleName, "LANDFORM.EXE");
  put(b, hb::kPrintName, "PRINTRPT.EXE");
  std::memcpy(b + hb::kColourTable, kDefaultColourTable, 16);
  static const char* quick[hb::kQuickEntryCount] = {"AAverage",  "GGood",     "FFair",   "PPoor",
                                                    "SSuperior", "IInferior", "EEqual",  "NNone",
                                                    "YYes",      "XNo",       "CCorner", "LLevel"};
  for (std::size_t i = 0; i < hb::kQuickEntryCount; ++i) {
    std::snprintf(reinterpret_cast<char*>(b + hb::kQuickEntries + i * hb::kQuickEntrySize),
                  hb::kQuickEntrySize, "%s", quick[i]);
  }
  b[hb::kGrossGuideline] = 25;
  b[hb::kNetGuideline] = 15;
  b[hb::kLineGuideline] = 10;
  b[hb::kCarryMode] = 1;
  b[hb::kInsertMode] = 1;
  b[hb::kAutosaveInterval] = 0;
}

}  // namespace platform
