// Driving a form by its control names: focus and events, values, refusals and bad usage.
#include "platform/form_actions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/form.h"
#include "platform/form_listing.h"

namespace {

// A small form that logs every event it sees.
struct LoggedForm {
  // The handlers added below capture this, so a LoggedForm has to stay where it was built: the
  // handlers of a copy would still write to the Log of the first object.
  Form F{"frmTest", "Test"};
  std::string Log;
  LoggedForm() {
    F.Visible = true;
    Control& find = F.Add(ControlKind::Combo, "cboFind");
    find.OnChange = [this] { Log += "change:" + F.Find("cboFind")->Text + ";"; };
    find.OnExit = [this] { Log += "exit;"; };
    find.OnEnterKey = [this] { Log += "enter;"; };
    F.Add(ControlKind::Check, "chkCase", "Match &case").OnClick = [this] { Log += "case;"; };
    Control& up = F.Add(ControlKind::Radio, "rdoUp", "Up");
    // Both radios carry the same group, so checking one clears the other. Down starts out checked,
    // which lets a test see that happen.
    up.Group = "dir";
    Control& down = F.Add(ControlKind::Radio, "rdoDown", "Down");
    down.Group = "dir";
    down.Checked = true;
    // The range gives the tests a limit to run into: a value of 5000 ends up as 999.
    Control& spin = F.Add(ControlKind::SpinEdit, "spnTimes");
    spin.Min = 1;
    spin.Max = 999;
    spin.Value = 1;
    Control& list = F.Add(ControlKind::List, "lstNames");
    list.Items = {"one", "two"};
    F.Add(ControlKind::Button, "cmdGo", " &Go").OnClick = [this] { Log += "go;"; };
    // Hiding the panel is what makes cmdInside count as not shown; the button's own Visible flag
    // is left alone.
    F.Add(ControlKind::Panel, "grpOpts").Visible = false;
    F.Add(ControlKind::Button, "cmdInside").Parent = "grpOpts";
  }
};

// The backslash keeps the first semicolon inside the value, so the text becomes "a;b" instead of
// ending at "a". The combo still has the focus during @enter; only chkCase takes it away, which is
// why "exit;" is logged between "enter;" and "case;".
TEST(FormActions, TypingTakesTheFocusAndLeavingRunsTheExitEvent) {
  LoggedForm t;
  const FormActionResult result = RunFormActions(t.F, "cboFind=a\\;b;cboFind@enter;chkCase;cmdGo");
  EXPECT_EQ(result.Status, FormActionStatus::Done);
  EXPECT_EQ(t.Log, "change:a;b;enter;exit;case;go;");
  EXPECT_TRUE(t.F.Find("chkCase")->Checked);
}

// The spin value 5000 is cut to the maximum 999 before @down takes one off, which gives 998.
// "@two" picks a row by its text, and since rows count from 0 the selection is 1.
TEST(FormActions, ValuesOfChecksRadiosSpinsAndLists) {
  LoggedForm t;
  EXPECT_EQ(
      RunFormActions(t.F, "chkCase=N;rdoUp=Y;spnTimes=5000;lstNames=@two;spnTimes@down").Status,
      FormActionStatus::Done);
  EXPECT_EQ(t.Log, ""); // an unchanged check box runs no click
  EXPECT_TRUE(t.F.Find("rdoUp")->Checked);
  EXPECT_FALSE(t.F.Find("rdoDown")->Checked);
  EXPECT_EQ(t.F.Find("spnTimes")->Value, 998);
  EXPECT_EQ(t.F.Find("lstNames")->Selected, std::vector<int>{1});
}

// The four actions trace the difference: "=1" selects and runs only the change event, the bare
// name clicks with row 1 still selected, and "@rightclick=2" and "@dblclick=@a" move the selection
// to rows 2 and 0 without a change event.
TEST(FormActions, SelectingAListRowIsNotAClickAndAClickMayNameItsRow) {
  Form form("frmRows", "Rows");
  form.Visible = true;
  Control& list = form.Add(ControlKind::List, "lstRows");
  list.Items = {"a", "b", "c"};
  std::string log;
  // Reads the selection while the event runs, so the log proves that the row was selected before
  // the handler was called. It needs a selected row, as front() on an empty vector is undefined.
  const auto row = [&list] { return std::to_string(list.Selected.front()); };
  list.OnChange = [&] { log += "change" + row() + ";"; };
  list.OnClick = [&] { log += "click" + row() + ";"; };
  list.OnRightClick = [&] { log += "right" + row() + ";"; };
  list.OnDblClick = [&] { log += "double" + row() + ";"; };
  EXPECT_EQ(
      RunFormActions(form, "lstRows=1;lstRows;lstRows@rightclick=2;lstRows@dblclick=@a").Status,
      FormActionStatus::Done);
  EXPECT_EQ(log, "change1;click1;right2;double0;");
  // With three rows the last is 2, so 3 is one too far. The selection stays on row 0, where the
  // double click left it.
  const FormActionResult bad = RunFormActions(form, "lstRows@rightclick=3");
  EXPECT_EQ(bad.Status, FormActionStatus::BadUsage);
  EXPECT_EQ(bad.Reason, "lstRows has no row 3");
  EXPECT_EQ(list.Selected, std::vector<int>{0});
}

// The distance keeps its sign, and a leading plus is accepted: "+7" arrives as 7.
TEST(FormActions, ADragHandsOverHowFarItWent) {
  Form form("frmDrag", "Drag");
  form.Visible = true;
  std::string log;
  form.Add(ControlKind::Panel, "pnlBox").OnDrag = [&log](int pixels) {
    log += std::to_string(pixels) + ";";
  };
  EXPECT_EQ(RunFormActions(form, "pnlBox@drag=-40;pnlBox@drag=+7").Status, FormActionStatus::Done);
  EXPECT_EQ(log, "-40;7;");
}

TEST(FormActions, BadUsageAndRefusals) {
  struct Case {
    const char* Actions;
    FormActionStatus Status;
    const char* Reason;
  };
  // The status tells two failures apart: BadUsage for a request that makes no sense for the form,
  // Refused for cmdInside, which exists but is hidden with its panel. An empty drag value is
  // reported as an unknown action, while "left" gets the message about pixels.
  const Case cases[] = {
      {"cmdGo;cmdNone", FormActionStatus::BadUsage, "frmTest has no control cmdNone"},
      {"cmdGo@wiggle", FormActionStatus::BadUsage, "unknown form action \"cmdGo@wiggle\""},
      {"chkCase=yes", FormActionStatus::BadUsage, "chkCase takes Y or N, not \"yes\""},
      {"lstNames=2", FormActionStatus::BadUsage, "lstNames has no row 2"},
      {"cmdGo@up", FormActionStatus::BadUsage, "cmdGo has no spin arrows"},
      {"cmdGo@rightclick=1", FormActionStatus::BadUsage, "cmdGo has no rows"},
      {"cmdInside", FormActionStatus::Refused, "cmdInside is not shown"},
      {"cmdGo@drag=5", FormActionStatus::BadUsage, "cmdGo cannot be dragged"},
      {"cmdGo@drag=left", FormActionStatus::BadUsage, "a drag needs a number of pixels: \"left\""},
      {"cmdGo@drag=", FormActionStatus::BadUsage, "unknown form action \"cmdGo@drag=\""},
  };
  for (const Case& c : cases) {
    // A fresh form for each row keeps the log and the control states of one case out of the next.
    LoggedForm t;
    const FormActionResult result = RunFormActions(t.F, c.Actions);
    EXPECT_EQ(result.Status, c.Status) << c.Actions;
    EXPECT_EQ(result.Reason, c.Reason) << c.Actions;
    EXPECT_EQ(t.Log, "") << c.Actions; // nothing ran before a bad name was found
  }
}

// A line break is printed as \n, be it LF in the caption or CR LF in the memo, and a backslash is
// doubled so that the two cannot be confused. The form was never made visible and prints N, while
// its controls print their own flag, Y.
TEST(FormListing, PrintsEachControlWithItsKindsProperties) {
  Form form("frmList", "Two\nlines");
  Control& memo = form.Add(ControlKind::Memo, "memText");
  memo.Text = "a\\b\r\nc";
  Control& spin = form.Add(ControlKind::SpinEdit, "spnTimes");
  spin.Value = 3;
  spin.Enabled = false;
  spin.Colour = "silver";
  std::ostringstream out;
  ListForm(form, out);
  EXPECT_EQ(out.str(), "frmList.caption=Two\\nlines\n"
                       "frmList.visible=N\n"
                       "frmList.memText.text=a\\\\b\\nc\n"
                       "frmList.memText.enabled=Y\n"
                       "frmList.memText.visible=Y\n"
                       "frmList.spnTimes.enabled=N\n"
                       "frmList.spnTimes.visible=Y\n"
                       "frmList.spnTimes.value=3\n"
                       "frmList.spnTimes.colour=silver\n");
}

} // namespace
