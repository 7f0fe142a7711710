// A launcher that starts nothing and records what it was asked to start.
#pragma once

#include "platform/launcher.h"

struct LaunchRequest {
  std::string Program;
  std::vector<std::string> Arguments;
};

class HeadlessLauncher : public Launcher {
public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    Requests.push_back({program, arguments});
    return Succeeds;
  }
  bool Succeeds = true;
  std::vector<LaunchRequest> Requests;
};
