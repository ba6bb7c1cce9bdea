// Reading the document command's number list.
#include "library/number_list.h"

namespace library {

// Collects each run of digits as a number; any other character only separates, and a null text
// gives an empty list.
std::vector<int> list_numbers(const char* text) {
  std::vector<int> numbers;
  for (const char* p = text; p != nullptr && *p != '\0';) {
    if (*p < '0' || *p > '9') {
      ++p;
      continue;
    }
    int value = 0;
    // From 100000 on, further digits are dropped: 1234567 reads as 123456.
    for (; *p >= '0' && *p <= '9'; ++p) value = value < 100000 ? value * 10 + (*p - '0') : value;
    numbers.push_back(value);
  }
  return numbers;
}

int first_number(const char* text) {
  const std::vector<int> numbers = list_numbers(text);
  return numbers.empty() ? 0 : numbers.front();
}

}  // namespace library
