// The main window's two timers: the change clock, the unsaved-minutes panels and autosave.
#pragma once

#include <cstdint>
#include <string>

// The file as it stands on disk (its modification time and size folded together); 0 when it is
// not there.
int64_t DiskStampOf(const std::string& path);
// The minutes after which the unsaved-minutes panel turns red.
int WarningThreshold(int saveTimeMinutes);

// One tick of PELLORAND (every 300 ms); now is in seconds since the epoch. The first counted
// tick and every 180th after it update the session caption and every window's change clock,
// and save files automatically.
void PellorandTick(double now);
// One tick of Timer1 (every 50 ms): the drag auto-scroll, else the start of the change clock.
void Timer1Tick(double now);
// The work of the 180th tick on its own: the session minutes and each window's change clock.
void UpdateChangeClocks(double now);
