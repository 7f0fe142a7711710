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
// The ticks from now to the next one with work: the ticks before it only count, so that a front
// end may sleep through them and hand them over at once; 0 when none will have work until an edit
// window opens.
int64_t PellorandTicksToWork();
// count ticks at once, the last of them at now.
void PellorandTicks(double now, int64_t count);
// One tick of Timer1 (every 50 ms): the drag auto-scroll, else the start of the change clock.
void Timer1Tick(double now);
// Whether Timer1 has work of its own: a drag auto-scroll is running. Otherwise its work follows
// what the user did, and one tick after each input does it as well as ticking every 50 ms.
bool Timer1Due();
// The work of the 180th tick on its own: the session minutes and each window's change clock.
void UpdateChangeClocks(double now);
