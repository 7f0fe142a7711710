// QTimer behind each timer.
#include "qt/qt_timers.h"

#include <QTimer>

// Owns one parentless QTimer for each id, so the destructor has to delete them. Create leaves a
// timer stopped until SetRunning starts it; an unknown id is ignored and counts as not running.
QtTimers::~QtTimers() {
  for (auto& [id, timer] : Entries)
    delete timer;
}

TimerId QtTimers::Create(int intervalMs, std::function<void()> tick) {
  auto* timer = new QTimer;
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
  Entries[++Last] = timer;
  return Last;
}

void QtTimers::SetRunning(TimerId timer, bool running) {
  const auto it = Entries.find(timer);
  if (it == Entries.end()) return;
  // Starting a timer that already runs begins its interval afresh.
  if (running)
    it->second->start();
  else
    it->second->stop();
}

bool QtTimers::IsRunning(TimerId timer) const {
  const auto it = Entries.find(timer);
  return it != Entries.end() && it->second->isActive();
}
