// The shapes of the three trigger tables that bind the computing handlers to fields and pages:
// rows of a page, a sub-screen, a range of fields and a handler, walked in order up to the end
// row.
#pragma once
#include <cstddef>
#include <cstdint>

#include "calc/field_code.h"

namespace calc {

// Handler of a field row: (the next field so far, the key) -> the next field.  The key is the
// key that ended the edit (exit rows) or that led to the field (entry rows).
using FieldHandler = int (*)(int next, int key);
// Handler of a page row: (sub-screen, page letter); most page handlers ignore both.
using PageHandler = void (*)(int subscreen, int letter);

// The handler of the end rows: the next field unchanged.
int no_trigger(int next, int key);
void no_page_trigger(int subscreen, int letter);

// One row of a field table: a page, a sub-screen and an inclusive range of field indexes.
struct FieldTrigger {
  char letter;  // 0 in the end row
  std::uint8_t sub;
  std::uint8_t first;
  std::uint8_t last;
  FieldHandler handler;

  // The fields from the first code to the last, which name the same page.
  consteval FieldTrigger(const char* first_code, const char* last_code, FieldHandler h)
      : letter(code(first_code).letter),
        sub(static_cast<std::uint8_t>(code(first_code).sub)),
        first(static_cast<std::uint8_t>(code(first_code).index)),
        last(static_cast<std::uint8_t>(code(last_code).index)),
        handler(h) {
    const FieldCode a = code(first_code), b = code(last_code);
    if (a.index < 0 || b.index < a.index || a.letter != b.letter || a.sub != b.sub)
      throw "a trigger range runs forward over the fields of one page";
  }
  // One field.
  consteval FieldTrigger(const char* one_code, FieldHandler h)
      : FieldTrigger(one_code, one_code, h) {}
  // The end row.
  consteval explicit FieldTrigger(std::nullptr_t)
      : letter(0), sub(0), first(0), last(0), handler(no_trigger) {}

  bool is_end() const { return letter == 0; }
};

// One row of the page table: a page and a sub-screen.
struct PageTrigger {
  char letter;  // 0 in the end row
  std::uint8_t sub;
  PageHandler handler;

  // A page code such as "B-2".
  consteval PageTrigger(const char* page_code, PageHandler h)
      : letter(code(page_code).letter),
        sub(static_cast<std::uint8_t>(code(page_code).sub)),
        handler(h) {
    if (code(page_code).index != -1) throw "a page row names a page, not a field";
  }
  consteval explicit PageTrigger(std::nullptr_t) : letter(0), sub(0), handler(no_page_trigger) {}

  bool is_end() const { return letter == 0; }
};

constexpr int kExitTriggerRows = 119;
constexpr int kEntryTriggerRows = 9;
constexpr int kDrawTriggerRows = 16;

// The form's tables, each followed by its end row.
extern const FieldTrigger exit_triggers[kExitTriggerRows + 1];
extern const FieldTrigger entry_triggers[kEntryTriggerRows + 1];
extern const PageTrigger draw_triggers[kDrawTriggerRows + 1];

// The tables a dispatch walks: the form's own, or (in tests) tables of the test's own.
struct TriggerTables {
  const FieldTrigger* exit = exit_triggers;
  const FieldTrigger* entry = entry_triggers;
  const PageTrigger* draw = draw_triggers;
};

}  // namespace calc
