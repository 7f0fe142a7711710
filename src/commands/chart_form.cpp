// The chart form's controls and the events that drive the active window's chart.
#include "commands/chart_form.h"

#include <memory>
#include <string>

#include "commands/chart_commands.h"
#include "core/file_rec.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "platform/form.h"

namespace {

// Mirrors the active window's StructureChart in a form and turns clicks on its controls into
// operations on that chart. An event first copies the control's selection into the chart, then
// runs its action on the chart, and SyncChartForm finally rewrites the controls from the result.
// The chart holds the real state; the form adds only the number of level panels made and the box
// that opened the popup. One form serves the session and follows whichever window is active.
constexpr int kPanelWidth = 596;
constexpr int kPanelHeight = 120;
constexpr int kPanelOffset = 95;
constexpr std::string_view kBoxHint = "left click to select; right-click for pop-up menu";
constexpr std::string_view kCollapsedHint = "Right click to list descriptors";
constexpr std::string_view kExpandedHint =
    "Right click to minimise, Dble click to activate (lower levels removed)";

// State of the one form. Levels only grows while the form lives: panels below the chart's present
// depth are hidden, not removed, and Sync uses them again later.
struct ChartFormState {
  Form Window{"chart", ""};
  int Levels = 0;      // level panels made so far
  ChartBox PopupOwner; // the box whose right click opened the popup
};

// Holds null until CreateChartForm has run. The handlers can dereference it because they hang on
// controls of the form it owns.
std::unique_ptr<ChartFormState>& Instance() {
  static std::unique_ptr<ChartFormState> state;
  return state;
}

// Null when no window is active or the active one shows no chart. The event handlers then do
// nothing, and Sync hides the form.
EditWindow* ChartWindow() {
  EditWindow* window = Session.ActiveEdit;
  return window != nullptr && ChartShown(*window) ? window : nullptr;
}

// Names the panel of level n, counted from 1. The control names are built on it, so AddLevel and
// the lookups must agree: level 2 has "level2" and "level2.left".
std::string LevelName(int n) {
  return "level" + std::to_string(n);
}

// Finds the control of a chart position by its name. There is a single lower list, so Level is
// ignored for it; a part without a control gives null, which TakeSelection accepts.
Control* BoxControl(Form& form, ChartBox box) {
  switch (box.Part) {
  case ChartPart::Memo:
    return form.Find(LevelName(box.Level) + ".memo");
  case ChartPart::Left:
    return form.Find(LevelName(box.Level) + ".left");
  case ChartPart::Right:
    return form.Find(LevelName(box.Level) + ".right");
  case ChartPart::Lower:
    return form.Find("lstLowerLevs");
  default:
    return nullptr;
  }
}

// The list selection the user made on the control, taken into the chart before it acts.
void TakeSelection(EditWindow& window, ChartBox box) {
  StructureChart& chart = window.Chart;
  const Control* control = BoxControl(Instance()->Window, box);
  if (control == nullptr || control->Kind != ControlKind::List) return;
  // -1 stands for no selection; Sync turns a negative row back into an empty selection.
  const int row = control->Selected.empty() ? -1 : control->Selected.front();
  if (box.Part == ChartPart::Lower) {
    chart.LowerSelected = row;
    return;
  }
  // Levels count from 1 and the vector from 0. The callers have already checked the level against
  // Depth(), so the index is not tested here.
  ChartLevel& level = chart.Levels[static_cast<size_t>(box.Level - 1)];
  ChartList& list = box.Part == ChartPart::Left ? level.Left : level.Right;
  // The row of a collapsed list is not taken over, so the selection made while it was open
  // survives.
  if (!list.Collapsed) list.Selected = row;
}

// The common path of click and double click. Events for a level deeper than the chart are dropped.
// The selection must be taken before the action, which would otherwise work with the row chosen
// earlier, and the sync afterwards shows what the action changed.
template <typename Action> void OnBox(ChartBox box, Action action) {
  EditWindow* window = ChartWindow();
  if (window == nullptr) return;
  if (box.Part != ChartPart::Lower && box.Level > window->Chart.Depth()) return;
  TakeSelection(*window, box);
  action(*window);
  SyncChartForm();
}

void Click(ChartBox box) {
  OnBox(box, [box](EditWindow& w) { ClickChartBox(w.Chart, w.File, box, w.TrimSpacersShown); });
}

void DblClick(ChartBox box) {
  OnBox(box, [box](EditWindow& w) { MakeLowestLevel(w.Chart, w.File, box); });
}

// Only notes the box and shows the popup. The work waits until an item is clicked, which reads
// PopupOwner; a right click on another box in the meantime replaces the owner.
void OpenPopup(ChartBox box) {
  Instance()->PopupOwner = box;
  Instance()->Window.Find("ChartPopup")->Visible = true;
}

// The handlers keep their own copy of box, so they do not depend on the argument once Bind has
// returned.
void Bind(Control& c, ChartBox box) {
  c.OnClick = [box] { Click(box); };
  c.OnDblClick = [box] { DblClick(box); };
  c.OnRightClick = [box] { OpenPopup(box); };
  // Picking a row of a list is a click on it.
  if (c.Kind == ControlKind::List) c.OnChange = c.OnClick;
}

// Makes the panel of level n with its lists, memo and label. Panels stack by kPanelHeight: level 1
// lies at 120 - 95 = 25, right under the title of height 25, and level 2 at 145. The contents are
// filled in by Sync.
void AddLevel(Form& form, int n) {
  const std::string panel = LevelName(n);
  Place(form.Add(ControlKind::Panel, panel), "", 0, n * kPanelHeight - kPanelOffset, kPanelWidth,
        kPanelHeight);
  Control& left =
      Place(form.Add(ControlKind::List, panel + ".left"), panel, 5, 46, 180, kListExpandedHeight);
  Control& memo = Place(form.Add(ControlKind::Memo, panel + ".memo"), panel, 209, 46, 180, 74);
  Control& right = Place(form.Add(ControlKind::List, panel + ".right"), panel, 408, 46, 180,
                         kListExpandedHeight);
  Place(form.Add(ControlKind::Label, panel + ".label", "Level " + std::to_string(n)), panel, 513,
        20, 70, 25);
  Bind(left, {ChartPart::Left, n});
  Bind(memo, {ChartPart::Memo, n});
  Bind(right, {ChartPart::Right, n});
  for (Control* c : {&left, &memo, &right})
    c->FontColour = "maroon";
}

// The popup's items act on the box that opened it, then the popup closes.
void AddPopupItem(Form& form, ControlKind kind, std::string name, std::string caption,
                  void (*action)(EditWindow&, ChartBox, const Control&)) {
  Control& item = form.Add(kind, name, std::move(caption));
  item.Parent = "ChartPopup";
  // The handler keeps a reference to item, so a control must stay where it is in memory once the
  // form has added it.
  item.OnClick = [action, &item] {
    ChartFormState& state = *Instance();
    // The popup is hidden before the checks, so it closes even when the active window no longer
    // shows a chart.
    state.Window.Find("ChartPopup")->Visible = false;
    EditWindow* window = ChartWindow();
    if (window == nullptr) return;
    const ChartBox box = state.PopupOwner;
    // The chart or the active window may have changed since the right click, so the remembered
    // level is checked again.
    if (box.Part != ChartPart::Lower && box.Level > window->Chart.Depth()) return;
    if (box.Part != ChartPart::None) TakeSelection(*window, box);
    action(*window, box, item);
    SyncChartForm();
  };
}

void AddPopup(Form& form) {
  Control& popup = form.Add(ControlKind::Panel, "ChartPopup");
  popup.Visible = false;
  AddPopupItem(form, ControlKind::Button, "CloseChart1", "&Close Chart",
               [](EditWindow& w, ChartBox, const Control&) { CloseChart(w); });
  AddPopupItem(
      form, ControlKind::Button, "MakeLowest1", "&Make activity the lowest expanded level",
      [](EditWindow& w, ChartBox box, const Control&) { MakeLowestLevel(w.Chart, w.File, box); });
  // The action reads item.Checked as the new state, so the check mark must already be changed when
  // OnClick runs. Sync then writes the chart's own value back to the item.
  AddPopupItem(form, ControlKind::Check, "FullDesc1", "&Display activity descriptor in full",
               [](EditWindow& w, ChartBox, const Control& item) {
                 SetFullDescriptor(w.Chart, w.File, item.Checked);
               });
  AddPopupItem(form, ControlKind::Button, "Refresh1",
               "&Refresh all descriptors (eg. after editing)",
               [](EditWindow& w, ChartBox, const Control&) { RefreshChart(w.Chart, w.File); });
  AddPopupItem(form, ControlKind::Button, "Togglelistboxes1",
               "&Toggle left/right list boxes open/closed",
               [](EditWindow& w, ChartBox box, const Control&) { ToggleChartLists(w.Chart, box); });
  AddPopupItem(
      form, ControlKind::Check, "AutoNav1", "&Automatic navigation",
      [](EditWindow& w, ChartBox, const Control& item) { w.Chart.AutoNav = item.Checked; });
}

// Puts "|" between entries and none before the first: "a" and "b" give "a|b", and no entries give
// an empty text.
std::string Joined(const std::vector<std::string>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i)
    text += (i ? "|" : "") + entries[i];
  return text;
}

// A list as the chart shows it; an empty list is hidden.
std::string ShownList(const ChartList& list, bool leftSide) {
  return list.Entries.empty() ? std::string() : Joined(ShownEntries(list, leftSide));
}

// Describes the chart as text, a line for each level. The levels are read from the chart itself,
// but the title comes from the caption, so it is as fresh as the last Sync.
std::string Listing() {
  const EditWindow* window = ChartWindow();
  if (window == nullptr) return "chart: none\n";
  const StructureChart& chart = window->Chart;
  std::string text = "chart: " + Instance()->Window.Find("pnlLevel0")->Caption + '\n';
  for (int n = 1; n <= chart.Depth(); ++n) {
    const ChartLevel& level = chart.Levels[static_cast<size_t>(n - 1)];
    text += "level " + std::to_string(n) + ": left=" + ShownList(level.Left, true) +
            " memo=" + level.Memo + " right=" + ShownList(level.Right, false) + '\n';
  }
  if (chart.Lower.empty())
    text += "lower: none\n";
  else
    text += "lower: Level " + std::to_string(chart.Depth() + 1) + ": " + Joined(chart.Lower) + '\n';
  if (chart.FullDesc) text += "full: " + chart.FullText + '\n';
  return text;
}

// Shows one list of the chart in its control. Visibility depends on the entries the list holds,
// not on whether it is collapsed: a collapsed list stays visible at its smaller height, and an
// empty one disappears.
void SyncList(Control& c, const ChartList& list, bool leftSide, bool highlighted) {
  c.Items = ShownEntries(list, leftSide);
  c.Selected = list.Selected < 0 ? std::vector<int>{} : std::vector<int>{list.Selected};
  c.Visible = !list.Entries.empty();
  c.Height = list.Collapsed ? kListCollapsedHeight : kListExpandedHeight;
  c.Hint = std::string(list.Collapsed ? kCollapsedHint : kExpandedHint);
  c.Colour = highlighted ? "yellow" : "silver";
}

// Writes the chart into the controls, in this direction only, so a choice made on a control is
// lost unless TakeSelection took it first. Without a chart an empty one stands in: the form and
// its level panels are hidden and the title is cleared.
void Sync(ChartFormState& state) {
  Form& form = state.Window;
  EditWindow* window = ChartWindow();
  const StructureChart empty;
  const StructureChart& chart = window != nullptr ? window->Chart : empty;
  // Panels are made ahead for the greater of the present depth and File.Treed. With a depth of 2
  // and Treed 5, five panels exist and two are shown.
  const int reach = window != nullptr ? std::max<int>(chart.Depth(), window->File.Treed) : 0;
  while (state.Levels < reach)
    AddLevel(form, ++state.Levels);
  form.Visible = window != nullptr;
  Control& title = *form.Find("pnlLevel0");
  title.Caption = window != nullptr ? " " + window->File.FileName : "";
  // Allows 14 units of width for each character and centres the title on 300: a caption of 10
  // characters is 140 wide and starts at 230.
  title.Width = 14 * static_cast<int>(title.Caption.size());
  title.Left = 300 - title.Width / 2;
  const ChartBox lit = chart.Highlighted;
  for (int n = 1; n <= state.Levels; ++n) {
    const std::string name = LevelName(n);
    form.Find(name)->Visible = n <= chart.Depth();
    // The controls of a hidden level keep their old contents; they are written again when the
    // chart reaches that level.
    if (n > chart.Depth()) continue;
    const ChartLevel& level = chart.Levels[static_cast<size_t>(n - 1)];
    const auto isLit = [&](ChartPart part) { return lit.Part == part && lit.Level == n; };
    Control& memo = *form.Find(name + ".memo");
    memo.Text = level.Memo;
    memo.Colour = isLit(ChartPart::Memo) ? "yellow" : "white";
    memo.Hint = std::string(kBoxHint);
    SyncList(*form.Find(name + ".left"), level.Left, true, isLit(ChartPart::Left));
    SyncList(*form.Find(name + ".right"), level.Right, false, isLit(ChartPart::Right));
  }
  Control& lowerPanel = *form.Find("pnlLowerLevs");
  lowerPanel.Visible = !chart.Lower.empty();
  // The lower list takes the place where the next level's panel would lie: with a depth of 2 its
  // top is 3 * 120 - 95 = 265, and its label says Level 3.
  lowerPanel.Top = (chart.Depth() + 1) * kPanelHeight - kPanelOffset;
  form.Find("lblLowerLevs")->Caption = "Level " + std::to_string(chart.Depth() + 1);
  Control& lower = *form.Find("lstLowerLevs");
  lower.Items = chart.Lower;
  lower.Selected =
      chart.LowerSelected < 0 ? std::vector<int>{} : std::vector<int>{chart.LowerSelected};
  lower.Colour = lit.Part == ChartPart::Lower ? "yellow" : "silver";
  Control& line = *form.Find("pnlDispLine");
  line.Visible = chart.FullDesc;
  line.Caption = chart.FullText;
  form.Find("FullDesc1")->Checked = chart.FullDesc;
  form.Find("AutoNav1")->Checked = chart.AutoNav;
  Control& box = *form.Find("scrChart");
  box.Left = chart.Left;
  box.Width = window != nullptr ? window->File.ChartWidth : 0;
  box.Height = window != nullptr ? window->Screen.Height - kStatusBarHeight : 0;
  // Comes last, when the controls already carry their new values.
  form.Changed();
}

// Plays a whole drag of the chart background in one call: press at 0, move by pixels, release. The
// sync then takes the chart's Left over to scrChart.
void Slide(int pixels) {
  EditWindow* window = ChartWindow();
  if (window == nullptr) return;
  PressChartBackground(*window, 0);
  DragChartBackground(*window, pixels);
  ReleaseChartBackground(*window);
  SyncChartForm();
}

} // namespace

// Builds the controls that exist at any depth; level panels follow in Sync as they are needed.
// Sync uses the results of Find without a test, so each name it looks up must be added here or in
// AddPopup. A second call destroys the old form, and references to it or its controls end with it.
void CreateChartForm() {
  Instance() = std::make_unique<ChartFormState>();
  Form& form = Instance()->Window;
  form.Add(ControlKind::Panel, "scrChart").OnDrag = Slide;
  Place(form.Add(ControlKind::Panel, "pnlLevel0"), "", 0, 0, 0, 25);
  Place(form.Add(ControlKind::Panel, "pnlLowerLevs"), "", 0, 0, kPanelWidth, kPanelHeight);
  Place(form.Add(ControlKind::Label, "lblLowerLevs"), "pnlLowerLevs", 513, 20, 70, 25);
  Control& lower = Place(form.Add(ControlKind::List, "lstLowerLevs"), "pnlLowerLevs", 209, 46, 180,
                         kListExpandedHeight);
  lower.FontColour = "maroon";
  // The 0 is only a filler, since the code for the lower part does not use the box's level as an
  // index.
  Bind(lower, {ChartPart::Lower, 0});
  Place(form.Add(ControlKind::Label, "pnlDispLine"), "", 0, -60, kPanelWidth, 20);
  AddPopup(form);
  form.Listing = Listing;
  form.OnRefresh = [] { Sync(*Instance()); };
}

// The reference returned holds until CreateChartForm runs again.
Form& ChartForm() {
  if (!Instance()) CreateChartForm();
  return Instance()->Window;
}

void SyncChartForm() {
  // Called for its effect alone: it makes the form if there is none, and the next line
  // dereferences it.
  ChartForm();
  Sync(*Instance());
}
