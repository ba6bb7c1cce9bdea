// Fuzz target for reading and writing number texts: any text, width, format
// byte, kind byte, style flags and zero texts; the formatted text must never
// pass its width and the destination must never be written past width + 1, and
// a text without commas reads with thousands separators as it reads without.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/number_text.h"
#include "platform/host_block.h"

namespace {

constexpr std::size_t kGuard = 16;
constexpr int kMaxFuzzWidth = 200;

void check_format(double value, int width, std::uint8_t format, std::uint8_t kind) {
  static char buffer[kMaxFuzzWidth + 1 + kGuard];
  std::memset(buffer, '#', sizeof buffer);
  console::number_to_text(value, buffer, width, format, kind);
  const std::size_t room = static_cast<std::size_t>(width);
  for (std::size_t i = room + 1; i < sizeof buffer; ++i) {
    if (buffer[i] != '#') std::abort();  // written past width + 1
  }
  if (std::memchr(buffer, '\0', room + 1) == nullptr) std::abort();
  if (std::strlen(buffer) > room) std::abort();
  const console::NumberFlags& f = console::number_flags();
  if (f.thousands || f.explicit_sign || f.unpadded) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Header: width, format, kind, flags, 8 bytes of a raw double, 64 bytes of zero texts.
  constexpr std::size_t kHeader = 4 + 8 + 4 * platform::hb::kZeroTextSize;
  if (size < kHeader) return 0;
  static std::uint8_t segment[platform::kHostSegmentSize];
  platform::fill_default_host_segment(segment);
  std::memcpy(segment + platform::kHostHeaderSize + platform::hb::kZeroTexts, data + 12,
              4 * platform::hb::kZeroTextSize);
  platform::host().attach(segment);

  const int width = data[0] % (kMaxFuzzWidth + 1);
  const std::uint8_t format = data[1];
  const std::uint8_t kind = data[2];
  const std::uint8_t flags = data[3];
  double raw;
  std::memcpy(&raw, data + 4, sizeof raw);
  const std::string text(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

  console::reset_number_state();
  const double read = console::text_to_number(text.c_str(), width);
  const console::NumberFlags plain = console::number_flags();
  // A field's number with thousands separators: without any comma it reads exactly as the
  // plain reading, value and flags.
  const double grouped = console::text_to_grouped_number(text.c_str(), width);
  const console::NumberFlags& g = console::number_flags();
  if (text.find(',') == std::string::npos &&
      (std::memcmp(&grouped, &read, sizeof read) != 0 || g.number_valid != plain.number_valid ||
       g.explicit_sign != plain.explicit_sign || g.thousands != plain.thousands ||
       g.unpadded != plain.unpadded)) {
    std::abort();
  }
  check_format(grouped, width, format, kind);
  console::text_to_number(text.c_str(), width);
  console::is_zero_text(text.c_str(), kind);
  console::NumberFlags& f = console::number_flags();
  f.explicit_sign = flags & 1;
  f.thousands = flags & 2;
  f.unpadded = flags & 4;
  check_format(read, width, format, kind);

  f.explicit_sign = flags & 8;
  f.thousands = flags & 16;
  f.unpadded = flags & 32;
  check_format(raw, width, format, kind);

  platform::host().detach();
  return 0;
}
