// Choosing and starting the web browser.
#include "mainwin/browser.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/message_table.h"
#include "core/session_options.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"

namespace {

// What the options file keeps when the user would not choose a browser: still no browser.
constexpr std::string_view kDeclined = "nil declined";
// The order matters: DefaultBrowserProgram searches all folders for one name before it tries the
// next, so an opener in the last folder still wins over "firefox" in the first.
constexpr const char* kCommonBrowsers[] = {"xdg-open", "sensible-browser", "x-www-browser",
                                           "firefox", "chromium"};

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The prefix test also covers kDeclined, so a remembered refusal counts as no browser here;
// BrowserDeclined tells the two apart.
bool NoBrowserChosen(const std::string& command) {
  return command.empty() || command.starts_with("nil");
}

// Links are followed, so a link to a program qualifies. The execute bit for others decides, and a
// failing status counts as no program.
bool IsProgram(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::is_regular_file(status) &&
         (status.permissions() & std::filesystem::perms::others_exec) !=
             std::filesystem::perms::none;
}

} // namespace

std::string BrowserProgramOf(const std::string& command) {
  // Blanks are tried from the right, so the longest existing path wins: "/opt/my app/run **" is
  // first tested as "/opt/my app/run". The test blank > 0 keeps blank - 1 from wrapping round.
  for (size_t blank = command.rfind(' '); blank != std::string::npos && blank > 0;
       blank = command.rfind(' ', blank - 1))
    if (IsFile(command.substr(0, blank))) return command.substr(0, blank);
  if (IsFile(command)) return command;
  // Nothing on disk matched. Without a blank, find gives npos and substr returns the whole
  // command.
  return command.substr(0, command.find(' '));
}

bool BrowserExists() {
  return !NoBrowserChosen(Session.BrowserCommand) &&
         IsFile(BrowserProgramOf(Session.BrowserCommand));
}

std::vector<std::string> BrowserArgumentsFor(const std::string& command, const std::string& page) {
  std::vector<std::string> arguments;
  const std::string program = BrowserProgramOf(command);
  const std::string parameters = command.substr(std::min(command.size(), program.size()));
  size_t at = 0;
  while (at < parameters.size()) {
    const size_t start = parameters.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    size_t end = parameters.find(' ', start);
    if (end == std::string::npos) end = parameters.size();
    std::string argument = parameters.substr(start, end - start);
    // Parameters are split before the page goes in, so a page with blanks stays one argument:
    // "--url=**" with "/a b.html" gives "--url=/a b.html". The search resumes behind the inserted
    // page, so a "**" in the page's own name is not replaced again.
    for (size_t mark = argument.find("**"); mark != std::string::npos;
         mark = argument.find("**", mark + page.size())) {
      argument.replace(mark, 2, page);
    }
    arguments.push_back(argument);
    at = end;
  }
  return arguments;
}

// With required set, an existing browser ends the call without a dialog; otherwise a message comes
// first where there is something to report, then the file dialog. Cancelling that dialog leaves
// the stored command as it was and returns false.
bool SelectBrowser(bool required) {
  const std::string& command = Session.BrowserCommand;
  const std::string program = BrowserProgramOf(command);
  if (required) {
    if (BrowserExists()) return true;
    ShowInformation(62, NoBrowserChosen(command)
                            ? std::string(" (The browser has to be nominated only once)")
                            : " (Your previous browser " + program + " is no longer available)");
  } else if (!NoBrowserChosen(command)) {
    ShowInformation(64, IsFile(program) ? ": " + program : "could not be found : " + program);
  }
  FilePickRequest request;
  request.Caption = "  Selection of preferred web page browser (to view HTML code)";
  request.Folder = "/usr/bin/";
  const char* path = std::getenv("PATH");
  request.Name = DefaultBrowserProgram(path ? path : "");
  request.Filters = {{"Executable Files", "*"}};
  const std::optional<std::string> chosen = TheDialogs().PickFile(request);
  if (!chosen) {
    if (required) ShowWarning(62, " This will have to be done later...");
    return false;
  }
  std::string parameters = "**";
  if (const std::optional<std::string> entered = TheDialogs().Prompt(
          "Browser parameters (** for HTML file name insert point)", "", "**")) {
    // For an empty or all-blank entry find_first_not_of gives npos, which min cuts to the length,
    // so the parameters become empty instead of substr throwing. A cancelled prompt keeps "**".
    parameters = entered->substr(std::min(entered->size(), entered->find_first_not_of(' ')));
  }
  Session.BrowserCommand = *chosen + " " + parameters;
  return IsFile(*chosen);
}

std::string DefaultBrowserProgram(const std::string& searchPath) {
  for (const char* name : kCommonBrowsers) {
    size_t start = 0;
    while (start <= searchPath.size()) {
      size_t end = searchPath.find(':', start);
      if (end == std::string::npos) end = searchPath.size();
      const std::string folder = searchPath.substr(start, end - start);
      // An empty entry, as in "/bin::/usr/bin", is skipped and not taken as the current folder.
      if (!folder.empty()) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (IsProgram(candidate)) return candidate.string();
      }
      // After the last folder end equals the length, so start becomes one more than that and the
      // loop stops.
      start = end + 1;
    }
  }
  return {};
}

bool BrowserDeclined() {
  return Session.BrowserCommand.starts_with(kDeclined);
}

void CheckBrowserAtStart(const std::string& searchPath) {
  if (BrowserExists() || BrowserDeclined()) return;
  if (const std::string opener = DefaultBrowserProgram(searchPath); !opener.empty()) {
    Session.BrowserCommand = opener + " **";
    return;
  }
  // SelectBrowser also returns false when the picked path is not a file; the command it stored is
  // then replaced by the refusal.
  if (!SelectBrowser(true) && !BrowserExists()) Session.BrowserCommand = kDeclined;
}

bool LaunchPage(const std::string& page) {
  const std::string& command = Session.BrowserCommand;
  if (NoBrowserChosen(command)) return false;
  return TheLauncher().Start(BrowserProgramOf(command), BrowserArgumentsFor(command, page));
}
