// Where the file selector draws on the 80 x 25 screen: its rows, the list's
// columns and the marks before a name (the colours are those of
// console/colours.h, by role).
#pragma once
#include <iterator>
#include <string>

#include "selector/report_list.h"

namespace selector::layout {

constexpr int kTitleRow = 0;
constexpr int kHeadingRow = 1;
constexpr int kTopRuleRow = 2;
constexpr int kFirstListRow = 3;
constexpr int kListRows = 17;
constexpr int kBottomRuleRow = kFirstListRow + kListRows;  // 20
constexpr int kSearchRow = 21;  // the search text, or the prompt for a name
// A message or the line about the highlighted report stands on kMessageRow; one longer than
// a row goes on over two, from kMessageTopRow.
constexpr int kMessageTopRow = 22;
constexpr int kMessageRow = 23;
constexpr int kHintRow = 24;  // the keys that act

// The columns of a list row, left to right: a report's text, or (without
// one) its mark or the date of its last save.
enum class Column { kMark, kName, kFileNumber, kAddress, kCity, kClient, kSaved };
struct ListColumn {
  Column column;
  const char* heading;
  int col;
  int width;
  std::string ReportEntry::*text;
};
constexpr ListColumn kColumns[] = {
    {Column::kMark, "", 0, 1, nullptr},
    {Column::kName, "Name", 1, 12, &ReportEntry::name},
    {Column::kFileNumber, "File No.", 14, 9, &ReportEntry::file_number},
    {Column::kAddress, "Property Address", 24, 20, &ReportEntry::address},
    {Column::kCity, "City", 45, 12, &ReportEntry::city},
    {Column::kClient, "Client", 58, 13, &ReportEntry::client},
    {Column::kSaved, "Saved", 72, 8, nullptr},
};
// A report whose values cannot be shown says why from the address column
// to the end of the client column.
constexpr int kConditionCol = 24;
constexpr int kConditionWidth = 47;

// How a report shows in the list by its condition, in the order of
// ReportCondition: the mark of the first column and what stands in place of
// its values.  A report in use is marked kMarkInUse whatever its condition.
struct ConditionLook {
  char mark;
  const char* text;
};
constexpr ConditionLook kConditionLooks[] = {
    {' ', ""},                                           // readable
    {'!', "(cannot be read as a report)"},               // damaged
    {'!', "(an old version: convert it first)"},         // an old version
    {'!', "(a newer version than this program reads)"},  // a newer version
    {'+', "(not saved yet)"},  // the defaults report before its first save
};
static_assert(std::size(kConditionLooks) ==
              static_cast<std::size_t>(ReportCondition::kNotYetSaved) + 1);
constexpr char kMarkInUse = '*';

constexpr const ConditionLook& look_of(ReportCondition condition) {
  return kConditionLooks[static_cast<std::size_t>(condition)];
}

}  // namespace selector::layout
