// The invoice arithmetic of page L: the total of the amounts, the tax, the amount due.
#pragma once

namespace calc {

int total_invoice(int next, int key);       // an amount left: total, tax and amount due
int compute_tax(int next, int key);         // L-1-17, L-1-18 left: the tax amount
int compute_amount_due(int next, int key);  // L-1-16 ... L-1-20 left: the amount due

}  // namespace calc
