// The windowed editor's program, started by quorvane for everything but batch mode.
#include "qt/gui_main.h"

int main(int argc, char** argv) { return RunGui(argc, argv); }
