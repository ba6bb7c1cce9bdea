// Reading and writing single line records of the addendum file.
#include "addendum/addendum_records.h"

#include <cstring>

namespace addendum {

namespace {

std::int16_t get_word(const std::uint8_t* p) {
  // Low byte first; the bytes FF FF come back as -1, the kNoLine link.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

void put_word(std::uint8_t* p, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u & 0xFF);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

std::size_t encode(std::int16_t prev, std::int16_t next, const char* text, std::size_t length,
                   std::uint8_t flags, std::uint8_t reserved, std::uint8_t* out) {
  // For the text "AB", l is 9: the NUL lands at out[7], the flags at out[8], the reserved byte at
  // out[9], and 10 bytes are returned.
  std::size_t l = length + kRecordOverhead;
  out[0] = static_cast<std::uint8_t>(l);
  put_word(out + 1, prev);
  put_word(out + 3, next);
  std::memcpy(out + 5, text, length);
  out[5 + length] = 0;
  out[l - 1] = flags;
  out[l] = reserved;
  return l + 1;
}

}  // namespace

std::size_t MemorySource::read(void* buffer, std::size_t count) {
  // pos_ never passes size_, so the subtraction cannot wrap; at the end n is 0.
  std::size_t n = size_ - pos_ < count ? size_ - pos_ : count;
  if (n > 0) std::memcpy(buffer, data_ + pos_, n);
  pos_ += n;
  return n;
}

RecordRead read_record(ByteSource& source, LineRecord* record) {
  std::uint8_t length = 0;
  if (source.read(&length, 1) != 1) return RecordRead::kEnd;
  // Any length byte fits this buffer, so the whole record is consumed even
  // when it is refused.
  std::uint8_t body[256];
  if (source.read(body, length) != length) return RecordRead::kEnd;
  if (length < kMinRecordLength || length > kMaxRecordLength) return RecordRead::kRefused;
  // The range check above keeps this from wrapping: L = 9 gives 3, with the NUL expected at
  // body[6]; L = 85 gives 79.
  std::size_t text_size = length - kRecordOverhead + 1;  // with its NUL
  if (body[4 + text_size - 1] != 0) return RecordRead::kRefused;

  *record = LineRecord{};
  record->prev = get_word(body);
  record->next = get_word(body + 2);
  std::memcpy(record->text, body + 4, text_size);  // at most kLineWidth + 1 bytes
  // body starts after the length byte, so the flags sit one index lower than in encode.
  record->flags = body[length - 2] & kKnownLineFlags;
  record->reserved = body[length - 1];
  return RecordRead::kRecord;
}

std::size_t encode_record(const AddendumLine& line, std::uint8_t* out) {
  // The bounded count also covers a line that fills its width; encode adds the NUL itself.
  std::size_t length = strnlen(line.text, kLineWidth);
  return encode(line.prev, line.next, line.text, length, line.flags, line.reserved, out);
}

std::size_t encode_empty_marker(std::uint8_t flags, std::uint8_t reserved, std::uint8_t* out) {
  // Empty text between two kNoLine links is what is_empty_marker tests for; the result is 8 bytes
  // with length byte 7.
  return encode(kNoLine, kNoLine, "", 0, flags, reserved, out);
}

}  // namespace addendum
