// The editor's operations on the work buffer: inserting, overtyping and
// deleting characters, words and blanks, and inserting the date.  None of them
// lets the text grow past kLastTextPos + 1 characters.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"

namespace addendum {

namespace {

// Holds the replaceable clock for insert_date; null stands for the system clock.
DateSource& date_source() {
  static DateSource source = nullptr;
  return source;
}

// tm counts months from 0 and years from 1900, so tm_mon 0 and tm_year 124 become month 1 of 2024.
CalendarDate system_date() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return CalendarDate{parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900};
}

// A pos equal to length is kept, since inserting at the terminator appends.
int clamp_pos(int pos, int length) {
  if (pos < 0) return 0;
  return pos > length ? length : pos;
}

}  // namespace

// Passing null brings system_date back.
void set_date_source(DateSource source) { date_source() = source; }

// Returns the number of characters inserted, 0 or 1. A pos past the end of the text is pulled back
// to the end, so no gap arises.
int insert_char(char ch, int pos) {
  char* buf = work_buffer();
  if (buf == nullptr || ch == '\0') return 0;
  if (pos > kLastTextPos) {
    console::beep();
    return 0;
  }
  int length = text_length();
  // A full text loses its last character to make room. This comes before the clamp so that pos
  // cannot lie beyond the new terminator.
  if (length > kLastTextPos) buf[--length] = '\0';
  pos = clamp_pos(pos, length);
  // The extra 1 carries the terminator along: in "abc" at pos 1, three bytes move (b, c and the
  // zero).
  std::memmove(buf + pos + 1, buf + pos, static_cast<std::size_t>(length - pos + 1));
  buf[pos] = ch;
  return 1;
}

int overtype_char(char ch, int pos) {
  char* buf = work_buffer();
  if (buf == nullptr || ch == '\0') return 0;
  const int length = text_length();
  // With no character to replace, the insertion rules apply, including the beep past kLastTextPos.
  if (pos >= length || pos < 0) return insert_char(ch, pos);
  buf[pos] = ch;
  return 1;
}

void delete_at(int pos) {
  char* buf = work_buffer();
  const int length = text_length();
  if (buf == nullptr || pos < 0 || pos >= length) return;
  // Closes the gap with the terminator included: "abc" at pos 1 moves two bytes and leaves "ac".
  std::memmove(buf + pos, buf + pos + 1, static_cast<std::size_t>(length - pos));
}

void delete_before(int pos) {
  if (pos > 0) delete_at(pos - 1);
}

// The new text has priority: what does not fit is cut from the end of the old text. The argument
// must not lie in the work buffer, which is shifted before it is read.
void insert_string_front(const char* text) {
  char* buf = work_buffer();
  if (buf == nullptr || text == nullptr) return;
  const int limit = kLastTextPos + 1;
  int add = static_cast<int>(std::strlen(text));
  if (add > limit) add = limit;
  int keep = text_length();
  if (keep + add > limit) keep = limit - add;
  std::memmove(buf + add, buf, static_cast<std::size_t>(keep));
  std::memcpy(buf, text, static_cast<std::size_t>(add));
  // Only keep characters were moved, without a terminator, so one is set here.
  buf[add + keep] = '\0';
}

// The blank that ends the word stays: "one two" at pos 1 becomes "o two". On a blank nothing
// changes.
void delete_word_tail(int pos) {
  const char* buf = work_buffer();
  if (buf == nullptr) return;
  const int length = text_length();
  if (pos < 0 || pos >= length) return;
  int end = pos;
  while (buf[end] != '\0' && buf[end] != ' ') ++end;
  char* w = work_buffer();
  std::memmove(w + pos, w + end, static_cast<std::size_t>(length - end + 1));
}

void delete_blanks(int pos) {
  char* buf = work_buffer();
  if (buf == nullptr) return;
  const int length = text_length();
  if (pos < 0 || pos >= length) return;
  int end = pos;
  while (buf[end] == ' ') ++end;
  // The scan also stops at the terminator, so trailing blanks are removed up to the end of the
  // text.
  std::memmove(buf + pos, buf + end, static_cast<std::size_t>(length - end + 1));
}

// Returns the position just after the date, or pos unchanged when nothing was inserted.
int insert_date(int pos) {
  char* buf = work_buffer();
  if (buf == nullptr) return pos;
  if (pos > kLastTextPos) {
    console::beep();
    return pos;
  }
  const CalendarDate date = date_source() != nullptr ? date_source()() : system_date();
  char year[8];
  // The second modulo keeps a negative year within 0 to 99: -1 gives 99, as 2024 gives 24.
  std::snprintf(year, sizeof year, "%02d", ((date.year % 100) + 100) % 100);
  char text[32];
  // Month and day are padded with blanks, not zeros: 5 March 2024 gives " 3/ 5/24", so n is 8.
  const int n =
      std::snprintf(text, sizeof text, "%2d/%2d/%2s", date.month % 100, date.day % 100, year);
  int length = text_length();
  // Cuts the end of the old text so that text and date together take at most kLastTextPos
  // characters.
  if (length + n > kLastTextPos) {
    length = kLastTextPos - n;
    buf[length] = '\0';
  }
  pos = clamp_pos(pos, length);
  std::memmove(buf + pos + n, buf + pos, static_cast<std::size_t>(length - pos + 1));
  std::memcpy(buf + pos, text, static_cast<std::size_t>(n));
  return pos + n;
}

}  // namespace addendum
