// Fuzz target for the expression reader: any text must evaluate without a
// crash; a refused expression gives 0, an accepted one a finite value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/expression.h"
#include "console/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string before = text;
  console::reset_calc_state();
  const double value = console::evaluate(text.c_str());
  const console::CalcState& cs = console::calc_state();
  if (cs.calc_error && value != 0.0) std::abort();
  if (!std::isfinite(value)) std::abort();
  if (cs.number_count < 0 || cs.x_count < 0) std::abort();
  if (text != before) std::abort();  // the caller's text is left as it was
  const int decimals = console::expression_decimals(text.c_str());
  if (decimals < 0 || decimals > console::kMaxTotalDecimals) std::abort();
  return 0;
}
