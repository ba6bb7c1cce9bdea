// Paper names and the HostBlock byte.
#include "platform/paper.h"

#include <strings.h>

#include <string>

namespace platform {

// Turns names and bytes into Paper values and back: an unknown name is refused, while an unknown
// byte, such as 2, becomes Letter.
bool paper_from_name(std::string_view name, Paper* paper) {
  // strcasecmp needs a terminating zero, which a string_view need not have.
  const std::string text(name);
  if (strcasecmp(text.c_str(), "letter") == 0) {
    *paper = Paper::letter;
  } else if (strcasecmp(text.c_str(), "a4") == 0) {
    *paper = Paper::a4;
  } else {
    return false;
  }
  return true;
}

const char* paper_name(Paper paper) { return paper == Paper::a4 ? "a4" : "letter"; }

Paper paper_of_byte(std::uint8_t byte) {
  return byte == static_cast<std::uint8_t>(Paper::a4) ? Paper::a4 : Paper::letter;
}

}  // namespace platform
