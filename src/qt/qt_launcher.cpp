// Detached program start.
#include "qt/qt_launcher.h"

#include <QProcess>
#include <QStringList>

// Passes each argument as its own list entry, so blanks inside one need no quoting, and does not
// wait for the program to finish.
bool QtLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments)
    list << QString::fromLocal8Bit(argument);
  return QProcess::startDetached(QString::fromLocal8Bit(program), list);
}
