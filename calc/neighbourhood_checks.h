// The checks of the neighbourhood pages: land use totalled to at most 100, the predominant
// price and age within their ranges, the Fair and Poor ratings marked, and the notes of B-3.
#pragma once
#include "calc/field_code.h"

namespace calc {

// B-1-25, the total of the present land use in percent, which may not pass the whole.
constexpr FieldCode kLandUseTotal = code("B-1-25");
constexpr double kWholeLand = 100;

int total_land_use(int next, int key);        // B-1-19 ... B-1-24: the total into B-1-25
int check_land_use_total(int next, int key);  // the message when the total is over 100
int check_predominant(int next, int key);     // B-1-37 ... B-1-42: the range messages
int mark_rating_row(int next, int key);       // B-2: the row's label in colour 9
// Entering a field of B-1: the "PRICE" and "AGE" headers lit while in B-1-37 ... B-1-42.
int highlight_range_headers(int field, int key);

void mark_rating_rows(int subscreen, int letter);          // B-2 drawn
void note_land_use_under(int subscreen, int letter);       // B-3 drawn
void note_analysis_exceptions(int subscreen, int letter);  // B-3 drawn

}  // namespace calc
