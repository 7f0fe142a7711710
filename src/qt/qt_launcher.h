// Starting programs through QProcess, detached, with an argument list.
#pragma once

#include "platform/launcher.h"

class QtLauncher : public Launcher {
public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};
