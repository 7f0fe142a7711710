// The windowed editor's entry point.
#pragma once

// Runs the editor with its main window: `quorvane [--home DIR] [FILE]...`. Returns the exit
// status (2 on bad usage).
int RunGui(int argc, char** argv);
