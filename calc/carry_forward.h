// Values typed once and carried into later pages: the subject's address, sale price, date of
// sale and location into the grid, the client's name and address onto page A.
#pragma once

namespace calc {

int carry_address(int next, int key);     // A-1-3, A-1-4 into E-1-1, E-1-2
int carry_sale_price(int next, int key);  // A-1-11 into E-1-3
int carry_sale_date(int next, int key);   // A-1-12 into E-1-6
int carry_location(int next, int key);    // B-1-1, B-2-45: the location summary into E-1-7
int carry_client(int next, int key);      // M-1-3 ... M-1-6 into A-1-17, A-1-18
// Entering M-1-4 ... M-1-6: whether A-1-18 matches the client's address.
int note_client_address(int field, int key);

}  // namespace calc
