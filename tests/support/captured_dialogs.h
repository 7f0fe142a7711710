// Test helper: installs headless dialogs whose output is kept in a string, for one test's scope.
#pragma once

#include <sstream>
#include <string>

#include "platform/headless_dialogs.h"

// While it lives, every box and question goes to this object: queue answers with Answer() and read
// what was shown with Output() ("message N: TEXT" and "question: TEXT -> ANSWER" lines).
class CapturedDialogs {
public:
  CapturedDialogs() { InstallDialogs(&Headless); }
  ~CapturedDialogs() { InstallDialogs(nullptr); }
  CapturedDialogs(const CapturedDialogs&) = delete;
  CapturedDialogs& operator=(const CapturedDialogs&) = delete;

  void Answer(std::string answer) { Headless.QueueAnswer(std::move(answer)); }
  std::string Output() const { return Stream.str(); }
  // The output so far, which is then forgotten.
  std::string TakeOutput() {
    std::string text = Stream.str();
    Stream.str({});
    return text;
  }
  bool HadUnanswered() const { return Headless.HadUnanswered(); }
  HeadlessDialogs& Dialogs() { return Headless; }

private:
  std::ostringstream Stream;
  HeadlessDialogs Headless{Stream};
};
