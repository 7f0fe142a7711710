// The language and template dialog's controls and the rules that keep them and the record in step.
#include "mainwin/language_dialog.h"

#include <cctype>
#include <memory>

#include "commands/command_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/macro_recorder.h"
#include "mainwin/alt_bar_panel.h"
#include "mainwin/help_pages.h"
#include "mainwin/language_detail_pages.h"
#include "mainwin/main_window_state.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "structure/language_list.h"

namespace {

constexpr int kLanguageDialogHelp = 590;
constexpr size_t kLabelMax = 8;
constexpr size_t kHintMax = 30;
// The length of the title up to and including "*.", after which Fill puts the file type's key in
// place of XYZ.
constexpr size_t kCaptionLead = 57;
// Lies outside -2 to 17, the values a real slot can have.
constexpr int kNoSlot = -100;
constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 426;

// The dialog's state between its event handlers. Text typed in the memo waits there until
// StoreMemo moves it to the record or the scratch template, and label and hint reach the record
// only when Enter confirms them. Save then writes the record to its files.
struct LanguageDialog {
  Form Window{"TfrmLangDef", ""};
  // Not owned. OpenLanguageDialog sets it before Fill, and the handlers use it without a null
  // check.
  LanguageDef* Def = nullptr;
  int Slot = 0; // 0..17 for the templates, -1 and -2 for the scratch templates
  bool TemplatesModified = false;
  bool DefinitionModified = false;
  // The memo holds text its slot does not have yet. This is separate from TemplatesModified, which
  // stays set after StoreMemo until the templates are saved, restored or given up.
  bool MemoChanged = false;
  int RecordingSlot = kNoSlot; // the slot a recording runs for, kept while it runs
  // This pointer and those below refer to controls of Window; the constructor sets them once.
  Control* Memo = nullptr;
  Control* List1 = nullptr;
  Control* List2 = nullptr;
  Control* Label = nullptr;
  Control* Hint = nullptr;
  Control* CtlChar = nullptr;
  Control* Modified = nullptr;

  LanguageDialog();
  void Reset();
  void ShowModified() { Modified->Visible = TemplatesModified || DefinitionModified; }
  void StoreMemo();
  void ShowSlot(int slot);
  void Fill();
  void ConfirmLabel();
  void ConfirmHint();
  void ConfirmControlCharacter();
  void ChooseType(int scratch);
  void Save();
  void Record();
  void Ok();
};

// Hands out the pointer itself, so that a caller can test whether the dialog exists without making
// it.
std::unique_ptr<LanguageDialog>& Instance() {
  static std::unique_ptr<LanguageDialog> dialog;
  return dialog;
}

LanguageDialog& TheLanguageDialog() {
  if (!Instance()) Instance() = std::make_unique<LanguageDialog>();
  return *Instance();
}

// Null without an active edit window or without an entry for it; OpenLanguageDialog then does
// nothing.
LanguageDef* ActiveLanguage() {
  if (!Session.ActiveEdit) return nullptr;
  const OpenFileEntry* entry = EntryOf(Session.ActiveEdit->Handle);
  return entry ? LanguageAt(entry->LanguageIndex) : nullptr;
}

// Takes only slots from 0 up: a scratch slot such as -1 would turn into a huge index in the cast.
CodingTemplate& TemplateAt(LanguageDef& def, int slot) {
  return def.Templates[static_cast<size_t>(slot)];
}

void RefreshAltBar() {
  Form& bar = AltBarPanel();
  Control::Fire(bar.OnRefresh);
  bar.Changed();
}

Control& Add(Form& form, ControlKind kind, const char* name, const char* caption = "",
             const char* hint = "") {
  Control& control = form.Add(kind, name, caption);
  control.Hint = hint;
  return control;
}

// Builds the controls and ties them to the methods. The handlers capture this, so the object must
// never be moved or copied; Instance keeps it on the heap at a fixed address.
LanguageDialog::LanguageDialog() {
  Form& f = Window;
  f.Width = kDialogWidth;
  f.Height = kDialogHeight;
  Memo = &Place(Add(f, ControlKind::Memo, "memMacro"), "", 8, 218, 624, 164);
  Place(Add(f, ControlKind::Label, "lblKeys", "1 2 3 4 5 6 7 8 9"), "", 8, 22, 320, 16);
  Place(Add(f, ControlKind::Label, "lblHeading", "n   Alt+n                 Shift+Alt+n"), "", 8, 4,
        320, 16);
  constexpr const char* kListHint = "Click to select a coding template (Asterisk indicates that "
                                    "template has been modified but not yet saved)";
  List1 = &Place(Add(f, ControlKind::List, "lstTemplate1", "", kListHint), "", 8, 40, 150, 170);
  List2 = &Place(Add(f, ControlKind::List, "lstTemplate2", "", kListHint), "", 164, 40, 150, 170);
  Label = &Place(Add(f, ControlKind::Edit, "txtTempName", "",
                     "Enter/Edit macro button label (press <Enter> to confirm new entry)"),
                 "", 324, 40, 90, 22);
  Hint = &Place(Add(f, ControlKind::Edit, "txtHint", "",
                    "Enter/Edit macro button hint (press <Enter> to confirm new entry')"),
                "", 324, 68, 308, 22);
  Place(Add(f, ControlKind::Label, "lblCtlChar", "Command separator character"), "", 324, 100, 200,
        16);
  CtlChar = &Place(Add(f, ControlKind::Edit, "txtCtlChar"), "", 530, 96, 24, 22);
  CtlChar->Text = "#";
  Place(Add(f, ControlKind::Panel, "grpType", " Template-type selection "), "", 324, 124, 308, 86);
  const char* const radios[3][2] = {{"rdoFileTemplate", "File-type dependent (18 avail)"},
                                    {"rdoTemp1", "Scratch template 1 (file indep)"},
                                    {"rdoTemp2", "Scratch template 2 (file indep)"}};
  for (int i = 0; i < 3; ++i) {
    Control& radio = Place(Add(f, ControlKind::Radio, radios[i][0], radios[i][1]), "grpType", 8,
                           18 + 22 * i, 290, 20);
    radio.Group = "type";
    radio.Checked = i == 0;
    // The row number is the argument: 0 selects the file type's templates, 1 and 2 the scratch
    // templates that ShowSlot knows as -1 and -2.
    radio.OnClick = [this, i] { ChooseType(i); };
  }
  Modified = &Place(Add(f, ControlKind::Label, "lblModified", "Modified"), "", 560, 4, 72, 16);
  Modified->Visible = false;
  // The buttons in one row below the memo, each as wide as its caption needs.
  int left = 8;
  // Each button moves left on by its width plus 3: Save stands at 8, the next at 8 + 56 + 3 = 67,
  // the one after at 67 + 112 + 3 = 182. The order of the calls is therefore the order on screen.
  const auto button = [&f, &left](const char* name, const char* caption, int width) -> Control& {
    Control& placed = Place(Add(f, ControlKind::Button, name, caption), "", left, 392, width, 26);
    left += width + 3;
    return placed;
  };
  Control& save = button("cmdSaveTemp", "Save", 56);
  Control& restore = button("cmdRestore", "Restore Original", 112);
  Control& clear = button("cmdClear", "Clear Template", 104);
  Control& record = button("cmdRecord", "Record Template", 112);
  Control& detail = button("cmdLangDef", "Language detail", 110);
  Control& ok = button("OKBtn", "OK", 56);
  Control& help = button("HelpBtn", "Help", 56);
  AddDetailPages(f, [this] {
    DefinitionModified = true;
    ShowModified();
  });
  f.CloseControl = "OKBtn";

  const auto templatesChanged = [this] {
    TemplatesModified = true;
    ShowModified();
  };
  Memo->OnChange = [this, templatesChanged] {
    MemoChanged = true;
    templatesChanged();
  };
  Label->OnChange = [this, templatesChanged] {
    if (Label->Text.size() > kLabelMax) Label->Text.resize(kLabelMax);
    templatesChanged();
  };
  Hint->OnChange = [this, templatesChanged] {
    if (Hint->Text.size() > kHintMax) Hint->Text.resize(kHintMax);
    templatesChanged();
  };
  CtlChar->OnChange = [this] {
    if (CtlChar->Text.size() > 1) CtlChar->Text.resize(1);
  };
  Label->OnEnterKey = [this] { ConfirmLabel(); };
  Hint->OnEnterKey = [this] { ConfirmHint(); };
  CtlChar->OnEnterKey = [this] { ConfirmControlCharacter(); };
  // Turns a row into a slot. The second list starts at kAltButtons, so with nine buttons its row 3
  // is slot 9 + 3 = 12. The other list loses its selection, as one slot is shown at a time.
  const auto select = [this](Control& list, Control& other, int first) {
    if (list.Selected.empty()) return;
    other.Selected.clear();
    ShowSlot(first + list.Selected[0]);
  };
  // Picking a row shows its slot, whether the row was clicked or only selected.
  List1->OnClick = [this, select] { select(*List1, *List2, 0); };
  List2->OnClick = [this, select] { select(*List2, *List1, kAltButtons); };
  List1->OnChange = List1->OnClick;
  List2->OnChange = List2->OnClick;
  save.OnClick = [this] { Save(); };
  restore.OnClick = [this] {
    // Reloads the record in place. Fill then discards the memo's pending text, which would
    // otherwise overwrite the restored template.
    LoadLanguage(*Def);
    TemplatesModified = DefinitionModified = false;
    Fill();
    RefreshAltBar();
  };
  clear.OnClick = [this, templatesChanged] {
    Memo->Text.clear();
    // Marks the emptied memo as an edit, so that StoreMemo carries the empty text into the slot.
    MemoChanged = true;
    templatesChanged();
  };
  record.OnClick = [this] { Record(); };
  detail.OnClick = [this, &detail] {
    Control& panel = *Window.Find("pnlLangDef");
    panel.Visible = !panel.Visible;
    detail.Caption = panel.Visible ? "Coding template" : "Language detail";
  };
  ok.OnClick = [this] { Ok(); };
  help.OnClick = [] { FormHelp(kLanguageDialogHelp); };
}

// A new session finds the dialog as it was made: no file type, no recording, the templates
// in front. The window itself lives as long as the program, like the front end's view of it.
void LanguageDialog::Reset() {
  Def = nullptr;
  Slot = 0;
  TemplatesModified = DefinitionModified = MemoChanged = false;
  RecordingSlot = kNoSlot;
  Modified->Visible = false;
  CtlChar->Text = "#";
  Window.Find("pnlLangDef")->Visible = false;
  Window.Find("cmdLangDef")->Caption = "Language detail";
  Control& tabs = *Window.Find("TabSet1");
  tabs.Selected = {0};
  // Fired by hand so that the visible page follows the tab that was just reset.
  Control::Fire(tabs.OnClick);
}

// Moves a pending edit to the place Slot names, so it has to run before Slot changes. Without a
// pending edit it does nothing.
void LanguageDialog::StoreMemo() {
  if (!MemoChanged) return;
  MemoChanged = false;
  // Scratch slots count downwards: -1 becomes index 0 and -2 index 1.
  if (Slot >= 0)
    TemplateAt(*Def, Slot).Body = Memo->Text;
  else
    ScratchTemplate[static_cast<size_t>(-Slot - 1)] = Memo->Text;
}

// Stores the old slot's text first; with Slot already changed, that text would land in the new
// slot. For a scratch slot only the memo is replaced, while label, hint and list selection stay as
// they were.
void LanguageDialog::ShowSlot(int slot) {
  StoreMemo();
  Slot = slot;
  if (slot < 0) {
    Memo->Text = ScratchTemplate[static_cast<size_t>(-slot - 1)];
    return;
  }
  const CodingTemplate& shown = TemplateAt(*Def, slot);
  Memo->Text = shown.Body;
  Label->Text = shown.Label;
  Hint->Text = shown.Hint;
  (slot < kAltButtons ? *List1 : *List2).Selected = {slot % kAltButtons};
}

// Rebuilds the whole dialog from Def and ends on slot 0. It leaves the two modified flags alone,
// so a caller that reloads the record clears them itself.
void LanguageDialog::Fill() {
  Window.Caption = std::string("    Language and coding template definitions for files *.XYZ")
                       .substr(0, kCaptionLead) +
                   Def->Key;
  Memo->Text.clear();
  List1->Items.clear();
  List2->Items.clear();
  List1->Selected.clear();
  List2->Selected.clear();
  for (int slot = 0; slot < kTemplateSlots; ++slot)
    (slot < kAltButtons ? List1 : List2)->Items.push_back(TemplateAt(*Def, slot).Label);
  // Must come before ChooseType and ShowSlot: both call StoreMemo, which would write the memo just
  // emptied into the slot last shown, now perhaps of another file type.
  MemoChanged = false;
  Window.Find("rdoFileTemplate")->Checked = true;
  ChooseType(0);
  ShowSlot(0);
  // One character stands for the whole separator, which ConfirmControlCharacter stores as four
  // copies of it.
  CtlChar->Text = Def->Separator.substr(0, 1);
  FillDetailPages(Window, *Def);
  ShowModified();
}

void LanguageDialog::ChooseType(int scratch) {
  const bool fileType = scratch == 0;
  // These controls belong to the file type's record and have no meaning for a scratch template.
  for (Control* control : {List1, List2, Label, Hint, CtlChar})
    control->Enabled = fileType;
  if (!fileType) {
    ShowSlot(-scratch);
    return;
  }
  StoreMemo();
  // Coming back from a scratch template shows slot 0; a file type slot already on display stays.
  if (Slot < 0) ShowSlot(0);
}

// Copies the label to the record and the list, then rebuilds the caption of the button that the
// slot shares with its partner in the other list.
void LanguageDialog::ConfirmLabel() {
  if (Slot < 0) return;
  TemplateAt(*Def, Slot).Label = Label->Text;
  (Slot < kAltButtons ? *List1 : *List2).Items[static_cast<size_t>(Slot % kAltButtons)] =
      Label->Text;
  // Buttons count from 1, and two slots share each: with nine buttons, slots 3 and 12 both give m
  // = 4.
  const int m = Slot % kAltButtons + 1;
  Def->ButtonCaption[static_cast<size_t>(m - 1)] = JoinedButtonCaption(*Def, m);
  RefreshAltBar();
}

void LanguageDialog::ConfirmHint() {
  if (Slot < 0) return;
  TemplateAt(*Def, Slot).Hint = Hint->Text;
  const int m = Slot % kAltButtons + 1;
  Def->ButtonHint[static_cast<size_t>(m - 1)] = JoinedButtonHint(*Def, m);
  RefreshAltBar();
}

// Changes the separator in all templates of the file type, after a question. A refused character
// or a Cancel puts the old one back in the field. An empty field counts as a blank.
void LanguageDialog::ConfirmControlCharacter() {
  const char old = Def->Separator.empty() ? '#' : Def->Separator[0];
  const char c = CtlChar->Text.empty() ? ' ' : CtlChar->Text[0];
  if (c == old) return;
  // A letter or digit would turn plain text into codes, a blank every gap between words.
  if (std::isalnum(static_cast<unsigned char>(c)) || std::isspace(static_cast<unsigned char>(c))) {
    TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok,
                     "The command separator character cannot be a letter, a digit or a blank");
    CtlChar->Text = std::string(1, old);
    return;
  }
  const std::string question = std::string("This will change all ") + old + " separators with " +
                               c +
                               " in all coding templates for this type of file.              "
                               "                      " +
                               " Ok to proceed,  Cancel to cancel the change.";
  if (TheDialogs().Box(BoxKind::Warning, BoxButtons::OkCancel, question) != BoxAnswer::Ok) {
    CtlChar->Text = std::string(1, old);
    return;
  }
  // Brings the memo's pending text into the record, so that the replacement below reaches it too.
  StoreMemo();
  // The codes in a template are set off by the doubled character: "####" gives "##" here. With '~'
  // as the new one, "##AM##cG" becomes "~~AM~~cG". Each search goes on behind the text just put
  // in, so that is not matched again.
  const std::string from = Def->Separator.size() >= 2 ? Def->Separator.substr(2) : "##";
  const std::string to(2, c);
  for (CodingTemplate& slot : Def->Templates)
    for (size_t at = slot.Body.find(from); at != std::string::npos;
         at = slot.Body.find(from, at + to.size()))
      slot.Body.replace(at, from.size(), to);
  // Four copies, so that the next change finds its pair again from the third character on.
  Def->Separator = std::string(4, c);
  if (Slot >= 0) Memo->Text = TemplateAt(*Def, Slot).Body;
  TemplatesModified = true;
  ShowModified();
}

// Writes the definition first, then the templates. A flag is cleared only after its own write
// succeeds, and a failed definition write leaves the templates unwritten as well.
void LanguageDialog::Save() {
  if (DefinitionModified) {
    if (!WriteDefinitionFile(DefinitionFromPages(Window, *Def))) return;
    DefinitionModified = false;
  }
  if (TemplatesModified) {
    // Without this the file would lack what was typed in the memo since the slot was shown.
    StoreMemo();
    if (!WriteTemplateFile(*Def)) {
      ShowModified();
      return;
    }
    TemplatesModified = false;
  }
  ShowModified();
}

void LanguageDialog::Record() {
  if (Slot < 0) return;
  TemplatesModified = true;
  // OpenLanguageDialog refills the memo from the record when the recording ends, so text not
  // stored by now would be lost.
  StoreMemo();
  RecordingSlot = Slot;
  StartMacroRecording();
  // Gives the editor back to the user for the steps to record; the "AM" command opens the dialog
  // again.
  Window.Hide();
}

void LanguageDialog::Ok() {
  if (TemplatesModified || DefinitionModified) {
    const BoxAnswer answer = TheDialogs().Box(
        BoxKind::Warning, BoxButtons::OkCancel,
        "One or more coding templates and/or the language definition has been changed.   OK "
        "will lose these changes and return to file edit mode,    Cancel will return to "
        "template/language edit mode.");
    if (answer != BoxAnswer::Ok) return;
    // MemoChanged goes too, or the abandoned memo text would still be stored at the next change of
    // slot.
    TemplatesModified = DefinitionModified = MemoChanged = false;
    ShowModified();
  }
  Window.Hide();
}

// The recorded steps, without the code that ended the recording.
std::string Recorded() {
  std::string text;
  for (const std::string& line : MacroStore())
    text += line;
  if (text.ends_with("##AM")) text.resize(text.size() - 4);
  return text;
}

} // namespace

// Joins the two labels of button m, counted from 1, cuts them to 12 characters and pads short ones
// on both sides. "AB:CD" grows from 5 to 7, 9 and 11 characters, so an odd length ends at 11 and
// an even one at 10.
std::string JoinedButtonCaption(const LanguageDef& def, int m) {
  const size_t i = static_cast<size_t>(m - 1);
  std::string caption =
      (def.Templates[i].Label + ":" + def.Templates[i + kAltButtons].Label).substr(0, 12);
  while (caption.size() < 10)
    caption = (" " + caption + " ").substr(0, 12);
  return caption;
}

std::string JoinedButtonHint(const LanguageDef& def, int m) {
  const size_t i = static_cast<size_t>(m - 1);
  return (def.Templates[i].Hint + " / " + def.Templates[i + kAltButtons].Hint)
      .substr(0, kButtonHintMax);
}

void OpenLanguageDialog() {
  LanguageDef* def = ActiveLanguage();
  if (!def) return;
  LanguageDialog& dialog = TheLanguageDialog();
  // Worked out before Def is overwritten: the recorded slot is shown again only if the dialog
  // returns to the same file type.
  const bool recorded = dialog.RecordingSlot != kNoSlot && dialog.Def == def;
  dialog.Def = def;
  dialog.Fill();
  if (dialog.RecordingSlot != kNoSlot) {
    StopMacroRecording();
    // Comes after Fill, which always ends on slot 0.
    if (recorded) dialog.ShowSlot(dialog.RecordingSlot);
    dialog.RecordingSlot = kNoSlot;
    // The text has to be taken before the store is cleared. It goes to the clipboard, not into the
    // slot, so the user decides where to paste it.
    TheClipboard().SetText(Recorded());
    MacroStore().clear();
    TheDialogs().Box(BoxKind::Information, BoxButtons::Ok,
                     "Recorded macro on clipboard ready for pasting");
  }
  dialog.Window.ShowModal();
}

Form& LanguageDialogWindow() {
  return TheLanguageDialog().Window;
}

void InstallLanguageDialogCommands() {
  // Asks Instance rather than TheLanguageDialog, so that a dialog never opened is not built just
  // to be reset.
  if (Instance()) Instance()->Reset();
  StopMacroRecording();
  MacroStore().clear();
  // The two codes exclude each other: "cG" opens the dialog only while nothing is recorded, and
  // "AM" only to end a recording.
  BindCommand("cG", [](EditWindow&, bool) {
    if (!MacroRecording()) OpenLanguageDialog();
  });
  BindCommand("AM", [](EditWindow&, bool) {
    if (MacroRecording()) OpenLanguageDialog();
  });
}
