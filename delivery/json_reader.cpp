// The JSON reader: a recursive descent over the text, with the UTF-8 of strings checked.
#include "delivery/json_reader.h"

#include <cerrno>
#include <cstdlib>

#include "platform/text_scan.h"

namespace delivery {

namespace {

// Parses the whole input in one left-to-right pass, with pos_ as the single cursor that the
// methods share and move. document() checks the size and the surroundings, value() picks a parser
// by the next byte, and object() and array() come back to value() through items_up_to(), one level
// deeper each time. The first fail() fixes message and place, and false then travels up unchanged
// through the callers. The cursor is not rewound between runs, so a Reader serves one document()
// call.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  bool document(JsonValue* v) {
    if (in_.size() > kMaxJsonBytes) return fail("the input is larger than 4 MiB");
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    skip_space();
    if (!value(v, 0)) return false;
    skip_space();
    // Catches leftovers such as the 2 in "1 2", and also the x in "truex", since literal() does
    // not look past its word.
    if (pos_ != in_.size()) return fail("text after the end of the JSON value");
    return true;
  }

  JsonError error() const { return error_; }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  JsonError error_;

  bool fail(const std::string& message) {
    error_.line = 1;
    error_.column = 1;
    for (std::size_t i = 0; i < pos_ && i < in_.size(); ++i) {
      if (in_[i] == '\n') {
        ++error_.line;
        error_.column = 1;
      } else {
        ++error_.column;
      }
    }
    error_.message = message;
    return false;
  }

  bool at_end() const { return pos_ >= in_.size(); }
  // The '\0' at the end matches no JSON token, so callers may peek without testing for the end
  // first. A real NUL byte looks the same here; at_end() tells the two apart.
  char peek() const { return at_end() ? '\0' : in_[pos_]; }

  void skip_space() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
      ++pos_;
  }

  bool literal(std::string_view word) {
    if (in_.substr(pos_, word.size()) != word) return fail("unknown word");
    pos_ += word.size();
    return true;
  }

  // The depth is that of the enclosing container, 0 at the top. Only the brackets add to it, so
  // scalars may stand inside the deepest permitted level.
  bool value(JsonValue* v, int depth) {
    if (at_end()) return fail("a value is missing");
    switch (peek()) {
      case '{':
        return object(v, depth + 1);
      case '[':
        return array(v, depth + 1);
      case '"':
        v->kind = JsonValue::Kind::string;
        return string(&v->text);
      case 't':
        v->kind = JsonValue::Kind::boolean;
        v->boolean = true;
        return literal("true");
      case 'f':
        v->kind = JsonValue::Kind::boolean;
        v->boolean = false;
        return literal("false");
      case 'n':
        v->kind = JsonValue::Kind::null;
        return literal("null");
      default:
        // Stray bytes land here too: in "[1,]" the bracket after the comma reaches number(), which
        // reports "expected a value". That is how a trailing comma in an array is refused.
        return number(v);
    }
  }

  // The items of an object or an array, after its opening bracket: none, or items separated
  // by commas up to the closing bracket.
  template <typename Item>
  bool items_up_to(char close, const char* expected, int depth, Item item) {
    // Bounds the recursion, and so the stack used by hostile nesting: 16 open brackets are
    // accepted, and the 17th fails with pos_ still on it.
    if (depth > kMaxJsonDepth) return fail("nested too deeply");
    ++pos_;
    skip_space();
    // The empty form is accepted only here, directly after the opening bracket; once a comma has
    // been read, another item must follow.
    if (peek() == close) {
      ++pos_;
      return true;
    }
    for (;;) {
      skip_space();
      if (!item()) return false;
      skip_space();
      if (peek() == ',') {
        ++pos_;
      } else if (peek() == close) {
        ++pos_;
        return true;
      } else {
        return fail(expected);
      }
    }
  }

  bool object(JsonValue* v, int depth) {
    v->kind = JsonValue::Kind::object;
    return items_up_to('}', "expected ',' or '}'", depth, [&] {
      if (peek() != '"') return fail("expected a name in double quotes");
      JsonMember member;
      if (!string(&member.name)) return false;
      skip_space();
      if (peek() != ':') return fail("expected ':'");
      ++pos_;
      skip_space();
      if (!value(&member.value, depth)) return false;
      // Appended without a search for the name, so a repeated name gives two members and the
      // caller decides which one counts.
      v->members.push_back(std::move(member));
      return true;
    });
  }

  bool array(JsonValue* v, int depth) {
    v->kind = JsonValue::Kind::array;
    return items_up_to(']', "expected ',' or ']'", depth, [&] {
      JsonValue item;
      if (!value(&item, depth)) return false;
      v->items.push_back(std::move(item));
      return true;
    });
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  bool digits() {
    if (!is_digit(peek())) return fail("expected a digit");
    while (is_digit(peek())) ++pos_;
    return true;
  }

  // Keeps the spelling instead of converting it, so no precision is lost and the range is left to
  // json_integer().
  bool number(JsonValue* v) {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    // A leading zero ends the integer part. "012" therefore reads as 0, and the "12" left over is
    // refused by whichever caller looks at the next byte.
    if (peek() == '0') {
      ++pos_;
    } else if (!digits()) {
      // Back to the start, so that a lone "-" is reported where the value begins; this second
      // fail() replaces the error digits() has just set.
      pos_ = start;
      return fail("expected a value");
    }
    if (peek() == '.') {
      ++pos_;
      if (!digits()) return false;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!digits()) return false;
    }
    v->kind = JsonValue::Kind::number;
    v->text = std::string(in_.substr(start, pos_ - start));
    return true;
  }

  static void put_utf8(char32_t cp, std::string* out) {
    if (cp < 0x80) {
      *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      *out += static_cast<char>(0xC0 | (cp >> 6));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *out += static_cast<char>(0xE0 | (cp >> 12));
      *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *out += static_cast<char>(0xF0 | (cp >> 18));
      *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Leaves pos_ after the fourth digit, or on the first byte that is not one. *out is set only on
  // success.
  bool hex4(char32_t* out) {
    char32_t v = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
      const int d = platform::hex_value(peek());
      if (d < 0) return fail("expected four hexadecimal digits after \\u");
      v = v * 16 + static_cast<char32_t>(d);
    }
    *out = v;
    return true;
  }

  bool escape(std::string* out) {
    ++pos_;  // the backslash
    const char c = peek();
    // Steps past the letter even when the input ends after the backslash; the default case takes
    // the step back, which returns pos_ to the end of the input or to the unknown letter.
    ++pos_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        *out += c;
        return true;
      case 'b':
        *out += '\b';
        return true;
      case 'f':
        *out += '\f';
        return true;
      case 'n':
        *out += '\n';
        return true;
      case 'r':
        *out += '\r';
        return true;
      case 't':
        *out += '\t';
        return true;
      case 'u':
        break;
      default:
        --pos_;
        return fail("unknown escape");
    }
    char32_t cp;
    if (!hex4(&cp)) return false;
    // Surrogates must come as a high one followed by a low one, because half a pair has no valid
    // UTF-8 form for put_utf8() to write.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a low surrogate without a high one");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      char32_t low;
      if (in_.substr(pos_, 2) != "\\u") return fail("a high surrogate without a low one");
      pos_ += 2;
      if (!hex4(&low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail("a high surrogate without a low one");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    put_utf8(cp, out);
    return true;
  }

  // One UTF-8 character, checked: no overlong forms, no surrogates, nothing above U+10FFFF.
  bool utf8_char(std::string* out) {
    const auto b0 = static_cast<unsigned char>(peek());
    int extra;
    char32_t cp;
    if (b0 < 0x80) {
      *out += static_cast<char>(b0);
      ++pos_;
      // C0 and C1 are missing from the lead bytes because they could only begin overlong forms of
      // ASCII, and F5 upwards because they would exceed U+10FFFF.
      return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      cp = b0 & 0x07;
    } else {
      return fail("not UTF-8 text");
    }
    // The last continuation byte sits at pos_ + extra and must lie inside the input, or the loop
    // below would read beyond it.
    if (pos_ + extra >= in_.size()) return fail("not UTF-8 text");
    for (int i = 1; i <= extra; ++i) {
      const auto b = static_cast<unsigned char>(in_[pos_ + i]);
      if ((b & 0xC0) != 0x80) return fail("not UTF-8 text");
      cp = (cp << 6) | (b & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // The lead byte alone does not settle this: E0 80 80 decodes to 0, below the 0x800 that three
    // bytes need, and F4 90 80 80 decodes to 0x110000.
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return fail("not UTF-8 text");
    out->append(in_.substr(pos_, extra + 1));
    pos_ += extra + 1;
    return true;
  }

  // Appends to *out without clearing it, so callers pass an empty string. On failure it may hold
  // the part read so far.
  bool string(std::string* out) {
    ++pos_;  // the opening quote
    for (;;) {
      if (at_end()) return fail("a string is not closed");
      const auto c = static_cast<unsigned char>(peek());
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return fail("a control character inside a string");
      if (c == '\\') {
        if (!escape(out)) return false;
      } else if (!utf8_char(out)) {
        return false;
      }
    }
  }
};

}  // namespace

// Builds into a local value, so *value is untouched when parsing fails. Either pointer may be
// null.
bool parse_json(std::string_view input, JsonValue* value, JsonError* error) {
  Reader reader(input);
  JsonValue v;
  if (!reader.document(&v)) {
    if (error != nullptr) *error = reader.error();
    return false;
  }
  if (value != nullptr) *value = std::move(v);
  return true;
}

bool json_integer(const JsonValue& value, long low, long high, long* out) {
  if (value.kind != JsonValue::Kind::number) return false;
  // Judged by spelling, so "1.0" and "1e2" are refused even though their values are whole.
  if (value.text.find_first_of(".eE") != std::string::npos) return false;
  // strtol reports overflow only through errno and never clears it, so a leftover value would make
  // a good number fail.
  errno = 0;
  char* end = nullptr;
  const long n = std::strtol(value.text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0' || n < low || n > high) return false;
  *out = n;
  return true;
}

}  // namespace delivery
