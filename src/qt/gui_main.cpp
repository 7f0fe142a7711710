// Starting the windowed editor: the Qt services, the session and the main window.
#include "qt/gui_main.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/batch_options.h"
#include "app/program_folder.h"
#include "app/program_version.h"
#include "core/read_ahead.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "platform/clipboard.h"
#include "platform/font_metrics.h"
#include "platform/launcher.h"
#include "platform/printer.h"
#include "platform/timers.h"
#include "qt/dialog_widgets.h"
#include "qt/font_config_warm_up.h"
#include "qt/main_frame.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_launcher.h"
#include "qt/qt_printer.h"
#include "qt/qt_timers.h"
#include "qt/qt_window_capture.h"

// Runs the windowed editor from its arguments to its exit status. Options are parsed first, so
// help, version and usage errors return before any thread or toolkit starts. Fonts and files are
// then loaded in the background while the Qt services are created and installed; the session
// starts on top of them, and the main window lives in an inner block around the event loop.
// Shutdown goes the other way: window, session, services.
int RunGui(int argc, char** argv) {
  std::string home;
  std::vector<std::string> files;
  bool filesOnly = false;
  bool quitOnFirstPaint = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // After "--" everything is a file, so "-- --help" opens a file named "--help".
    if (filesOnly || !arg.starts_with("--")) {
      files.push_back(arg);
    } else if (arg == "--") {
      filesOnly = true;
    } else if (arg == "--help") {
      std::cout << kUsageText;
      return 0;
    } else if (arg == "--version") {
      std::cout << VersionText() << "\n";
      return 0;
    } else if (arg == "--quit-on-first-paint") {
      // A missing or empty directory after --home fails this test and ends in the usage error.
      quitOnFirstPaint = true;
    } else if (arg == "--home" && i + 1 < argc && *argv[i + 1]) {
      home = argv[++i];
    } else {
      std::cerr << "quorvane: unknown option or missing value: " << arg
                << "\nTry 'quorvane --help'.\n";
      return 2;
    }
  }

  FontConfigWarmUp fonts;
  const std::string programPath =
      ProgramPathFor(home, std::getenv("QUORVANE_HOME"), ExecutablePath(argv[0]));
  // The files are read while the toolkit starts, so that the first tick finds them loaded.
  ReadFilesAhead(programPath, files);

  QApplication app(argc, argv);
  // The services are locals declared outside the window's block, so they outlive both the window
  // and the session that use them.
  QtDialogs dialogs;
  QtClipboard clipboard;
  QtTimers timers;
  QtFontMetrics metrics;
  QtLauncher launcher;
  QtPrinter printer;
  InstallDialogs(&dialogs);
  InstallClipboard(&clipboard);
  InstallTimers(&timers);
  InstallFontMetrics(&metrics);
  InstallLauncher(&launcher);
  InstallPrinter(&printer);

  StartSession(programPath);
  int status = 0;
  fonts.Wait();
  {
    // The block destroys the window before EndSession runs.
    MainFrame frame;
    dialogs.SetParent(&frame);
    printer.DialogParent = &frame;
    // The active child is looked up at each call, and is null when no child window is active.
    QtWindowCapture capture(&frame, [&frame]() -> QWidget* {
      QMdiSubWindow* active = frame.Area()->activeSubWindow();
      return active ? active->widget() : nullptr;
    });
    InstallWindowCapture(&capture);
    InstallDialogWidgets();
    // The first tick of the session timer opens them, once the main window is up.
    MainWindow.CommandLineFiles = files;
    if (quitOnFirstPaint) frame.QuitOnFirstPaint();
    // Other top-level windows (a floating panel, a dialog) must not keep the program running.
    QObject::connect(&frame, &MainFrame::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frame.show();
    status = QApplication::exec();
    // These pointers refer to objects that die at the end of the block, so they are withdrawn
    // first.
    InstallWindowCapture(nullptr);
    dialogs.SetParent(nullptr);
    printer.DialogParent = nullptr;
  }
  EndSession();
  DropReadAhead();
  // The services are withdrawn only after the session has ended, in the reverse order of
  // installing, before the locals behind them are destroyed.
  InstallPrinter(nullptr);
  InstallLauncher(nullptr);
  InstallFontMetrics(nullptr);
  InstallTimers(nullptr);
  InstallClipboard(nullptr);
  InstallDialogs(nullptr);
  return status;
}
