// The table of command keys and their properties.
#include "console/command_keys.h"

namespace console {

namespace {

// Both ends of the range belong to it; a single key has first equal to last.
struct CommandKey {
  KeyCode first, last;  // one key, or a range of keys with the same properties
  unsigned properties;
};

constexpr unsigned kGridKey = kLeavesText | kKeepsAlignment | kKeepsDocStatus;

// A key must fall in one row only, since has_property stops at the first row that holds it and a
// later row's properties would never be seen. The ranges rely on consecutive key codes.
constexpr CommandKey kCommandKeys[] = {
    {key::kTab, key::kTab, kLeavesText},
    {key::kShiftTab, key::kShiftTab, kLeavesText},
    {key::kEsc, key::kEsc, kLeavesText},
    {key::ctrl('c'), key::ctrl('c'), kLeavesText},
    {key::ctrl('r'), key::ctrl('r'), kLeavesText},
    {key::kPgUp, key::kPgUp, kLeavesText},
    {key::kPgDn, key::kPgDn, kLeavesText},
    {key::kF1, key::kF4, kLeavesText},
    {key::kF10, key::kF10, kLeavesText},
    {key::kShiftF1, key::kShiftF1, kLeavesText},
    {key::kAltE, key::kAltE, kLeavesText},
    {key::kAltR, key::kAltR, kLeavesText},
    {key::kAltZ, key::kAltZ, kLeavesText},
    {key::kAltO, key::kAltO, kGridKey},
    {key::kAltX, key::kAltX, kLeavesText | kKeepsDocStatus},
    {key::kFirstComparableJump, key::kLastComparableJump, kGridKey},
    {key::kFirstColumnSwap, key::kLastColumnSwap, kGridKey},
    {key::kAltEquals, key::kAltEquals, kKeepsAlignment},
    {key::kF6, key::kF6, kKeepsDocStatus},
};

}  // namespace

// The first row holding the key decides, even when the answer is no: F6 has only kKeepsDocStatus,
// so asking for kLeavesText gives false. A key outside the table has no property.
bool has_property(KeyCode key, CommandKeyProperty property) {
  for (const CommandKey& k : kCommandKeys)
    if (key >= k.first && key <= k.last) return (k.properties & property) != 0;
  return false;
}

}  // namespace console
