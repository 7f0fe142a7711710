// Timers as QTimers of the user-interface thread.
#pragma once

#include <map>

#include "platform/timers.h"

// Maps each id to a QTimer that the class owns and deletes.
class QTimer;

class QtTimers : public Timers {
public:
  ~QtTimers() override;
  TimerId Create(int intervalMs, std::function<void()> tick) override;
  void SetRunning(TimerId timer, bool running) override;
  bool IsRunning(TimerId timer) const override;

private:
  std::map<TimerId, QTimer*> Entries;
  // Raised before use, so the first id is 1.
  TimerId Last = 0;
};
