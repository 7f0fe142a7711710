// Starting another program without waiting for it.
#pragma once

#include <string>
#include <vector>

class Launcher {
public:
  virtual ~Launcher() = default;
  // Starts program directly with its arguments (no shell); false when it could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The launcher in use: a headless one that only records until a front end installs its own.
Launcher& TheLauncher();
void InstallLauncher(Launcher* launcher);
