// Dialogs without a screen, for batch mode and the tests.
#include "platform/headless_dialogs.h"

namespace {
constexpr std::string_view kTextAnswer = "text:";
constexpr std::string_view kNoAnswer = "(no answer)";
} // namespace

bool HeadlessDialogs::IsAnswer(std::string_view answer) {
  return answer == "yes" || answer == "no" || answer == "cancel" || answer == "ok" ||
         answer.starts_with(kTextAnswer);
}

std::optional<std::string> HeadlessDialogs::NextAnswer() {
  if (Answers.empty()) return std::nullopt;
  std::string answer = std::move(Answers.front());
  Answers.pop_front();
  return answer;
}

void HeadlessDialogs::Ask(std::string_view text, std::string_view answer) {
  if (answer == kNoAnswer) Unanswered = true;
  *Out << "question: " << text << " -> " << answer << '\n' << std::flush;
}

BoxAnswer HeadlessDialogs::Box(BoxKind, BoxButtons buttons, std::string_view text, int index) {
  if (buttons == BoxButtons::Ok) {
    *Out << "message";
    if (index >= 0) *Out << ' ' << index;
    *Out << ": " << text << '\n' << std::flush;
    return BoxAnswer::Ok;
  }
  const bool hasCancel = buttons != BoxButtons::YesNo;
  const bool hasYesNo = buttons != BoxButtons::OkCancel;
  const std::optional<std::string> answer = NextAnswer();
  std::optional<BoxAnswer> chosen;
  if (answer && hasYesNo && *answer == "yes") chosen = BoxAnswer::Yes;
  if (answer && hasYesNo && *answer == "no") chosen = BoxAnswer::No;
  if (answer && !hasYesNo && *answer == "ok") chosen = BoxAnswer::Ok;
  if (answer && hasCancel && *answer == "cancel") chosen = BoxAnswer::Cancel;
  if (!chosen) {
    Ask(text, kNoAnswer);
    return hasCancel ? BoxAnswer::Cancel : BoxAnswer::No;
  }
  Ask(text, *answer);
  return *chosen;
}

std::optional<std::string> HeadlessDialogs::Prompt(std::string_view caption,
                                                   std::string_view prompt,
                                                   std::string_view initial) {
  std::string text(caption);
  if (!text.empty() && !prompt.empty()) text += " / ";
  text += prompt;
  const std::optional<std::string> answer = NextAnswer();
  if (answer && answer->starts_with(kTextAnswer)) {
    Ask(text, *answer);
    return answer->substr(kTextAnswer.size());
  }
  if (answer && *answer == "ok") {
    Ask(text, *answer);
    return std::string(initial);
  }
  if (answer && *answer == "cancel") {
    Ask(text, *answer);
    return std::nullopt;
  }
  Ask(text, kNoAnswer);
  return std::nullopt;
}

std::optional<std::string> HeadlessDialogs::PickFile(const FilePickRequest& request) {
  std::string text = request.Caption;
  if (!text.empty()) text += " / ";
  text += request.Folder + request.Name;
  for (;;) {
    const std::optional<std::string> answer = NextAnswer();
    if (answer && *answer == "cancel") {
      Ask(text, *answer);
      return std::nullopt;
    }
    if (!answer || !answer->starts_with(kTextAnswer)) {
      Ask(text, kNoAnswer);
      return std::nullopt;
    }
    Ask(text, *answer);
    std::string path = answer->substr(kTextAnswer.size());
    if (!path.starts_with('/')) path = request.Folder + path;
    if (!request.Accept || request.Accept(path)) return path;
  }
}
