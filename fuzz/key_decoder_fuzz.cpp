// Fuzz target for the key decoder: any bytes, split at any point into reads
// with or without the Esc delay passing, with or without answers to queries
// expected, must decode without fault, always make progress, never give key
// 0 and never a cursor style outside 0 to 6.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool ended_each_time = (data[0] & 1) != 0;
  std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  platform::KeyDecoderState state;
  state.answers_expected = (data[0] & 2) != 0;
  while (!input.empty()) {
    platform::DecodedKey d = platform::decode_key(input, ended_each_time, state);
    if (d.kind == platform::KeyEventKind::kIncomplete) d = platform::decode_key(input, true, state);
    if (d.consumed == 0 || d.consumed > input.size()) std::abort();
    if (d.kind == platform::KeyEventKind::kKey && d.key == 0) std::abort();
    if (d.kind == platform::KeyEventKind::kCursorStyle && d.key > 6) std::abort();
    input.remove_prefix(d.consumed);
  }
  return 0;
}
