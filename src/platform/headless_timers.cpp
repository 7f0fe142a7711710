// Timers ticked by hand.
#include "platform/headless_timers.h"

TimerId HeadlessTimers::Create(int intervalMs, std::function<void()> tick) {
  Entries.push_back({intervalMs, std::move(tick), false});
  return static_cast<TimerId>(Entries.size());
}

const HeadlessTimers::Entry* HeadlessTimers::Find(TimerId timer) const {
  if (timer < 1 || timer > static_cast<TimerId>(Entries.size())) return nullptr;
  return &Entries[timer - 1];
}

void HeadlessTimers::SetRunning(TimerId timer, bool running) {
  if (Find(timer)) Entries[timer - 1].Running = running;
}

bool HeadlessTimers::IsRunning(TimerId timer) const {
  const Entry* entry = Find(timer);
  return entry && entry->Running;
}

bool HeadlessTimers::Tick(TimerId timer) {
  if (!IsRunning(timer)) return false;
  // A copy, so that a tick that creates timers cannot pull the callback from under itself.
  const std::function<void()> onTick = Entries[timer - 1].OnTick;
  if (onTick) onTick();
  return true;
}

int HeadlessTimers::IntervalOf(TimerId timer) const {
  const Entry* entry = Find(timer);
  return entry ? entry->IntervalMs : 0;
}
