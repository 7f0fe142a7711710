// Repeating timers that tick on the user-interface thread.
#pragma once

#include <functional>

using TimerId = int;

class Timers {
public:
  virtual ~Timers() = default;
  // Creates a stopped timer that calls tick every intervalMs milliseconds once started.
  virtual TimerId Create(int intervalMs, std::function<void()> tick) = 0;
  virtual void SetRunning(TimerId timer, bool running) = 0;
  virtual bool IsRunning(TimerId timer) const = 0;
};

// The timers in use: headless ones (ticked by hand) until a front end installs its own.
Timers& TheTimers();
void InstallTimers(Timers* timers);
