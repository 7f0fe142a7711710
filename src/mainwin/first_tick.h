// The first PELLORAND tick of a session: the browser check and the files of the command line.
#pragma once

// Runs once: the hidden menus become ready, a browser is asked for unless the chosen one still
// exists, and every command-line file that exists opens, in argument order.
void FirstTick();
