// The structure chart as a form: its level panels, lists, memos and popup, bound to the active
// edit window's chart.
#pragma once

class Form;

// Makes the session's chart form "chart" (a second call renews it).
void CreateChartForm();
// The session's chart form, made on first use. Its controls per level n are levelN (the
// panel), levelN.left, levelN.memo, levelN.right and levelN.label; then pnlLowerLevs with
// lblLowerLevs and lstLowerLevs, pnlDispLine for the full descriptor and the popup ChartPopup
// with its items, which act on the control that was right-clicked.
Form& ChartForm();
// Brings the form in step with the active window's chart: panels for every level it can reach.
void SyncChartForm();
