// The definition pages of the language dialog: their fields, limits and the string-delimiter rule.
#include "mainwin/language_detail_pages.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/form.h"

namespace {

// Where a control sits on its page, in pixels.
struct Spot {
  int Left;
  int Top;
  int Width;
  int Height;
};

// One input control of a page. FillDetailPages and DefinitionFromPages find the control again by
// Name, so a new name here has to be changed in both of them too.
struct FieldSpec {
  const char* Name;
  const char* Page;
  ControlKind Kind;
  size_t Limit; // 0: no limit
  Spot At;
};

// The array size has to equal the number of rows: a larger one would compile and leave entries
// with null names.
constexpr std::array<FieldSpec, 14> kFields = {{
    {"txtLName", "pnlLang", ControlKind::Edit, 0, {140, 28, 300, 22}},
    {"txtLVer", "pnlLang", ControlKind::Edit, 0, {140, 56, 300, 22}},
    {"memLComments", "pnlLang", ControlKind::Memo, 0, {140, 84, 470, 200}},
    {"txtContEnd", "pnlContin", ControlKind::Edit, 0, {420, 26, 120, 22}},
    {"txtContStart", "pnlContin", ControlKind::Edit, 0, {420, 52, 120, 22}},
    {"txtContCol", "pnlContin", ControlKind::Edit, 2, {420, 78, 40, 22}},
    {"txtTerminator", "pnlContin", ControlKind::Edit, 1, {420, 134, 40, 22}},
    {"memSingles", "pnlContin", ControlKind::Memo, 0, {420, 162, 190, 120}},
    {"txtCommL", "pnlFormat", ControlKind::Edit, 3, {230, 26, 50, 22}},
    {"txtCommR", "pnlFormat", ControlKind::Edit, 3, {230, 52, 50, 22}},
    {"txtCommPos", "pnlFormat", ControlKind::Edit, 3, {230, 78, 50, 22}},
    {"txtQuote", "pnlFormat", ControlKind::Edit, 2, {230, 134, 50, 22}},
    {"txtSpacer", "pnlFormat", ControlKind::Edit, 1, {230, 238, 30, 22}},
    {"memSyntax", "pnlSyntax", ControlKind::Memo, 0, {8, 62, 604, 220}},
}};

// The caption of one label. It carries no control name because AddDetailPages numbers the labels
// in table order, from lblLang1 on, so a row put in the middle renames all that follow.
struct LabelSpec {
  const char* Page;
  const char* Caption;
  Spot At;
};

constexpr std::array<LabelSpec, 25> kLabels = {{
    {"pnlLang", "Language Identification and Description", {8, 4, 400, 16}},
    {"pnlLang", "Language Name :", {8, 30, 130, 16}},
    {"pnlLang", "Version Details   :", {8, 58, 130, 16}},
    {"pnlLang", "Comments          :", {8, 86, 130, 16}},
    {"pnlContin", "Multi-line statement continuation syntax", {8, 4, 400, 16}},
    {"pnlContin", "End-of-line characters (following line a continuation line)", {8, 28, 400, 16}},
    {"pnlContin", "Start-of-line characters (indicating a continuation line)", {8, 54, 400, 16}},
    {"pnlContin", "Continuation line  column", {8, 80, 400, 16}},
    {"pnlContin", "0 if not applicable", {470, 80, 140, 16}},
    {"pnlContin", "Optional multi-line statement support", {8, 112, 400, 16}},
    {"pnlContin", "Multi-line statement's termination character", {8, 136, 400, 16}},
    {"pnlContin", "(blank if not applicable)", {470, 136, 140, 16}},
    {"pnlContin", "Exception list", {8, 164, 400, 16}},
    {"pnlContin", "(ie. statements that are single-statement only)", {8, 182, 400, 16}},
    {"pnlFormat", "Code comment format", {8, 4, 300, 16}},
    {"pnlFormat", "Comment start character(s) :", {8, 28, 220, 16}},
    {"pnlFormat", "Comment end character(s) :", {8, 54, 220, 16}},
    {"pnlFormat", "Comment position", {8, 80, 220, 16}},
    {"pnlFormat", " (eg. 6 for FORTRAN;   1 for COBOL;        0 for n/a )", {290, 80, 330, 16}},
    {"pnlFormat", "String constant definition", {8, 112, 300, 16}},
    {"pnlFormat", "Character string delimiter", {8, 136, 220, 16}},
    {"pnlFormat", "Module name conversion ", {8, 168, 220, 16}},
    {"pnlFormat", "Spacer character for module names", {8, 240, 220, 16}},
    {"pnlSyntax", "Further syntax rules, one a line (see Help)", {8, 4, 400, 16}},
    {"pnlSyntax",
     "/m comment form  /s quotes  /p directive  /k brackets  /e endings  /o words  "
     "/h here-document  /w block words",
     {8, 24, 604, 32}},
}};

constexpr const char* kSpacerNote = "(none to compress module names by removing all  spaces)";
// In the order of the tab strip's items, because ShowPage takes the index of the chosen tab as an
// index into this array.
constexpr std::array<const char*, 4> kPages = {"pnlLang", "pnlContin", "pnlFormat", "pnlSyntax"};
// The panel lies over the template controls, up to the row of buttons.
constexpr int kPanelWidth = 640;
// The pages start 84 pixels down, below the tab strip, and are 388 - 88 = 300 high, which leaves 4
// pixels at the bottom.
constexpr int kPanelHeight = 388;

// The result of Find is used unchecked, so name must be a control that AddDetailPages has made.
const std::string& TextOf(const Form& form, const char* name) {
  return form.Find(name)->Text;
}

// Turns a one-character field into its char; otherwise stands for an empty field.
char FirstOr(const std::string& text, char otherwise) {
  return text.empty() ? otherwise : text[0];
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Drops everything but digits, so "a7b2" gives "72". The cast is needed because isdigit is
// undefined for negative char values.
std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits;
}

// Shows one page and hides the others; an index outside 0 to 3 would hide them all.
void ShowPage(Form& form, int page) {
  for (size_t i = 0; i < kPages.size(); ++i)
    form.Find(kPages[i])->Visible = static_cast<int>(i) == page;
}

} // namespace

// The handlers set here keep references to form and its controls, so the form must stay at its
// address for as long as they can run.
void AddDetailPages(Form& form, std::function<void()> changed) {
  Place(form.Add(ControlKind::Panel, "pnlLangDef"), "", 0, 0, kPanelWidth, kPanelHeight).Visible =
      false;
  Control& tabs = Place(form.Add(ControlKind::List, "TabSet1"), "pnlLangDef", 8, 4, 620, 76);
  tabs.Items = {"Language identification", "Continuation line definition", "Comment/module formats",
                "Further syntax rules"};
  tabs.Selected = {0};
  tabs.OnClick = [&form, &tabs] { ShowPage(form, tabs.Selected.empty() ? 0 : tabs.Selected[0]); };
  // Both events share one handler, so the page follows the tab whichever of them the strip raises.
  tabs.OnChange = tabs.OnClick;
  for (const char* page : kPages)
    Place(form.Add(ControlKind::Panel, page), "pnlLangDef", 8, 84, 620, kPanelHeight - 88);
  int labelNumber = 0;
  for (const LabelSpec& label : kLabels)
    Place(form.Add(ControlKind::Label, "lblLang" + std::to_string(++labelNumber), label.Caption),
          label.Page, label.At.Left, label.At.Top, label.At.Width, label.At.Height);
  for (const FieldSpec& spec : kFields) {
    Control& field = Place(form.Add(spec.Kind, spec.Name), spec.Page, spec.At.Left, spec.At.Top,
                           spec.At.Width, spec.At.Height);
    field.OnChange = [&field, limit = spec.Limit, changed] {
      if (limit > 0 && field.Text.size() > limit) field.Text.resize(limit);
      changed();
    };
  }
  form.Find("txtContCol")->Text = "0";
  // A delimiter other than the two quotes falls back to the apostrophe, written doubled.
  Control& quote = *form.Find("txtQuote");
  // Checked on leaving the field rather than at each key, so that a half-typed pair of apostrophes
  // is left alone.
  quote.OnExit = [&quote] {
    if (quote.Text != "''" && quote.Text != "\"") quote.Text = "''";
  };
  int radioTop = 166;
  for (const char* name : {"rdoNoCase", "rdoUCase", "rdoLCase"}) {
    Control& radio = Place(form.Add(ControlKind::Radio, name), "pnlFormat", 230, radioTop, 200, 20);
    radioTop += 22;
    // The shared group ties the three buttons into one choice. None is checked here;
    // FillDetailPages does that from the record.
    radio.Group = "case";
    radio.OnClick = changed;
  }
  form.Find("rdoNoCase")->Caption = "No case conversion";
  form.Find("rdoUCase")->Caption = "Upper case convert";
  form.Find("rdoLCase")->Caption = "Lower case convert";
  Place(form.Add(ControlKind::Label, "lblSpacerNote", kSpacerNote), "pnlFormat", 270, 240, 350, 16);
  ShowPage(form, 0);
}

// The counterpart of DefinitionFromPages: a blank terminator or spacer is shown as an empty field,
// which the way back turns into a blank again, and any quote character but the double quote
// appears as two apostrophes.
void FillDetailPages(Form& form, const LanguageDef& def) {
  const auto set = [&form](const char* name, const std::string& text) {
    form.Find(name)->Text = text;
  };
  set("txtLName", def.LanguageName);
  set("txtLVer", def.VersionDetails);
  set("memLComments", def.Comments);
  set("txtContEnd", def.ContEnd);
  set("txtContStart", def.ContStart);
  set("txtContCol", def.ContColumn.empty() ? "0" : def.ContColumn);
  set("txtTerminator", def.Terminator == ' ' ? "" : std::string(1, def.Terminator));
  set("memSingles", def.Singles);
  set("txtCommL", def.CommentStart);
  set("txtCommR", def.CommentEnd);
  set("txtCommPos", def.CommentColumn);
  set("txtQuote", def.QuoteChar == '"' ? "\"" : "''");
  set("txtSpacer", def.Spacer == ' ' ? "" : std::string(1, def.Spacer));
  set("memSyntax", def.Syntax);
  // Either case of the letter is accepted, so 'U' and 'u' both check the upper case button; a
  // value other than u or l, such as '0', means no conversion.
  const char letter =
      static_cast<char>(std::tolower(static_cast<unsigned char>(def.CaseConversion)));
  form.Find("rdoLCase")->Checked = letter == 'l';
  form.Find("rdoUCase")->Checked = letter == 'u';
  form.Find("rdoNoCase")->Checked = letter != 'l' && letter != 'u';
}

LanguageDef DefinitionFromPages(const Form& form, const LanguageDef& base) {
  // Starts from a copy, so fields without a control on the pages survive and base itself stays
  // unchanged.
  LanguageDef def = base;
  def.LanguageName = TextOf(form, "txtLName");
  def.VersionDetails = TextOf(form, "txtLVer");
  def.Comments = TextOf(form, "memLComments");
  def.ContEnd = TextOf(form, "txtContEnd");
  def.ContStart = TextOf(form, "txtContStart");
  def.ContColumn = TextOf(form, "txtContCol").substr(0, 2);
  def.Terminator = FirstOr(TextOf(form, "txtTerminator"), ' ');
  def.Singles = TextOf(form, "memSingles");
  def.CommentStart = TextOf(form, "txtCommL").substr(0, 3);
  // Only the end mark is trimmed; blanks in the start mark are kept as typed.
  def.CommentEnd = Trimmed(TextOf(form, "txtCommR"));
  // Non-digits go first and the cut to two comes after, so "x72" gives "72" and not "7". A field
  // without digits becomes "0", the value for not applicable.
  def.CommentColumn = DigitsOf(TextOf(form, "txtCommPos")).substr(0, 2);
  if (def.CommentColumn.empty()) def.CommentColumn = "0";
  // The doubled apostrophe of the field is stored as a single one, since only the first character
  // is taken.
  def.QuoteChar = FirstOr(TextOf(form, "txtQuote"), '\'');
  def.Spacer = FirstOr(TextOf(form, "txtSpacer"), ' ');
  def.Syntax = TextOf(form, "memSyntax");
  def.CaseConversion = form.Find("rdoUCase")->Checked   ? 'u'
                       : form.Find("rdoLCase")->Checked ? 'l'
                                                        : '0';
  return def;
}
