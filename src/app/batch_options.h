// The command line of batch mode, read and checked before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BatchStep {
  enum class Kind {
    Window,
    Keys,
    Answer,
    Dump,
    Colours,
    State,
    SaveAs,
    SaveHtml,
    Clipboard,
    Form,
    Show,
    Activate
  };
  Kind What = Kind::Dump;
  std::string Value;    // the keys, the answer, the target file, the clipboard text, form actions
  std::string FormName; // --form and --show
  int Cols = 0;         // --window; Cols is also the window number of --activate
  int Rows = 0;
};

struct BatchOptions {
  bool Help = false;
  bool SaveOptions = false; // write the options file at the end, the options with it
  std::string Home;
  std::vector<std::string> Files;
  std::vector<BatchStep> Steps; // in the order given
};

// Reads the arguments that follow "--batch". Bad usage gives nothing, with the reason in error.
// "--" ends the options: every argument after it is a file.
std::optional<BatchOptions> ParseBatchOptions(const std::vector<std::string>& args,
                                              std::string& error);
// The text of --help.
extern const char* const kUsageText;
