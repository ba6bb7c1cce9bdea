// The site area from the lot dimensions of page C and the subject's Site/View row of the grid.
#pragma once
#include <string>

namespace calc {

// How an area is worked out from the dimensions.
enum class AreaMethod {
  plain,           // the dimensions read as one expression (100X150)
  triangular,      // three sides
  opposite_sides,  // four sides, the opposite ones averaged
  right_angle,     // four sides, the first and last at 90 degrees
  angle,           // four sides and the angle between the first and the last
  diagonal,        // four sides and the diagonal between the first and the last
  irregular,       // no area, the word "Irregular"
};

constexpr double kSquareFeetPerAcre = 43560.0;
constexpr double kRadiansPerDegree = 0.0174532925;
// The angle or diagonal is typed into 7 places and kept with two decimals.
constexpr int kExtraWidth = 7;
// The sides a, b, c, d: the first four numbers of the dimensions.
constexpr int kSides = 4;
// An area is formatted into 8 places, before its unit.
constexpr int kAreaWidth = 8;

// Exit handler of C-1-1: the site area into C-1-2, asking how three or four dimensions are
// taken; then the Site/View row of the grid.
int recalc_site_area(int next, int key);
// Exit handler of C-1-2 and C-2-5 (and called by recalc_site_area): the Site/View text of the
// site area and the view carried into E-1-8.
int carry_site_view(int next, int key);

// The area of the dimensions by a method, as C-1-2 shows it ("15000 Sq.Ft. +/-", "0.34 Acres
// +/-" when T-1-1 asks for acres, "Irregular"); empty when no area can be given.  extra is the
// angle in degrees or the diagonal in feet of the methods that take one.
std::string site_area_text(const char* dimensions, AreaMethod method, const char* extra);

// Up to n numbers of the text into numbers[0..n-1] (the others 0): runs of digits and '.', a
// comma between two digits being left out as the expression reader leaves it out.  Gives the
// count read.
int parse_dimensions(double* numbers, int n, const char* text);

// The Site/View text of the grid: the area's number ("1.25" for acres, "15000" for square
// feet, else the area's first word), a slash and as much of the view as E-1-8 holds.
std::string site_view_text(const char* area, const char* view);

}  // namespace calc
