// Dialogs without a screen: boxes are printed, questions are answered from a queue.
#pragma once

#include <deque>
#include <ostream>
#include <string>

#include "platform/dialogs.h"
#include "platform/form_actions.h"

// Prints every box and question as one line on its stream:
//   message N: TEXT              a message-table box (entry N with its detail)
//   message: TEXT                a box of fixed wording with only an OK button
//   question: TEXT -> ANSWER     a question or prompt, answered by the next queued answer
//   question: TEXT -> (no answer)
//   form: CAPTION -> ACTIONS     a modal form, driven by the next queued answer "form:ACTIONS"
//   form: CAPTION -> (no answer) (closed as by its Cancel)
// (the TEXT of a prompt is the input dialog's caption, "Enter " and the caller's caption, followed
// by " / " and its prompt line when it has one; of a file picker its caption and the folder and
// name field it opens with).
// Answers are "yes", "no", "cancel", "ok" or "text:VALUE" (OK with VALUE in the entry field; a
// file picker takes VALUE as the path, relative to the folder shown unless it starts with "/",
// and asks again, with the next answer, while its check keeps it open). A
// question with nothing queued, or with an answer that is not one of its choices, is an error: it
// is remembered, and the question gets its harmless choice (Cancel, or No when there is none).
class HeadlessDialogs : public Dialogs {
public:
  explicit HeadlessDialogs(std::ostream& out) : Out(&out) {}

  static bool IsAnswer(std::string_view answer);
  // "form:ACTIONS" with well-formed actions; error says what is wrong with them.
  static bool IsFormAnswer(std::string_view answer, std::string& error);
  void QueueAnswer(std::string answer) { Answers.push_back(std::move(answer)); }
  bool HadUnanswered() const { return Unanswered; }
  size_t PendingAnswers() const { return Answers.size(); }

  BoxAnswer Box(BoxKind kind, BoxButtons buttons, std::string_view text, int index = -1) override;
  // Printed and answered as any box; the point is of no use without a screen.
  BoxAnswer BoxAt(ScreenPoint at, BoxKind kind, BoxButtons buttons, std::string_view text) override;
  std::optional<std::string> Prompt(std::string_view caption, std::string_view prompt,
                                    std::string_view initial) override;
  std::optional<std::string> PickFile(const FilePickRequest& request) override;
  // Answers: "text:NAME,SIZE" or "text:NAME,SIZE,bold"; "ok" keeps the font shown; before
  // them, "apply:NAME,SIZE[,bold]" presses Apply with that font, where the dialog has Apply.
  std::optional<FontSpec> PickFont(const FontSpec& current, bool fixedPitchOnly,
                                   const std::function<void(const FontSpec&)>& apply) override;
  // The form's actions (see RunFormActions); a form still modal afterwards is closed.
  void RunModal(Form& form) override;
  // The first form action that could not run since the last call; Done when there was none.
  FormActionResult TakeFormProblem();

private:
  std::optional<std::string> NextAnswer();
  void Ask(std::string_view text, std::string_view answer);
  std::ostream* Out;
  std::deque<std::string> Answers;
  bool Unanswered = false;
  FormActionResult FormProblem;
};
