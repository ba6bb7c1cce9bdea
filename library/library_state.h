// What the library keeps between calls: the document command under way and the claims this
// copy of the module holds on library files.  One object, reset as a whole.
#pragma once
#include <cstddef>

#include "addendum/work_buffers.h"

namespace library {

constexpr std::size_t kNumberTextSize = 40;  // the longest typed number list
constexpr int kClaimSlots = 4;

// Mode bits of the document command.
constexpr int kModeScrap = 1;  // the scrap file instead of the field's document file
constexpr int kModeStore = 2;  // store instead of fetch

// The command's states: 0 idle; 1 after the first document key; 2 after a second F6 (store);
// 3 typing a number; 5 the first scrap mark is set; 6 both are; 7 the browser has handed the
// text back and the next text load keeps the cursor where it was.
constexpr int kIdle = 0, kStarted = 1, kStoring = 2, kNumber = 3, kMarking = 5, kMarked = 6,
              kContinuing = 7;

struct ScrapMark {
  int pos = -1;  // text position, -1 unset
  char ch = 0;   // the character that stood there (0 at the end of the text)
  int row = 0, col = 0;
};

struct DocCommandState {
  int state = kIdle;
  int count = 0;  // characters the command has put into the text
  char number_text[kNumberTextSize + 1] = {};
  int chosen = 0;  // 0 none, -1 a new document
  int mode = 0;
  ScrapMark marks[2];
  char field_code[16] = {};  // the field the command was started in
};

// A library file this copy holds: the path, and the handle that holds the claim (-1 while
// the file does not exist: it is claimed as soon as this copy creates it).
struct Claim {
  bool used = false;
  char path[addendum::kPathBufferSize] = {};
  int handle = -1;
};

struct LibraryState {
  DocCommandState command;
  Claim claims[kClaimSlots];
};

LibraryState& library_state();

}  // namespace library
