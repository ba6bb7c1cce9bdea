// The handlers of the trigger tables for the site area, carry forward, the neighbourhood
// checks, the invoice totals and the options label: in this version each leaves the fields
// and the screen as they are.
#include "calc/carry_forward.h"
#include "calc/invoice_totals.h"
#include "calc/neighbourhood_checks.h"
#include "calc/options_page.h"
#include "calc/site_area.h"

namespace calc {

int recalc_site_area(int next, int) { return next; }
int carry_site_view(int next, int) { return next; }

int carry_address(int next, int) { return next; }
int carry_sale_price(int next, int) { return next; }
int carry_sale_date(int next, int) { return next; }
int carry_location(int next, int) { return next; }
int carry_client(int next, int) { return next; }
int note_client_address(int field, int) { return field; }

int total_land_use(int next, int) { return next; }
int check_land_use_total(int next, int) { return next; }
int check_predominant(int next, int) { return next; }
int mark_rating_row(int next, int) { return next; }
int highlight_range_headers(int field, int) { return field; }
void mark_rating_rows(int, int) {}
void note_land_use_under(int, int) {}
void note_analysis_exceptions(int, int) {}

int total_invoice(int next, int) { return next; }
int compute_tax(int next, int) { return next; }
int compute_amount_due(int next, int) { return next; }

void show_price_basis_label(int, int) {}

}  // namespace calc
