// The figures of a comparable column: base value, limits from the guidelines, each adjustment
// brought to the precision its field shows, net and gross, and which of them exceed a limit.
#include "calc/grid_figures.h"

#include <cmath>
#include <cstring>

#include "calc/grid.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "platform/host_block.h"

namespace calc {

namespace {

constexpr FieldCode kPriceBasisOption = code("T-1-4");
constexpr FieldCode kDecimalsOption = code("T-1-5");
constexpr int kMaxDecimals = 3;

// A guideline percentage of the base value.
double limit_of(std::size_t guideline, double base) {
  return host_percentage(guideline) / 100.0 * base;
}

}  // namespace

GridSettings grid_settings() {
  const char basis = field_text(kPriceBasisOption)[0];
  const char decimals = field_text(kDecimalsOption)[0];
  GridSettings s{};
  s.per_unit_base = basis == 'Y' || basis == 'y';
  s.decimals = decimals >= '0' && decimals <= '0' + kMaxDecimals ? decimals - '0' : 0;
  return s;
}

int base_field_of(int k, const GridSettings& settings) {
  return comparable_first(k) + (settings.per_unit_base ? kPricePerUnitRow : kSalesPriceRow);
}

Adjustment parse_adjustment(const char* text, double base) {
  const double v = console::text_to_grouped_number(text, static_cast<int>(std::strlen(text)));
  const char* start = console::skip_spaces(text);
  const std::size_t kept = std::strspn(start, "1234567890+-/Kk.,%");
  Adjustment a{};
  if (std::memchr(start, '%', kept) != nullptr) {
    a.is_percentage = true;
    a.percentage = v;
    a.amount = v / 100.0 * base;
  } else {
    a.amount = v;
    a.percentage = base == 0.0 ? 0.0 : v / base * 100.0;
  }
  return a;
}

void figure_column(GridTable table, int k, const GridSettings& settings, ColumnFigures& out) {
  out.base_field = base_field_of(k, settings);
  out.base = field_value(grid_field(table, out.base_field));
  out.line_limit = limit_of(platform::hb::kLineGuideline, out.base);
  out.net = 0.0;
  out.gross = 0.0;
  out.any_over_line = false;
  const auto format = static_cast<std::uint8_t>(settings.decimals << 4);
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const FieldCode f = grid_field(table, adjustment_field(k, i));
    const form::FieldEntry& field = field_entry(f);
    const Adjustment a = parse_adjustment(field_text(f), out.base);
    // The amount as the field shows it: formatted with the style the text was typed in (a
    // sign, a K) and read back.
    const int width = scratch_width(field);
    console::number_to_text(a.amount, out.shown[i], width, format, field.kind);
    const double amount = console::text_to_number(out.shown[i], width);
    out.amount[i] = amount;
    out.is_percentage[i] = a.is_percentage;
    out.net += amount;
    out.gross += std::fabs(amount);
    out.over_line[i] = std::fabs(amount) > out.line_limit;
    out.any_over_line = out.any_over_line || out.over_line[i];
  }
  // Reading the texts left the style of the last one; nothing formatted later inherits it.
  console::clear_number_style();
  out.gross_flag = out.gross > limit_of(platform::hb::kGrossGuideline, out.base);
  out.net_flag = std::fabs(out.net) > limit_of(platform::hb::kNetGuideline, out.base);
}

}  // namespace calc
