// logon_test and the command slots.
#include "app/logon.h"

#include <cstring>

#include "app/host_words.h"
#include "console/exit.h"
#include "form/release_version.h"

namespace app {

void logon_test(std::uint8_t module_identifier) {
  HostWords words = read_host_words();
  // The order of the tests matters: the signature byte may be read only once the segment is known
  // not to be null.
  if (words.segment == nullptr || words.offset != 0 ||
      words.segment[platform::hdr::kSignature] != kHostSignature) {
    exit_with_message(kExitHostOrOldReport, "MUST RUN WITH MENUHOST");
  }
  if (words.segment[platform::hdr::kModuleId] != module_identifier) {
    exit_with_message(kExitHostOrOldReport, "Improper Logon");
  }
  // Reached only when both checks passed, because exit_with_message does not return.
  platform::host().attach(words.segment);
  form::read_release_version();
}

namespace {

bool set_command(std::size_t slot, const char* text) {
  std::uint8_t* segment = valid_host_segment();
  if (segment == nullptr) return false;
  std::uint8_t* dest = segment + slot;
  // A null text empties the slot and counts as success.
  if (text == nullptr) text = "";
  // Looking at 125 characters is enough to tell a text of exactly 124 from one that is too long,
  // without reading further.
  std::size_t length = strnlen(text, kMaxCommandLength + 1);
  if (length > kMaxCommandLength) {
    dest[0] = 0;
    dest[1] = 0;
    return false;
  }
  std::memcpy(dest, text, length);
  dest[length] = 0;
  // With 124 characters the two zeros fall on bytes 124 and 125, the last of the slot.
  dest[length + 1] = 0;
  return true;
}

}  // namespace

bool set_next_command(const char* text) { return set_command(platform::hdr::kNextCommand, text); }
bool set_return_command(const char* text) {
  return set_command(platform::hdr::kReturnCommand, text);
}

}  // namespace app
