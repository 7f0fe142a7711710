// The definition pages of the language dialog: their fields, limits and the string-delimiter rule.
#include "mainwin/language_detail_pages.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/form.h"

namespace {

struct FieldSpec {
  const char* Name;
  const char* Page;
  ControlKind Kind;
  size_t Limit; // 0: no limit
};

constexpr std::array<FieldSpec, 13> kFields = {{
    {"txtLName", "pnlLang", ControlKind::Edit, 0},
    {"txtLVer", "pnlLang", ControlKind::Edit, 0},
    {"memLComments", "pnlLang", ControlKind::Memo, 0},
    {"txtContEnd", "pnlContin", ControlKind::Edit, 0},
    {"txtContStart", "pnlContin", ControlKind::Edit, 0},
    {"txtContCol", "pnlContin", ControlKind::Edit, 2},
    {"txtTerminator", "pnlContin", ControlKind::Edit, 1},
    {"memSingles", "pnlContin", ControlKind::Memo, 0},
    {"txtCommL", "pnlFormat", ControlKind::Edit, 3},
    {"txtCommR", "pnlFormat", ControlKind::Edit, 3},
    {"txtCommPos", "pnlFormat", ControlKind::Edit, 3},
    {"txtQuote", "pnlFormat", ControlKind::Edit, 2},
    {"txtSpacer", "pnlFormat", ControlKind::Edit, 1},
}};

struct LabelSpec {
  const char* Page;
  const char* Caption;
};

constexpr std::array<LabelSpec, 23> kLabels = {{
    {"pnlLang", "Language Identification and Description"},
    {"pnlLang", "Language Name :"},
    {"pnlLang", "Version Details   :"},
    {"pnlLang", "Comments          :"},
    {"pnlContin", "Multi-line statement continuation syntax"},
    {"pnlContin", "End-of-line characters (following line a continuation line)"},
    {"pnlContin", "Start-of-line characters (indicating a continuation line)"},
    {"pnlContin", "Continuation line  column"},
    {"pnlContin", "0 if not applicable"},
    {"pnlContin", "Optional multi-line statement support"},
    {"pnlContin", "Multi-line statement's termination character"},
    {"pnlContin", "(blank if not applicable)"},
    {"pnlContin", "Exception list"},
    {"pnlContin", "(ie. statements that are single-statement only)"},
    {"pnlFormat", "Code comment format"},
    {"pnlFormat", "Comment start character(s) :"},
    {"pnlFormat", "Comment end character(s) :"},
    {"pnlFormat", "Comment position"},
    {"pnlFormat", " (eg. 6 for FORTRAN;   1 for COBOL;        0 for n/a )"},
    {"pnlFormat", "String constant definition"},
    {"pnlFormat", "Character string delimiter"},
    {"pnlFormat", "Module name conversion "},
    {"pnlFormat", "Spacer character for module names"},
}};

constexpr const char* kSpacerNote = "(none to compress module names by removing all  spaces)";
constexpr std::array<const char*, 3> kPages = {"pnlLang", "pnlContin", "pnlFormat"};

const std::string& TextOf(const Form& form, const char* name) {
  return form.Find(name)->Text;
}

char FirstOr(const std::string& text, char otherwise) {
  return text.empty() ? otherwise : text[0];
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits;
}

void ShowPage(Form& form, int page) {
  for (size_t i = 0; i < kPages.size(); ++i)
    form.Find(kPages[i])->Visible = static_cast<int>(i) == page;
}

} // namespace

void AddDetailPages(Form& form, std::function<void()> changed) {
  form.Add(ControlKind::Panel, "pnlLangDef").Visible = false;
  Control& tabs = form.Add(ControlKind::List, "TabSet1");
  tabs.Parent = "pnlLangDef";
  tabs.Items = {"Language identification", "Continuation line definition",
                "Comment/module formats"};
  tabs.Selected = {0};
  tabs.OnClick = [&form, &tabs] { ShowPage(form, tabs.Selected.empty() ? 0 : tabs.Selected[0]); };
  tabs.OnChange = tabs.OnClick;
  for (const char* page : kPages)
    form.Add(ControlKind::Panel, page).Parent = "pnlLangDef";
  int labelNumber = 0;
  for (const LabelSpec& label : kLabels)
    form.Add(ControlKind::Label, "lblLang" + std::to_string(++labelNumber), label.Caption).Parent =
        label.Page;
  for (const FieldSpec& spec : kFields) {
    Control& field = form.Add(spec.Kind, spec.Name);
    field.Parent = spec.Page;
    field.OnChange = [&field, limit = spec.Limit, changed] {
      if (limit > 0 && field.Text.size() > limit) field.Text.resize(limit);
      changed();
    };
  }
  form.Find("txtContCol")->Text = "0";
  // A delimiter other than the two quotes falls back to the apostrophe, written doubled.
  Control& quote = *form.Find("txtQuote");
  quote.OnExit = [&quote] {
    if (quote.Text != "''" && quote.Text != "\"") quote.Text = "''";
  };
  for (const char* name : {"rdoNoCase", "rdoUCase", "rdoLCase"}) {
    Control& radio = form.Add(ControlKind::Radio, name);
    radio.Parent = "pnlFormat";
    radio.Group = "case";
    radio.OnClick = changed;
  }
  form.Find("rdoNoCase")->Caption = "No case conversion";
  form.Find("rdoUCase")->Caption = "Upper case convert";
  form.Find("rdoLCase")->Caption = "Lower case convert";
  form.Add(ControlKind::Label, "lblSpacerNote", kSpacerNote).Parent = "pnlFormat";
  ShowPage(form, 0);
}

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
  const char letter =
      static_cast<char>(std::tolower(static_cast<unsigned char>(def.CaseConversion)));
  form.Find("rdoLCase")->Checked = letter == 'l';
  form.Find("rdoUCase")->Checked = letter == 'u';
  form.Find("rdoNoCase")->Checked = letter != 'l' && letter != 'u';
}

LanguageDef DefinitionFromPages(const Form& form, const LanguageDef& base) {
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
  def.CommentEnd = Trimmed(TextOf(form, "txtCommR"));
  def.CommentColumn = DigitsOf(TextOf(form, "txtCommPos")).substr(0, 2);
  if (def.CommentColumn.empty()) def.CommentColumn = "0";
  def.QuoteChar = FirstOr(TextOf(form, "txtQuote"), '\'');
  def.Spacer = FirstOr(TextOf(form, "txtSpacer"), ' ');
  def.CaseConversion = form.Find("rdoUCase")->Checked   ? 'u'
                       : form.Find("rdoLCase")->Checked ? 'l'
                                                        : '0';
  return def;
}
