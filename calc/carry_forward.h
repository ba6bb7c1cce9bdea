// Values typed once and carried into later pages: the rule that decides whether a destination
// that holds something else is kept, asked about or replaced, its question box, and the
// handlers that carry the subject's address, sale price, date of sale and location into the
// grid and the client's name and address onto page A.
#pragma once
#include <cstddef>
#include <string>

#include "calc/field_code.h"

namespace calc {

// The headings of the destinations' pages, shown in the question box.
constexpr char kGridTitle[] = "**** SALES COMPARISON ANALYSIS ****";
constexpr char kSubjectTitle[] = "**** SUBJECT ****";

// carry_mode: a destination holding something else is kept, asked about or replaced; any
// other value keeps it.
constexpr int kCarryKeep = 0, kCarryAsk = 1, kCarryReplace = 2;
// A carried text holds at most this many characters.
constexpr std::size_t kCarryTextLength = 199;

// The new source text into the destination, unless the destination holds what the appraiser
// put there (it differs from the old source text) and carry_mode keeps it or the appraiser
// answers N.  Texts agree when they agree in the destination's width without regard to case.
// title is the heading of the destination's page.  True when the destination was replaced.
bool carry_forward(FieldCode destination, const std::string& new_text, const std::string& old_text,
                   const char* title);
// The question box "Carry forward destination field contains:" ... "(Y/N)? _" over the middle
// of the screen, asked until Y or N (with a beep before each key); true for Y.  False at once
// when the texts agree in width characters without regard to case.
bool confirm_replace(const std::string& new_text, const char* current, int width, const char* code,
                     const char* title, const char* label);

// The Location text of the grid from the three location boxes of B-1 and the four rating boxes
// of "Appeal to Market" on B-2 (the first of which may hold a text): "Suburban/Avg.".
std::string location_text(const char* const location[3], const char* const rating[4]);
// out followed by the rating ("Good", "Avg." after a location, "Average" alone, "Fair", "Poor"
// or the text of the first box), a slash between them.
std::string rating_text(std::string out, const char* const rating[4]);
// The client's address as one line: "12 Oak St, Suite 4 Springfield IL".
std::string client_address_text(const char* address, const char* address2, const char* csz);

int carry_address(int next, int key);     // A-1-3, A-1-4 into E-1-1, E-1-2
int carry_sale_price(int next, int key);  // A-1-11 into E-1-3
int carry_sale_date(int next, int key);   // A-1-12 into E-1-6
int carry_location(int next, int key);    // B-1-1, B-2-45: the location summary into E-1-7
int carry_client(int next, int key);      // M-1-3 ... M-1-6 into A-1-17, A-1-18
// Entering M-1-4 ... M-1-6: whether A-1-18 matches the client's address.
int note_client_address(int field, int key);

}  // namespace calc
