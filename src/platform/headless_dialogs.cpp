// Dialogs without a screen, for batch mode and the tests.
#include "platform/headless_dialogs.h"

#include <vector>

#include "platform/form.h"

namespace {
// Answers dialogs from a queue filled beforehand and prints what was asked and answered. Each
// dialog with a choice takes the front answer through NextAnswer, checks it against what it
// accepts, and otherwise ends as cancelled or No. An answer is used up even when it does not fit,
// so the queue has to follow the order in which the dialogs appear. Unanswered and FormProblem
// keep failures for the caller to collect later.
constexpr std::string_view kTextAnswer = "text:";
constexpr std::string_view kNoAnswer = "(no answer)";
constexpr std::string_view kFormAnswer = "form:";
constexpr std::string_view kApplyAnswer = "apply:";

// "NAME,SIZE" or "NAME,SIZE,bold".
bool ParseFontAnswer(const std::string& value, FontSpec& font) {
  const size_t comma = value.find(',');
  // Without a first comma no second search may run: npos + 1 wraps to 0 and would start over at
  // the beginning.
  const size_t second = comma == std::string::npos ? comma : value.find(',', comma + 1);
  // "Arial,12,bold" has commas at 5 and 8, so this takes 2 characters from 6, "12". With no second
  // comma the count is huge and substr stops at the end of the value.
  const std::string size =
      comma == std::string::npos ? "" : value.substr(comma + 1, second - comma - 1);
  const std::string style = second == std::string::npos ? "" : value.substr(second + 1);
  // Three digits at most keep stoi below from throwing on overflow; a size of 0 passes.
  const bool sizeOk = !size.empty() && size.size() <= 3 &&
                      size.find_first_not_of("0123456789") == std::string::npos;
  if (comma == 0 || comma == std::string::npos || !sizeOk || !(style.empty() || style == "bold"))
    return false;
  // The font is written only after every check, so a refused answer leaves it untouched.
  font.Name = value.substr(0, comma);
  font.Size = std::stoi(size);
  font.Bold = style == "bold";
  return true;
}
} // namespace

// Only the prefix of a "text:" or "apply:" answer is looked at; a malformed font after it shows up
// when PickFont takes it.
bool HeadlessDialogs::IsAnswer(std::string_view answer) {
  return answer == "yes" || answer == "no" || answer == "cancel" || answer == "ok" ||
         answer.starts_with(kTextAnswer) || answer.starts_with(kApplyAnswer);
}

bool HeadlessDialogs::IsFormAnswer(std::string_view answer, std::string& error) {
  // Without the prefix the result is false and error stays as it was.
  if (!answer.starts_with(kFormAnswer)) return false;
  std::vector<FormAction> actions;
  return ParseFormActions(answer.substr(kFormAnswer.size()), actions, error);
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
  // A box with only OK returns before NextAnswer, so messages use up no queued answer.
  if (buttons == BoxButtons::Ok) {
    *Out << "message";
    if (index >= 0) *Out << ' ' << index;
    *Out << ": " << text << '\n' << std::flush;
    return BoxAnswer::Ok;
  }
  // With OkCancel, hasYesNo is false, so a queued "yes" matches nothing and the box ends as
  // Cancel, marked unanswered.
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

BoxAnswer HeadlessDialogs::BoxAt(ScreenPoint, BoxKind kind, BoxButtons buttons,
                                 std::string_view text) {
  return Box(kind, buttons, text);
}

std::optional<std::string> HeadlessDialogs::Prompt(std::string_view caption,
                                                   std::string_view prompt,
                                                   std::string_view initial) {
  std::string text = InputCaption(caption);
  if (!prompt.empty()) text += " / " + std::string(prompt);
  const std::optional<std::string> answer = NextAnswer();
  if (answer && answer->starts_with(kTextAnswer)) {
    Ask(text, *answer);
    return answer->substr(kTextAnswer.size());
  }
  // "ok" accepts the entry field as it was first filled.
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
  // Each path that Accept refuses costs one answer; when the queue runs dry the picker ends as
  // cancelled.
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
    // The two are joined without a separator, so Folder has to bring its own trailing slash.
    if (!path.starts_with('/')) path = request.Folder + path;
    if (!request.Accept || request.Accept(path)) return path;
  }
}

std::optional<FontSpec>
HeadlessDialogs::PickFont(const FontSpec& current, bool,
                          const std::function<void(const FontSpec&)>& apply) {
  const std::string text =
      "Font / " + current.Name + " " + std::to_string(current.Size) + (current.Bold ? " bold" : "");
  // The font the dialog shows: the current one until an Apply chose another.
  FontSpec shown = current;
  for (;;) {
    const std::optional<std::string> answer = NextAnswer();
    if (answer && (*answer == "cancel" || *answer == "ok")) {
      Ask(text, *answer);
      // After "apply:Arial,12", "ok" returns Arial 12; "cancel" returns nothing, though apply has
      // already run.
      return *answer == "ok" ? std::optional<FontSpec>(shown) : std::nullopt;
    }
    FontSpec chosen;
    if (answer && answer->starts_with(kTextAnswer) &&
        ParseFontAnswer(answer->substr(kTextAnswer.size()), chosen)) {
      Ask(text, *answer);
      return chosen;
    }
    // Where the caller gave no apply function, an "apply:" answer counts as no answer.
    if (!apply || !answer || !answer->starts_with(kApplyAnswer) ||
        !ParseFontAnswer(answer->substr(kApplyAnswer.size()), chosen)) {
      Ask(text, kNoAnswer);
      return std::nullopt;
    }
    // Apply leaves the dialog open for the next answer.
    Ask(text, *answer);
    apply(chosen);
    shown = chosen;
  }
}

void HeadlessDialogs::RunModal(Form& form) {
  const std::optional<std::string> answer = NextAnswer();
  if (!answer || !answer->starts_with(kFormAnswer)) {
    // Set here directly because this line is printed without Ask, which sets the flag for the
    // other dialogs.
    Unanswered = true;
    *Out << "form: " << form.Caption << " -> " << kNoAnswer << '\n' << std::flush;
    form.Close();
    return;
  }
  // A view into answer, which therefore has to live until the actions have run.
  const std::string_view actions = std::string_view(*answer).substr(kFormAnswer.size());
  *Out << "form: " << form.Caption << " -> " << actions << '\n' << std::flush;
  FormActionResult result = RunFormActions(form, actions);
  // Only the first problem is kept; later ones are dropped until TakeFormProblem clears it.
  if (result.Status != FormActionStatus::Done && FormProblem.Status == FormActionStatus::Done)
    FormProblem = std::move(result);
  // The actions may have closed the form themselves.
  if (form.Visible && form.Modal) form.Close();
}

FormActionResult HeadlessDialogs::TakeFormProblem() {
  FormActionResult problem = std::move(FormProblem);
  // A move need not reset Status, and a stale one would stop RunModal from recording the next
  // problem.
  FormProblem = {};
  return problem;
}
