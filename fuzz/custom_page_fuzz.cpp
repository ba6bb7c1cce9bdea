// Fuzz target for the custom page line parser: any bytes, split into lines,
// applied to an entry of screen U.  Labels must stay within their buffer and
// 25 characters, widths within 1 and the table width, and types among those
// a definition can give.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/custom_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;

    form::CustomDefinition def = form::parse_custom_line(line.c_str());
    form::FieldEntry entry{3, 2, "", form::FIELD_HIDDEN, 3, 28, form::kCustomFieldWidth, 0x06, 0};
    char label[form::kCustomLabelSize + 8];
    std::memset(label, '#', sizeof label);
    form::apply_custom_definition(def, entry, label);
    for (std::size_t i = form::kCustomLabelSize; i < sizeof label; ++i)
      if (label[i] != '#') std::abort();  // written past the label buffer
    if (!def.defined) {
      if (entry.type() != form::FIELD_HIDDEN || label[0] != '#') std::abort();
      continue;
    }
    if (std::strlen(entry.label) > form::kCustomLabelMax) std::abort();
    if (entry.width < 1 || entry.width > form::kCustomFieldWidth) std::abort();
    int type = entry.type();
    if (type != form::FIELD_TEXT && type != form::FIELD_CHAR && type != form::FIELD_NUMBER &&
        type != form::FIELD_RTEXT)
      std::abort();
    if (entry.colour() != 6 || entry.number_class() != 0 || entry.decimals() > 3) std::abort();
  }
  return 0;
}
