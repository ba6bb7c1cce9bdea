// menuhost: the loader that keeps the host segment, starts the form module
// and runs the command lines it leaves behind.
#include "loader/menuhost.h"

int main(int argc, char** argv) { return loader::menuhost_main(argc, argv); }
