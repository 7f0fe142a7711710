// Handing text to an edit window as a recorded macro is replayed.
#pragma once

#include <string_view>

#include "app/batch_front_end.h"

// "##" and the two characters after it run as one command code; every other character is typed
// as a one-character code; carriage returns and line feeds are skipped. Each code goes to the
// window active at that moment, so a command that switches windows takes the keys with it.
// Returns false when no window was there to take a code. A quit stops the replay.
bool ReplayKeys(std::string_view text, const BatchFrontEnd& frontEnd);
