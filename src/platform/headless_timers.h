// Timers that tick only when told to, so that tests and batch mode decide when time passes.
#pragma once

#include <vector>

#include "platform/timers.h"

class HeadlessTimers : public Timers {
public:
  TimerId Create(int intervalMs, std::function<void()> tick) override;
  void SetRunning(TimerId timer, bool running) override;
  bool IsRunning(TimerId timer) const override;
  // Runs one tick of the timer; false (and nothing runs) when it is stopped or unknown.
  bool Tick(TimerId timer);
  int IntervalOf(TimerId timer) const;

private:
  struct Entry {
    int IntervalMs = 0;
    std::function<void()> OnTick;
    bool Running = false;
  };
  const Entry* Find(TimerId timer) const;
  std::vector<Entry> Entries; // timer n is entry n - 1
};
