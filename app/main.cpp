// landform: the form module.  Started by the loader with the report name and
// an optional mode word.
#include "app/startup.h"

int main(int argc, char** argv) { return app::module_main(argc, argv); }
