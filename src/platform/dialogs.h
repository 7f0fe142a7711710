// Modal boxes, questions and prompts, as the windowing system shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class BoxKind { Warning, Information, Error, Confirmation };
enum class BoxButtons { Ok, YesNoCancel, OkCancel, YesNo };
enum class BoxAnswer { Ok, Yes, No, Cancel };

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // A modal box. index is the message-table entry it shows, or -1 for a box of fixed wording.
  virtual BoxAnswer Box(BoxKind kind, BoxButtons buttons, std::string_view text,
                        int index = -1) = 0;
  // The one-line input prompt: the entered text on OK, nothing on Cancel.
  virtual std::optional<std::string> Prompt(std::string_view caption, std::string_view prompt,
                                            std::string_view initial) = 0;
};

// The dialogs in use: the headless ones until a front end installs its own.
Dialogs& TheDialogs();
void InstallDialogs(Dialogs* dialogs);
