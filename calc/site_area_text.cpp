// The site area worked out from the dimensions by each method, in square feet or acres, and
// the Site/View text of the grid made from it.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "calc/field_helpers.h"
#include "calc/site_area.h"
#include "console/expression.h"
#include "console/keyboard.h"
#include "console/number_text.h"

namespace calc {

namespace {

constexpr FieldCode kSiteArea = code("C-1-2");
constexpr FieldCode kAcresOption = code("T-1-1");
constexpr FieldCode kSiteView = code("E-1-8");
constexpr char kIrregular[] = "Irregular";
constexpr int kAcreDecimals = 2;

// Heron's formula; none when the three sides cannot close a triangle.
std::optional<double> heron(double p, double q, double r) {
  const double s = (p + q + r) / 2;
  const double t = (s - p) * (s - q) * (s - r) * s;
  if (t < 0) return std::nullopt;
  return std::sqrt(t);
}

// The area of four sides a, b, c, d by one of the four-side methods.
std::optional<double> four_side_area(const double* side, AreaMethod method, double extra) {
  const double a = side[0], b = side[1], c = side[2], d = side[3];
  switch (method) {
    case AreaMethod::opposite_sides:
      return (a + c) / 2 * (b + d) / 2;
    case AreaMethod::right_angle: {
      const std::optional<double> rest = heron(b, c, std::sqrt(a * a + d * d));
      if (!rest) return std::nullopt;
      return a * d * 0.5 + *rest;
    }
    case AreaMethod::angle: {
      const double theta = extra * kRadiansPerDegree;
      const double q = a * a - 2 * a * d * std::cos(theta) + d * d;
      if (q < 0) return std::nullopt;
      const double g = std::sqrt(q);
      const std::optional<double> first = heron(b, c, g), second = heron(a, d, g);
      if (!first || !second) return std::nullopt;
      return *first + *second;
    }
    case AreaMethod::diagonal: {
      const std::optional<double> first = heron(a, b, extra), second = heron(c, d, extra);
      if (!first || !second) return std::nullopt;
      return *first + *second;
    }
    default:
      return std::nullopt;
  }
}

std::optional<double> area_of(const char* dimensions, AreaMethod method, const char* extra) {
  double side[kSides];
  if (method == AreaMethod::plain) return console::evaluate(dimensions);
  if (method == AreaMethod::triangular) {
    parse_dimensions(side, 3, dimensions);
    return heron(side[0], side[1], side[2]);
  }
  parse_dimensions(side, kSides, dimensions);
  const double measured = console::text_to_number(extra, kExtraWidth);
  return four_side_area(side, method, measured);
}

// A number without padding, with the decimals given, in the number-format class of a field, in
// the style (a sign, a K) the number flags hold.
std::string unpadded_number(double x, int decimals, FieldCode f) {
  char text[kNumberScratchSize];
  console::number_flags().unpadded = true;
  console::number_to_text(x, text, kAreaWidth, static_cast<std::uint8_t>(decimals << 4),
                          field_entry(f).kind);
  return text;
}

bool is_run_char(char c) { return console::is_digit(c) || c == '.'; }

}  // namespace

std::string site_area_text(const char* dimensions, AreaMethod method, const char* extra) {
  if (method == AreaMethod::irregular) return kIrregular;
  const std::optional<double> area = area_of(dimensions, method, extra);
  if (!area || *area == 0) return {};
  // A computed area has no style of its own, whatever the last number read had.
  console::clear_number_style();
  const char acres = field_text(kAcresOption)[0];
  if (acres == 'Y' || acres == 'y')
    return unpadded_number(*area / kSquareFeetPerAcre, kAcreDecimals, kSiteArea) + " Acres +/-";
  return unpadded_number(*area, 0, kSiteArea) + " Sq.Ft. +/-";
}

int parse_dimensions(double* numbers, int n, const char* text) {
  for (int i = 0; i < n; ++i) numbers[i] = 0;
  int stored = 0;
  const char* p = text;
  while (*p != '\0' && stored < n) {
    if (!is_run_char(*p)) {
      ++p;
      continue;
    }
    // One run: digits and '.', and the commas that stand between two digits left out.
    char run[kNumberScratchSize];
    std::size_t length = 0;
    while (is_run_char(*p) || (*p == ',' && length > 0 && console::is_digit(run[length - 1]) &&
                               console::is_digit(p[1]))) {
      if (*p != ',' && length + 1 < sizeof run) run[length++] = *p;
      ++p;
    }
    run[length] = '\0';
    const double x = console::text_to_number(run, static_cast<int>(length));
    if (console::number_flags().number_valid) numbers[stored++] = x;
  }
  console::clear_number_style();
  return stored;
}

std::string site_view_text(const char* area, const char* view) {
  std::string out;
  // An area typed with a sign or in thousands (12.6K) keeps that style in the grid.
  const double v = console::text_to_grouped_number(area, static_cast<int>(std::strlen(area)));
  if (v != 0) {
    bool acres = false;
    for (const char* p = area; *p != '\0' && p[1] != '\0' && !acres; ++p)
      acres = console::to_upper(p[0]) == 'A' && console::to_upper(p[1]) == 'C';
    out = unpadded_number(v, acres ? kAcreDecimals : 0, kSiteView);
  } else {
    out.assign(area, std::strcspn(area, " "));
  }
  console::clear_number_style();
  trim_blanks(out);
  if (view[0] == '\0') return out;
  const int room = field_entry(kSiteView).width - static_cast<int>(out.size()) - 1;
  return out + "/" + std::string(view, strnlen(view, room > 0 ? room : 0));
}

}  // namespace calc
