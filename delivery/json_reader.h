// A strict reader of JSON text (RFC 8259): objects keep their members in order, strings come
// out as UTF-8 with every escape resolved, numbers as their text.  Input of outside origin:
// its size and nesting are bounded, and malformed input gives an error with its place.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace delivery {

constexpr std::size_t kMaxJsonBytes = 4 * 1024 * 1024;
constexpr int kMaxJsonDepth = 16;

struct JsonMember;

struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  bool boolean = false;
  std::string text;  // a string's UTF-8, or a number as written
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in the order of the text, duplicates kept
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

struct JsonError {
  std::size_t line = 0, column = 0;  // from 1; column counts bytes
  std::string message;
};

// Reads one JSON value filling the whole input (white space around it allowed, and a leading
// UTF-8 byte order mark).  False, with *error telling what and where, when it is not JSON.
bool parse_json(std::string_view input, JsonValue* value, JsonError* error);

// The integer a number's text stands for, when it is a whole number between low and high.
bool json_integer(const JsonValue& value, long low, long high, long* out);

}  // namespace delivery
