// The Qt widget that draws one edit window's rows and forwards its input to the model.
#include "qt/edit_view.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "core/palette.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/caret.h"
#include "editor/chart_text_area.h"
#include "editor/draw_row.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/mouse.h"
#include "editor/place_cursor.h"
#include "editor/process_key.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "editor/scroll_bars.h"
#include "editor/status_bar.h"
#include "editor/window_list.h"
#include "mainwin/open_edit_window.h"
#include "qt/chart_widget.h"
#include "qt/cp437.h"
#include "qt/edit_font.h"
#include "qt/key_map.h"
#include "qt/status_bar_widget.h"

namespace {

// Paints the visible rows of one edit window and passes Qt input on to the model. An input handler
// calls a model function, and the model answers through the ViewSink methods once the constructor
// has registered the view as its sink: RowsChanged queues a repaint, CursorPlaced moves the
// overlay widgets, LayoutChanged rebuilds fonts and geometry. Painting pulls each row's drawing
// from the model and places it by the model's line height and character width, which TakeFont
// first measures and hands over. The view holds the window by reference and also by handle, for
// the destructor's check that it still exists.
QColor PaletteColour(uint8_t index) {
  const Rgb rgb = kPalette[index & 0x0F];
  return QColor(rgb.R, rgb.G, rgb.B);
}

// Slider moves and jumps to either end fall through to Thumb, for which the position passed along
// with the action matters.
ScrollAction ActionOf(int sliderAction) {
  switch (sliderAction) {
  case QAbstractSlider::SliderSingleStepSub:
    return ScrollAction::LineBack;
  case QAbstractSlider::SliderSingleStepAdd:
    return ScrollAction::LineForward;
  case QAbstractSlider::SliderPageStepSub:
    return ScrollAction::PageBack;
  case QAbstractSlider::SliderPageStepAdd:
    return ScrollAction::PageForward;
  default:
    return ScrollAction::Thumb;
  }
}

// actionTriggered carries no modifiers, so the keyboard state is asked for separately.
bool ShiftHeld() {
  return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

} // namespace

EditView::EditView(EditWindow& window, QWidget* parent)
    : QWidget(parent), window_(window), handle_(window.Handle) {
  // Promises Qt that paintEvent covers every pixel, so nothing is erased beforehand. PaintRows
  // keeps the promise by filling its whole area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);

  // The bar sits on an opaque panel, so that moving its thumb repaints no rows beneath it.
  vPanel_ = new QWidget(this);
  vPanel_->setAutoFillBackground(true);
  vPanel_->setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
  vScroll_ = new QScrollBar(Qt::Vertical, vPanel_);
  // The bar must not take the focus from the view, since the caret is visible only while the view
  // has it.
  vScroll_->setFocusPolicy(Qt::NoFocus);
  connect(vScroll_, &QScrollBar::actionTriggered, this, [this](int action) {
    // When actionTriggered fires, sliderPosition already holds the requested place while value
    // still holds the old one, so the former is passed.
    VerticalScroll(window_, ActionOf(action), vScroll_->sliderPosition(), ShiftHeld());
    setFocus();
    emit InputHandled();
  });

  status_ = new StatusBarWidget(this);
  connect(status_, &StatusBarWidget::CodeClicked, this, [this](const std::string& code) {
    // Codes other than "FB" take the path of a key press, through RunCode, which activates the
    // window before the command runs.
    if (code == "FB")
      TimeoutPanelClick(window_);
    else
      RunCode(code);
    setFocus();
    emit InputHandled();
  });
  connect(status_, &StatusBarWidget::LineNumberClicked, this, [this] {
    EndPan(window_);
    setFocus();
    emit InputHandled();
  });
  connect(status_, &StatusBarWidget::LineSpaceLabelClicked, this, [this] {
    StoreLineSpacing(window_);
    CursorPlaced();
    emit InputHandled();
  });
  QScrollBar* hScroll = status_->HorizontalBar();
  connect(hScroll, &QScrollBar::actionTriggered, this, [this, hScroll](int action) {
    HorizontalScroll(window_, ActionOf(action), hScroll->sliderPosition(), ShiftHeld());
    setFocus();
    emit InputHandled();
  });

  tabLine_ = new QLabel(this);
  tabLine_->setAutoFillBackground(true);
  tabLine_->setStyleSheet(QStringLiteral("background: #800000; color: #ffff00;"));
  tabLine_->hide();

  crossV_ = new QFrame(this);
  crossH_ = new QFrame(this);
  for (QFrame* line : {crossV_, crossH_}) {
    line->setAutoFillBackground(true);
    // Clicks on a cross-hair line pass through to the view beneath, which would otherwise miss a
    // press made exactly there. The caret gets the same treatment.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->hide();
  }
  caret_ = new QWidget(this);
  caret_->setAutoFillBackground(true);
  caret_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caret_->setPalette(QPalette(QColor(0xFF, 0xFF, 0xFF)));
  caret_->hide();

  treeLineBox_ = new QLineEdit(this);
  treeLineBox_->setReadOnly(true);
  treeLineBox_->setToolTip(QStringLiteral("Cilck on to remove"));
  treeLineBox_->setFocusPolicy(Qt::NoFocus);
  treeLineBox_->hide();

  foundText_ = new QLabel(this);
  foundText_->setAutoFillBackground(true);
  // A plain label has no click signal, so the view watches its events in eventFilter.
  foundText_->installEventFilter(this);
  foundText_->hide();

  chart_ = new ChartWidget(window_, this);

  // The sink is registered after the child widgets exist, because CursorPlaced and LayoutChanged
  // use them without a null check.
  window_.Screen.Sink = this;
  TakeGroupFont(window_);
  TakeFont();
  UpdateStatusBar(window_);
}

EditView::~EditView() {
  // The window is looked up by handle because the reference may be dangling by now. The sink is
  // cleared only if it is still this view, so another view's registration survives.
  if (EditWindow* window = FindWindow(handle_); window && window->Screen.Sink == this)
    window->Screen.Sink = nullptr;
}

// The model's font as Qt fonts; cells are whole pixels: spacing evens out a fractional advance
// so that a run drawn as one string keeps to the column grid. Returns the cell width.
int EditView::BuildFonts() {
  const WindowScreen& screen = window_.Screen;
  font_ = EditFont(screen.FontName, screen.FontSize, screen.Bold);
  font_.setItalic(screen.Italic);
  const qreal advance = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('A'));
  // An advance of 7.4 rounds to a cell of 7 with a spacing of -0.4, so ten characters take 70
  // pixels and not 74. The minimum of 1 keeps the cell from having no width.
  const int charWidth = std::max(1, static_cast<int>(std::lround(advance)));
  font_.setLetterSpacing(QFont::AbsoluteSpacing, charWidth - advance);
  // Copied after the spacing is set, so upright runs use the same spacing as the others.
  uprightFont_ = font_;
  uprightFont_.setItalic(false);
  ascent_ = QFontMetrics(font_).ascent();
  tabLine_->setFont(font_);
  foundText_->setFont(font_);
  return charWidth;
}

// Reports the measured line height and cell width to the model. The constructor does this once;
// LayoutChanged calls BuildFonts alone and reports nothing back.
void EditView::TakeFont() {
  const WindowScreen& screen = window_.Screen;
  const int charWidth = BuildFonts();
  FontFix(window_,
          {screen.FontName, screen.FontSize, screen.Bold, QFontMetrics(font_).height(), charWidth});
}

QRect EditView::RowsRect(ScreenRow first, ScreenRow last) const {
  const FileRec& file = window_.File;
  // Rows count from 1 and the bottom edge is exclusive: at a line height of 16, rows 2 to 3 run
  // from y 16 to 48, a height of 32.
  const int top = (first.Value - 1) * file.LineHeight;
  const int bottom = last.Value * file.LineHeight;
  // Beside the chart the rows start at the dot column, so that redrawing them leaves the chart be.
  const int left = ChartShown(window_) ? std::max(file.TextLeft - kDotColumnOffset, 0) : 0;
  return QRect(left, top, std::max(width() - kVScrollWidth - left, 0), bottom - top);
}

// Only schedules the repaint; Qt merges several requests into one paint event. The margin flag
// goes unused because RowsRect already decides how much of the margin is included.
void EditView::RowsChanged(ScreenRow first, ScreenRow last, bool) {
  update(RowsRect(first, last));
}

// Copies positions the model has already worked out into the overlay widgets; nothing is computed
// from the text here. Hidden boxes keep their old text and place until they are shown again.
void EditView::CursorPlaced() {
  const FileRec& file = window_.File;
  const WindowScreen& screen = window_.Screen;
  const bool crossHair = file.CaretState == kCaretCrossHair;
  const QColor crossColour = PaletteColour(screen.CrossColour);
  for (QFrame* line : {crossV_, crossH_}) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, crossColour);
    line->setPalette(palette);
    line->setVisible(crossHair);
  }
  const PixelRect& v = screen.CrossVertical;
  const PixelRect& h = screen.CrossHorizontal;
  crossV_->setGeometry(v.X, v.Y, 1, v.Height);
  crossH_->setGeometry(h.X, h.Y, h.Width, 1);
  caret_->setGeometry(screen.CaretX, screen.CaretY, file.CaretWidth, file.LineHeight);
  // The cross hair replaces the caret, and a view without focus shows none even if the model's
  // state says it is shown.
  caret_->setVisible(!crossHair && file.CaretState == kCaretShown && hasFocus());
  {
    // The bar follows the model here, so its change signals are held back. Its range starts at 1,
    // not at Qt's usual 0.
    const QSignalBlocker blocker(vScroll_);
    if (vScroll_->maximum() != screen.VScroll.Max) vScroll_->setRange(1, screen.VScroll.Max);
    if (vScroll_->value() != screen.VScroll.Position) vScroll_->setValue(screen.VScroll.Position);
  }
  const InfoBox& box = screen.TreeLineBox;
  if (box.Shown) {
    treeLineBox_->setText(QString::fromStdString(box.Text));
    treeLineBox_->setGeometry(box.X, box.Y, box.Width, file.LineHeight + 4);
  }
  treeLineBox_->setVisible(box.Shown);
  const InfoBox& found = screen.FoundText;
  if (found.Shown) {
    // The label's text has every "&" doubled, as a caption needs; a plain label shows it as is.
    foundText_->setText(Cp437ToQString(found.Text).replace("&&", "&"));
    foundText_->setGeometry(found.X, found.Y, found.Width, file.LineHeight);
    QPalette colours = foundText_->palette();
    colours.setColor(QPalette::Window, crossColour);
    colours.setColor(QPalette::WindowText, PaletteColour(Foreground(file.TextAttr)));
    foundText_->setPalette(colours);
  }
  foundText_->setVisible(found.Shown);
  // The model's status data is brought up to date before Show draws from the screen.
  UpdateStatusBar(window_);
  status_->Show(screen, height() - kStatusBarHeight);
}

// The chart's visibility is tested before PlaceParts runs, so the pass in which ChartShown turns
// false can still find the chart on display and resize the text area.
void EditView::LayoutChanged() {
  // Beside the chart, and once it has closed, the text area follows the window's own size.
  if (chart_->isVisibleTo(this) || ChartShown(window_)) FormResize(window_);
  BuildFonts();
  PlaceParts();
  CursorPlaced();
}

ScreenPoint EditView::ToScreen(int32_t x, int32_t y) const {
  const QPoint global = mapToGlobal(QPoint(x, y));
  return {global.x(), global.y()};
}

void EditView::PlaceParts() {
  const WindowScreen& screen = window_.Screen;
  const FileRec& file = window_.File;
  const int statusTop = height() - kStatusBarHeight;
  status_->setGeometry(0, statusTop, width(), kStatusBarHeight);
  const PixelRect& v = screen.VScroll.Place;
  // statusTop is negative when the view is lower than the status bar, hence the clamp to zero.
  vPanel_->setGeometry(v.X, 0, v.Width, std::max(statusTop, 0));
  // The panel disappears only when the chart is shown without text beside it.
  vPanel_->setVisible(!ChartShown(window_) || TextBesideChart(window_));
  chart_->Place();
  // Coordinates are relative to the panel, which already stands at v.X, so x is 0. The bar is
  // stretched down to the status bar if the model's height falls short: with statusTop 400, v.Y 20
  // and v.Height 300 it becomes 380 high.
  vScroll_->setGeometry(0, v.Y, v.Width, std::max(v.Height, statusTop - v.Y));
  tabLine_->setVisible(screen.TabLineShown);
  if (screen.TabLineShown) {
    // The tab line covers the last line height above the status bar and stops short of the scroll
    // bar.
    tabLine_->setGeometry(0, statusTop - file.LineHeight, std::max(width() - kVScrollWidth, 0),
                          file.LineHeight);
    tabLine_->setText(QStringLiteral(" ") + Cp437ToQString(screen.TabLineText));
  }
}

void EditView::resizeEvent(QResizeEvent*) {
  // The size is stored first because the model calls below receive only the window. Rows are
  // rebuilt before the cursor is placed, and the closing update repaints everything with the new
  // layout.
  window_.Screen.Width = width();
  window_.Screen.Height = height();
  FormResize(window_);
  FixScroll(window_);
  BuildRows(window_);
  PlaceParts();
  PlaceCursor(window_);
  update();
}

// Draws back to front, so later steps cover earlier ones: upright fills, cleared margin, margin
// shapes, marker number, then the text runs. A run's width is its byte count times the cell width,
// so five bytes at 8 pixels fill 40.
void EditView::PaintDrawing(QPainter& painter, const RowDrawing& drawing) {
  const FileRec& file = window_.File;
  const int y = drawing.Y;
  const int h = file.LineHeight;
  for (const TextRun& run : drawing.UprightFill)
    painter.fillRect(run.X, y, static_cast<int>(run.Text.size()) * file.CharWidth, h,
                     PaletteColour(Background(run.Attr)));
  if (drawing.ClearMargin)
    painter.fillRect(drawing.Margin.X, drawing.Margin.Y, drawing.Margin.Width,
                     drawing.Margin.Height, Qt::black);
  // Without a pen the shapes get no outline and stay within their own colour.
  painter.setPen(Qt::NoPen);
  for (const MarginShape& shape : drawing.Shapes) {
    painter.setBrush(PaletteColour(shape.Colour));
    if (shape.Kind == MarginShapeKind::Dot) {
      painter.drawEllipse(shape.At.X, shape.At.Y, shape.Diameter, shape.Diameter);
    } else {
      QPolygon polygon;
      for (const PixelPoint& p : shape.Points)
        polygon << QPoint(p.X, p.Y);
      painter.drawPolygon(polygon);
    }
  }
  if (!drawing.MarkerNumber.Text.empty()) {
    painter.setPen(PaletteColour(Foreground(drawing.MarkerNumber.Attr)));
    painter.setFont(font_);
    // drawText takes the baseline, not the top, so the ascent is added to the row's y.
    painter.drawText(drawing.MarkerNumber.X, y + ascent_,
                     Cp437ToQString(drawing.MarkerNumber.Text));
  }
  for (const TextRun& run : drawing.Runs) {
    painter.fillRect(run.X, y, static_cast<int>(run.Text.size()) * file.CharWidth, h,
                     PaletteColour(Background(run.Attr)));
    painter.setPen(PaletteColour(Foreground(run.Attr)));
    painter.setFont(run.Upright ? uprightFont_ : font_);
    painter.drawText(run.X, y + ascent_, Cp437ToQString(run.Text));
  }
}

void EditView::PaintRows(QPainter& painter, const QRect& area) {
  const FileRec& file = window_.File;
  // Covers the space below the last row as well, which the loop doesn't reach.
  painter.fillRect(area, Qt::black);
  // Must come before the divisions below.
  if (file.LineHeight <= 0) return;
  // QRect's bottom is inclusive, so no extra row is drawn: at a line height of 16, an area from y
  // 20 to 50 gives rows 2 to 4.
  const int first = std::max(area.top() / file.LineHeight + 1, 1);
  const int last = std::min(area.bottom() / file.LineHeight + 1, file.RowsVisible);
  for (int r = first; r <= last; ++r) {
    const size_t index = static_cast<size_t>(r - 1);
    // A visible row beyond the cache is still drawn, with a null record.
    const RowRec* row = index < file.RowCache.size() ? &file.RowCache[index] : nullptr;
    PaintDrawing(painter, DrawRow(window_, (r - 1) * file.LineHeight, row, true));
  }
}

bool EditView::event(QEvent* event) {
  // A key bound to a command reaches the window before a menu's accelerator letter takes it.
  if (event->type() == QEvent::ShortcutOverride &&
      KeyRunsACommand(*static_cast<QKeyEvent*>(event))) {
    // Accepting the override makes Qt deliver the key as an ordinary press, which then arrives in
    // keyPressEvent.
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void EditView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintRows(painter, event->rect());
  // PaintMode belongs to the session, so the first view to paint resets it for the others too.
  // Snapshot leaves it alone.
  if (Session.PaintMode == 1) Session.PaintMode = 0;
}

bool EditView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == foundText_ && event->type() == QEvent::MouseButtonPress) {
    // The model's flag is cleared along with the label; otherwise the next CursorPlaced would show
    // it again.
    window_.Screen.FoundText.Shown = false;
    foundText_->hide();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A new QImage holds undefined pixels, which PaintRows overwrites with its fill. Child widgets
// such as the caret are not in the image.
QImage EditView::Snapshot() {
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintRows(painter, rect());
  return image;
}

void EditView::RunCode(const std::string& code) {
  Activate();
  ProcessKey(window_, code);
}

void EditView::Activate() {
  // Keys and clicks come through here each time, so an already active window must cost nothing.
  if (Session.ActiveEdit == &window_) return;
  ActivateEditWindow(window_);
  FixScroll(window_);
  PlaceCursor(window_);
}

void EditView::keyPressEvent(QKeyEvent* event) {
  const std::string code = CommandCodeForKey(*event);
  // An empty code means no command is bound; the base class then lets the key travel on to the
  // parent.
  if (code.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  RunCode(code);
  emit InputHandled();
}

bool EditView::focusNextPrevChild(bool) {
  // Refusing to move the focus makes Tab and Shift+Tab arrive in keyPressEvent like other keys.
  return false;
}

void EditView::focusInEvent(QFocusEvent* event) {
  Activate();
  // The caret state is set before PlaceCursor, so that the placement works with the new state.
  ShowCaret(window_);
  PlaceCursor(window_);
  QWidget::focusInEvent(event);
}

void EditView::focusOutEvent(QFocusEvent* event) {
  DropCaret(window_);
  // Hidden directly, without relying on a CursorPlaced call to follow.
  caret_->hide();
  QWidget::focusOutEvent(event);
}

void EditView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Activation comes before setFocus, so focusInEvent finds the window already active and doesn't
  // repeat the work.
  Activate();
  setFocus();
  const QPoint p = event->position().toPoint();
  MouseDown(window_, p.x(), p.y());
  emit InputHandled();
}

void EditView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  MouseDrag(window_, p.x(), p.y());
  emit InputHandled();
}

void EditView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  MouseUp(window_, p.x(), p.y());
  emit InputHandled();
}

void EditView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // No position is passed: Qt sends an ordinary press first, so MouseDown has already had the
  // point.
  DoubleClick(window_);
  emit InputHandled();
}

// The wheel over the text moves the view as it does over the scroll bar.
void EditView::wheelEvent(QWheelEvent* event) {
  // The bar turns the wheel into a slider move, which returns through actionTriggered to
  // VerticalScroll as a Thumb action.
  QCoreApplication::sendEvent(vScroll_, event);
}
