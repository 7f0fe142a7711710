// Building, syncing and forwarding the widgets of a form's window.
#include "qt/form_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlock>

#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

namespace {

// Keeps a Qt window and a form model in step, in both directions. The constructor builds one
// widget per control record and binds the window as the form's view; Sync then copies the model's
// state into the widgets, and runs again when the form is shown or changed. User input travels the
// other way: widget signals and the event filter call Act, which runs a form action on the model.
// Sync raises the Syncing flag while it writes, and Act and the event filter ignore what arrives
// meanwhile, so the model's own values do not come back as input.
QString Text(const std::string& text) {
  return Cp437ToQString(text);
}

// A read-only memo's lines: the line breaks stay breaks, every other byte shows as its glyph.
QString ListText(std::string_view text) {
  QString shown;
  // "a\r\nb" takes two passes: the first cuts off "a\r", drops the carriage return and adds a
  // break, the second finds no further break, adds "b" and returns. A text ending in a line break
  // therefore ends in an empty last line.
  for (;;) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    shown += Cp437ToQString(line);
    if (end == std::string_view::npos) return shown;
    shown += QChar('\n');
    text.remove_prefix(end + 1);
  }
}

// An empty colour in the record leaves that part of the palette as it is.
void Colour(QWidget* widget, const Control& c) {
  if (c.Colour.empty() && c.FontColour.empty()) return;
  QPalette colours = widget->palette();
  if (!c.Colour.empty()) {
    const QColor back(QString::fromStdString(c.Colour));
    // Entry fields paint their background with Base, labels and panels with Window; setting both
    // serves either kind of widget.
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Window, back);
    // Without this a plain child widget lets its parent show through instead of its Window colour.
    widget->setAutoFillBackground(true);
  }
  if (!c.FontColour.empty()) {
    const QColor fore(QString::fromStdString(c.FontColour));
    colours.setColor(QPalette::Text, fore);
    colours.setColor(QPalette::WindowText, fore);
  }
  widget->setPalette(colours);
}

// The memo's selection as a form action writes it: line:column-line:column, 1-based, the end
// column exclusive; an empty selection starts and ends at the cursor.
std::string SelectionOf(const QPlainTextEdit& memo) {
  // With "cd" selected in the lines "ab" and "cd", the positions are 3 and 5 and the second block
  // starts at 3, which gives 2:1-2:3. The start is the smaller position, whichever way the user
  // dragged.
  const QTextCursor cursor = memo.textCursor();
  const auto point = [&memo](int position) {
    const QTextBlock block = memo.document()->findBlock(position);
    return std::to_string(block.blockNumber() + 1) + ":" +
           std::to_string(position - block.position() + 1);
  };
  return point(cursor.selectionStart()) + "-" + point(cursor.selectionEnd());
}

QStringList ItemList(const Control& c) {
  QStringList items;
  for (const std::string& item : c.Items)
    items << Text(item);
  return items;
}

} // namespace

FormWidget::FormWidget(Form& form, QWidget* parent,
                       std::function<QPoint(int left, int top)> placeOnScreen)
    : QDialog(parent, Qt::Tool), PlaceOnScreen(std::move(placeOnScreen)), TheForm(form) {
  setObjectName(QString::fromStdString(form.Name));
  // Controls are built in the model's order, so a parent has to come before its children to be
  // found by name.
  for (const Control& c : form.Controls())
    Build(c);
  // Sync uses the widget of each control without a null check, so it can run only after the loop
  // has built them all.
  form.View = this;
  Sync();
}

// The address is compared before TheForm is touched, so a form that is gone is never read through
// the reference. The view is cleared only while it is still this window.
FormWidget::~FormWidget() {
  // A new session may have replaced the form meanwhile.
  if (FindForm(objectName().toStdString()) == &TheForm && TheForm.View == this)
    TheForm.View = nullptr;
}

QWidget* FormWidget::Part(const std::string& name) const {
  const auto it = Parts.find(name);
  return it == Parts.end() ? nullptr : it->second;
}

// Acted is emitted after the action has run, so its listeners find the model already changed.
void FormWidget::Act(FormAction::Kind kind, const std::string& control, const std::string& value) {
  if (Syncing) return;
  RunFormAction(TheForm, {kind, control, value});
  emit Acted();
}

void FormWidget::Build(const Control& c) {
  // A control without a parent, or whose parent has no widget yet, goes straight into the window.
  QWidget* parent = c.Parent.empty() ? this : Part(c.Parent);
  if (!parent) parent = this;
  // The handlers below outlive this call, so they capture a copy of the name and not the record.
  const std::string name = c.Name;
  QWidget* widget = nullptr;
  switch (c.Kind) {
  case ControlKind::Button: {
    auto* button = new QPushButton(parent);
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an entry field would
    // click one of them.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            [this, name] { Act(FormAction::Kind::Click, name); });
    widget = button;
    break;
  }
  case ControlKind::Check: {
    auto* box = new QCheckBox(parent);
    // Unlike toggled, clicked is not emitted when Sync calls setChecked.
    connect(box, &QCheckBox::clicked, this, [this, name] { Act(FormAction::Kind::Click, name); });
    widget = box;
    break;
  }
  case ControlKind::Radio: {
    auto* radio = new QRadioButton(parent);
    // Qt would otherwise uncheck the sibling radio buttons by itself; here the model's Checked
    // values decide.
    radio->setAutoExclusive(false);
    connect(radio, &QRadioButton::clicked, this,
            [this, name] { Act(FormAction::Kind::Click, name); });
    widget = radio;
    break;
  }
  case ControlKind::Edit: {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(c.ReadOnly);
    connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
      Act(FormAction::Kind::Set, name, QStringToCp437(text));
    });
    connect(edit, &QLineEdit::returnPressed, this,
            [this, name] { Act(FormAction::Kind::Enter, name); });
    widget = edit;
    break;
  }
  case ControlKind::Combo: {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Enter must not add the typed text to the list, whose items come from the model.
    combo->setInsertPolicy(QComboBox::NoInsert);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString& text) {
      Act(FormAction::Kind::Set, name, QStringToCp437(text));
    });
    connect(combo->lineEdit(), &QLineEdit::returnPressed, this,
            [this, name] { Act(FormAction::Kind::Enter, name); });
    connect(combo, &QComboBox::activated, this, [this, name, combo](int index) {
      Act(FormAction::Kind::Set, name, QStringToCp437(combo->itemText(index)));
    });
    widget = combo;
    break;
  }
  case ControlKind::Memo: {
    auto* memo = new QPlainTextEdit(parent);
    if (c.ReadOnly) {
      memo->setReadOnly(true);
      memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    } else {
      // This signal also fires when Sync replaces the text; the Syncing test in Act drops that
      // case.
      connect(memo, &QPlainTextEdit::textChanged, this, [this, name, memo] {
        Act(FormAction::Kind::Set, name, QStringToCp437(memo->toPlainText()));
      });
    }
    // Typing over a selection changes the selection before the text: the model, told of the
    // selection then, would show its old text again and the typed character would be lost.
    connect(memo, &QPlainTextEdit::selectionChanged, this, [this, name, memo] {
      const Control* c = TheForm.Find(name);
      // The document already holds the new text here while the model holds the old one;
      // textChanged then delivers it as a Set. A read-only memo skips the comparison because it
      // shows ListText, which can differ from Text for the same bytes.
      if (c && !c->ReadOnly && memo->toPlainText() != Text(c->Text)) return;
      Act(FormAction::Kind::Select, name, SelectionOf(*memo));
    });
    widget = memo;
    break;
  }
  case ControlKind::SpinEdit:
  case ControlKind::SpinButton: {
    auto* spin = new QSpinBox(parent);
    const bool arrowsOnly = c.Kind == ControlKind::SpinButton;
    connect(spin, &QSpinBox::valueChanged, this, [this, name, arrowsOnly, spin](int value) {
      if (!arrowsOnly) {
        Act(FormAction::Kind::Set, name, std::to_string(value));
        return;
      }
      // The arrows of a spin button step around its middle value.
      const int middle = (spin->minimum() + spin->maximum()) / 2;
      Act(value > middle ? FormAction::Kind::Up : FormAction::Kind::Down, name);
    });
    if (arrowsOnly) spin->setRange(-1, 1);
    widget = spin;
    break;
  }
  case ControlKind::List: {
    auto* list = new QListWidget(parent);
    connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
      // The row is -1 when the list loses its current item, which is no choice by the user.
      if (row >= 0) Act(FormAction::Kind::Set, name, std::to_string(row));
    });
    connect(list, &QListWidget::itemClicked, this,
            [this, name] { Act(FormAction::Kind::Click, name); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, name] { Act(FormAction::Kind::DblClick, name); });
    // A right click on a row selects it and clicks it with the right button.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QListWidget::customContextMenuRequested, this, [this, name, list](QPoint at) {
      // Below the last row indexAt finds nothing and the row is -1, so a click there is ignored.
      if (const int row = list->indexAt(at).row(); row >= 0)
        Act(FormAction::Kind::RightClick, name, std::to_string(row));
    });
    widget = list;
    break;
  }
  case ControlKind::Label:
    widget = new QLabel(parent);
    break;
  case ControlKind::Panel:
    // The name's prefix picks the widget: "grp" gives a titled group box, anything else a framed
    // label with a centred caption.
    if (name.starts_with("grp")) {
      widget = new QGroupBox(parent);
    } else {
      auto* panel = new QLabel(parent);
      panel->setAlignment(Qt::AlignCenter);
      panel->setFrameShape(QFrame::Panel);
      // A panel covers what lies below it, as the language dialog's detail pages cover its
      // templates.
      panel->setAutoFillBackground(true);
      widget = panel;
    }
    break;
  }
  widget->setObjectName(QString::fromStdString(name));
  // The filter reports focus changes, and clicks on labels and panels, which have no clicked
  // signal.
  widget->installEventFilter(this);
  Parts[name] = widget;
}

void FormWidget::Sync() {
  Syncing = true;
  setWindowTitle(Text(TheForm.Caption));
  // A width or height of 0 or less leaves the window's size to Qt.
  if (TheForm.Width > 0 && TheForm.Height > 0) {
    if (!TheForm.Resizable)
      setFixedSize(TheForm.Width, TheForm.Height);
    else if (size() != QSize(TheForm.Width, TheForm.Height))
      resize(TheForm.Width, TheForm.Height);
  }
  // Both placed values start at -1, so a form at -1, -1 is not moved until its model gets another
  // position.
  if (TheForm.Left != PlacedLeft || TheForm.Top != PlacedTop) {
    PlacedLeft = TheForm.Left;
    PlacedTop = TheForm.Top;
    move(PlaceOnScreen ? PlaceOnScreen(PlacedLeft, PlacedTop) : QPoint(PlacedLeft, PlacedTop));
  }
  for (const Control& c : TheForm.Controls()) {
    QWidget* widget = Part(c.Name);
    // A control without a width keeps the geometry its widget already has.
    if (c.Width > 0) widget->setGeometry(c.Left, c.Top, c.Width, c.Height);
    widget->setEnabled(c.Enabled);
    widget->setToolTip(Text(c.Hint));
    Colour(widget, c);
    if (!c.FontName.empty() && widget->font().family() != Text(c.FontName)) {
      QFont font = widget->font();
      font.setFamily(Text(c.FontName));
      widget->setFont(font);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(Text(c.Caption));
      if (c.Kind != ControlKind::Button) button->setChecked(c.Checked);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      const QStringList items = ItemList(c);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
      // Refilling clears the current item and the entry's text, so it is done only when the items
      // differ; the text is then put right below.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      if (combo->lineEdit()->text() != Text(c.Text)) combo->lineEdit()->setText(Text(c.Text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Setting even the same text would move the cursor to the end, which would disturb the
      // user's typing.
      if (edit->text() != Text(c.Text)) edit->setText(Text(c.Text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      // An editable memo shows every byte as its glyph, so that the user's edit gives them back.
      const QString text = c.ReadOnly ? ListText(c.Text) : Text(c.Text);
      // Replacing the text loses the cursor, the selection and the undo history, so an equal text
      // is left alone.
      if (memo->toPlainText() != text) memo->setPlainText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
      if (c.Kind == ControlKind::SpinEdit) {
        // A Max below Min narrows the range to Min alone: 5 and 0 give 5 to 5. The range comes
        // before the value, which Qt clamps to the range in force.
        spin->setRange(c.Min, std::max(c.Min, c.Max));
        spin->setSingleStep(std::max(c.Step, 1));
        spin->setValue(c.Value);
      } else {
        spin->setValue(0);
      }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      QStringList shown;
      for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
      if (shown != ItemList(c)) {
        list->clear();
        list->addItems(ItemList(c));
      }
      // Only the first selected row is shown; -1 leaves the list without a current row.
      list->setCurrentRow(c.Selected.empty() ? -1 : c.Selected.front());
      // Value is the row to bring to the top; 0 or a row past the end leaves the scroll position
      // alone.
      if (c.Value > 0 && c.Value < list->count())
        list->scrollToItem(list->item(c.Value), QAbstractItemView::PositionAtTop);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      group->setTitle(Text(c.Caption));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(Text(c.Caption));
    }
    widget->setVisible(c.Visible);
  }
  // The focus is passed on only in a visible window. The FocusIn it causes meets the Syncing flag
  // in the event filter and goes no further.
  if (const Control* focused = TheForm.Focused(); focused && isVisible()) {
    QWidget* widget = Part(focused->Name);
    if (widget && !widget->hasFocus()) widget->setFocus();
  }
  Syncing = false;
}

// The modality is set before show, while the window can still take it. The first Sync prepares the
// contents; the second can set the focus, which needs a visible window.
void FormWidget::FormShown(Form&) {
  Sync();
  setWindowModality(TheForm.Modal ? Qt::ApplicationModal : Qt::NonModal);
  show();
  raise();
  activateWindow();
  Sync();
}

void FormWidget::FormHidden(Form&) {
  hide();
}

void FormWidget::FormChanged(Form&) {
  const Qt::WindowModality wanted = TheForm.Modal ? Qt::ApplicationModal : Qt::NonModal;
  if (isVisible() && windowModality() != wanted) {
    // Qt takes a new modality only while the window is hidden.
    hide();
    setWindowModality(wanted);
    show();
  }
  // This comes after any hiding and showing, so that the focus is set again in the visible window.
  Sync();
}

bool FormWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && TheForm.Visible && TheForm.OnActivate) {
    // The handler may change the model, so the widgets are synced before Qt handles the
    // activation.
    TheForm.OnActivate();
    Sync();
  }
  return QDialog::event(event);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Sizes that Sync sets itself, or that the model already has, are not the user's.
  if (Syncing || !TheForm.Resizable || size() == QSize(TheForm.Width, TheForm.Height)) return;
  // The model takes the new size before OnResize runs, so the handler can lay out its controls by
  // it; Sync then applies the result.
  TheForm.Width = width();
  TheForm.Height = height();
  Control::Fire(TheForm.OnResize);
  Sync();
}

// Escape and the window's close button end up here. The base version is not called, so closing is
// left to the model.
void FormWidget::reject() {
  TheForm.Close();
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || Syncing) return QDialog::eventFilter(watched, event);
  const std::string name = widget->objectName().toStdString();
  const Control* c = TheForm.Find(name);
  if (!c) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn && c->Focusable()) {
    // Focus the model already has needs no action; otherwise the model is told and the widgets
    // follow.
    if (Control* control = TheForm.Find(name); TheForm.Focused() != control) {
      TheForm.Focus(*control);
      Sync();
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton && c->OnRightClick) {
      Act(FormAction::Kind::RightClick, name);
      return true;
    }
    // Buttons and lists report clicks through their own signals, so this is limited to labels and
    // panels with a handler. Returning true keeps the release from the widget.
    if (mouse->button() == Qt::LeftButton &&
        (c->Kind == ControlKind::Label || c->Kind == ControlKind::Panel) && c->OnClick) {
      Act(FormAction::Kind::Click, name);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
