// picker: the file selector of this installation.
#include "selector/picker.h"

int main(int argc, char** argv) { return selector::picker_main(argc, argv); }
