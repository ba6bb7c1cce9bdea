// landprint: the print program that the loader runs for the print command line.
#include "delivery/print_program.h"

int main(int argc, char** argv) { return delivery::print_program_main(argc, argv); }
