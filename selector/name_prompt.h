// The one-line prompt of the file selector for a report name (a new report,
// the name of a copy), on the search row over the list.
#pragma once
#include <optional>
#include <string>

#include "platform/key_codes.h"
#include "selector/selector_state.h"

namespace selector {

// The longest text typed as a name.
constexpr std::size_t kMaxTypedName = 40;

// A key that types a character of the PC character set into the search or a
// name (not 0x7F, which no name holds).
bool is_typed_character(KeyCode k);

// Asks for a report name, starting from `text`, until a name the rules take
// is given (a refusal names the rule and asks again; a name DOS cuts is shown
// cut, to be taken with Enter).  Nothing when the user gives up with Esc.  The
// hint line names what Enter does (`enter_action`).
std::optional<std::string> ask_report_name(SelectorState& st, const std::string& prompt,
                                           const char* enter_action, std::string text);

}  // namespace selector
