// The version comes from the build (the project version), nowhere else.
#include "app/program_version.h"

std::string VersionText() {
  return std::string("quorvane ") + QV_VERSION;
}
