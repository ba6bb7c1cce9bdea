// Fuzz target for the file name rule: any bytes as a typed report name.  A
// name that is taken must be a DOS 8.3 name in capitals that the rule takes
// again unchanged; a refused one has a reason and no name.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dos_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const platform::FileNameCheck check = platform::check_file_name(typed);
  if (check.refusal != nullptr) {
    if (!check.name.empty() || check.cut) std::abort();
    return 0;
  }
  const std::string& name = check.name;
  if (name.empty() || name.size() > platform::kDosFileNameLength) std::abort();
  const std::size_t dot = name.find('.');
  const std::size_t base = dot == std::string::npos ? name.size() : dot;
  if (base == 0 || base > platform::kDosBaseLength) std::abort();
  if (dot != std::string::npos && name.size() - dot - 1 > platform::kDosExtensionLength)
    std::abort();
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (i == dot) continue;
    if (c >= 0x80 || (c >= 'a' && c <= 'z') || !platform::is_dos_name_char(c)) std::abort();
  }
  const platform::FileNameCheck again = platform::check_file_name(name);
  if (again.refusal != nullptr || again.cut || again.name != name) std::abort();
  if (check.cut != (typed.size() > name.size() + (typed.back() == '.' ? 1 : 0))) std::abort();
  return 0;
}
