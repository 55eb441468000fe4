#include "platform/win/container_view.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/accessibility.h"
#include "platform/win/accessible_widgets.h"
#include "platform/win/control_support.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_window.h"

namespace pm {

namespace {

// Room a cell leaves either side of its text; an automatic column adds a pixel of air to each.
constexpr int kCellPadding = 3;
constexpr int kCellRoom = 2 * (kCellPadding + 1);

Qt::Alignment alignmentOf(ULONG fl) {
  Qt::Alignment a = (fl & CFA_RIGHT)    ? Qt::AlignRight
                    : (fl & CFA_CENTER) ? Qt::AlignHCenter
                                        : Qt::AlignLeft;
  a |= (fl & CFA_TOP) ? Qt::AlignTop : (fl & CFA_BOTTOM) ? Qt::AlignBottom : Qt::AlignVCenter;
  return a;
}

// Cells are one line of Latin-1 text each. Shaping every cell's text on every repaint costs more
// than the rows on the screen are worth, so the glyph of every Latin-1 character is looked up
// once per font and a cell is drawn as a run of those glyphs, straight from the record's bytes.
class TextCellDelegate : public QStyledItemDelegate {
 public:
  TextCellDelegate(const RecordModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, option.palette.highlight());
    const char* text = model_.cellText(index.row(), index.column());
    if (!text || !*text) return;
    const FigureMarks* marks = model_.figureMarks(index.column());
    glyphsFor(option.font);
    const Qt::Alignment align = model_.cellAlignment(index.column());
    const QRect r = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    // Reused from cell to cell: the run lets go of them when the cell is drawn.
    glyphs_.clear();
    positions_.clear();
    qreal width = 0;
    for (const char* c = text; *c; ++c) {
      const auto u = static_cast<unsigned char>(marks ? marks->shown(*c) : *c);
      // Beyond ASCII a byte is part of a UTF-8 sequence, which only shaping reads right.
      if (u >= 0x80 || glyph_[u] == 0)
        return drawShaped(p, option, r, align, model_.shownText(text, index.column()), selected);
      glyphs_.append(glyph_[u]);
      positions_.append(QPointF(width, 0));
      width += advance_[u];
    }
    qreal x = r.left();
    if (align & Qt::AlignRight)
      x = r.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
      x = r.left() + (r.width() - width) / 2;
    const qreal y = r.top() + (r.height() - (raw_.ascent() + raw_.descent())) / 2 + raw_.ascent();
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    // Only a text wider than its column needs the clip, which is not free.
    const bool overflows = width > r.width();
    if (overflows) p->setClipRect(option.rect);
    p->drawGlyphRun(QPointF(x, y), run);
    if (overflows) p->setClipping(false);
  }

 private:
  void glyphsFor(const QFont& f) const {
    if (raw_.isValid() && font_ == f) return;
    font_ = f;
    raw_ = QRawFont::fromFont(f);
    for (int c = 0; c < 128; ++c) {
      const auto g = raw_.glyphIndexesForString(QString(QChar(c)));
      glyph_[c] = g.size() == 1 ? g.front() : 0;
      advance_[c] =
          glyph_[c] ? raw_.advancesForGlyphIndexes(QList<quint32>{glyph_[c]}).front().x() : 0;
    }
  }
  // A character outside the table's font goes the long way.
  void drawShaped(QPainter* p, const QStyleOptionViewItem& option, const QRect& r,
                  Qt::Alignment align, const QString& text, bool selected) const {
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    p->drawText(r, static_cast<int>(align) | Qt::TextSingleLine, text);
  }
  const RecordModel& model_;
  mutable QFont font_;
  mutable QRawFont raw_;
  mutable quint32 glyph_[256] = {};
  mutable qreal advance_[256] = {};
  mutable QList<quint32> glyphs_;
  mutable QList<QPointF> positions_;
};

// The row panel the style would draw under every cell paints only alternating rows and the
// selection; the cells paint their own selection and rows do not alternate, so the style is not
// asked, which it would answer by working out its colours again for every cell.
class DetailStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelItemViewRow) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

// On the left pane: its columns are the right pane's too, for assistive technology.
constexpr const char* kRepeatsColumns = "pmRepeatsColumns";

// The container holds its title and the split pane with its table. Both panes show one model, so
// the pane that takes the focus reads every column, and the left pane, which only repeats some of
// them, is left out, as are the separator line and the split bar's handles.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
  int childCount() const override { return static_cast<int>(parts().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto all = parts();
    if (index < 0 || index >= all.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(all[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object()) return -1;
    return static_cast<int>(parts().indexOf(child->object()));
  }

 private:
  QList<QObject*> parts() const {
    auto* split = qobject_cast<QSplitter*>(widget());
    if (!split) return accessibleChildren(widget());
    QList<QObject*> panes;
    for (int i = 0; i < split->count(); ++i)
      if (!split->widget(i)->property(kRepeatsColumns).toBool()) panes << split->widget(i);
    return panes;
  }
};

}  // namespace

QAccessibleInterface* makeContainerAccessible(QWidget* w) {
  return new ContainerAccessible(
      w, qobject_cast<QSplitter*>(w) ? QAccessible::Splitter : QAccessible::Pane);
}

int RecordModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : records_.size();
}

int RecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(fields_.shown().size());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= records_.size()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(cellAlignment(index.column()));
  if (role != Qt::DisplayRole) return {};
  const char* text = cellText(index.row(), index.column());
  return text ? shownText(text, index.column()) : QString();
}

const FigureMarks* RecordModel::figureMarks(const FIELDINFO& f) const {
  return (f.flData & CFA_FIGURE) && !marks_.plain() ? &marks_ : nullptr;
}

const FigureMarks* RecordModel::figureMarks(int column) const {
  return figureMarks(*fields_.shown()[static_cast<std::size_t>(column)]);
}

QString RecordModel::shownText(const char* text, const FIELDINFO& f) const {
  const FigureMarks* marks = figureMarks(f);
  return marks ? QString::fromUtf8(marks->shown(text)) : QString::fromUtf8(text);
}

QString RecordModel::shownText(const char* text, int column) const {
  return shownText(text, *fields_.shown()[static_cast<std::size_t>(column)]);
}

const char* RecordModel::cellText(int row, int column) const {
  if (textsHeld_) return nullptr;
  if (row < 0 || row >= records_.size() || column < 0 || column >= columnCount({})) return nullptr;
  const FIELDINFO& f = *fields_.shown()[static_cast<std::size_t>(column)];
  if (!(f.flData & CFA_STRING)) return nullptr;
  const PMINIRECORDCORE r = records_.at(row);
  return columnText(r, records_.sizeOf(r), f);
}

Qt::Alignment RecordModel::cellAlignment(int column) const {
  return alignmentOf(fields_.shown()[static_cast<std::size_t>(column)]->flData);
}

bool RecordModel::separatorAfter(int column) const {
  return fields_.shown()[static_cast<std::size_t>(column)]->flData & CFA_SEPARATOR;
}

QVariant RecordModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= columnCount({})) return {};
  const FIELDINFO& f = *fields_.shown()[static_cast<std::size_t>(section)];
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignmentOf(f.flTitle));
  if (role != Qt::DisplayRole || !f.pTitleData) return {};
  return QString::fromUtf8(static_cast<const char*>(f.pTitleData));
}

void RecordModel::reset(std::function<void()> change) {
  beginResetModel();
  change();
  endResetModel();
}

void RecordModel::textsChanged(int firstRow, int lastRow) {
  if (lastRow < firstRow || columnCount({}) == 0) return;
  emit dataChanged(index(firstRow, 0), index(lastRow, columnCount({}) - 1), {Qt::DisplayRole});
}

DetailView::DetailView(const RecordModel& model, int& anchor, QWidget* parent)
    : QTableView(parent), model_(model), anchor_(anchor) {
  setShowGrid(false);
  auto* style = new DetailStyle;
  style->setParent(this);
  setStyle(style);
  setItemDelegate(new TextCellDelegate(model, this));
}

QModelIndex DetailView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int rows = model_.rowCount({});
  if ((action != MoveHome && action != MoveEnd) || rows == 0)
    return QTableView::moveCursor(action, modifiers);
  int column = currentIndex().column();
  if (column < 0 || isColumnHidden(column)) column = columnAt(0);
  if (column < 0) return QTableView::moveCursor(action, modifiers);
  return model_.index(action == MoveHome ? 0 : rows - 1, column);
}

void DetailView::keyPressEvent(QKeyEvent* e) {
  const bool extended = selectionMode() == ExtendedSelection;
  if (extended && e->key() == Qt::Key_Space && !(e->modifiers() & ~Qt::ControlModifier) &&
      toggleCursoredRow()) {
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
  if (extended && !(e->modifiers() & Qt::ShiftModifier) && currentIndex().isValid())
    anchor_ = currentIndex().row();
  if (e->key() != Qt::Key_Home && e->key() != Qt::Key_End) return;
  if (currentIndex().isValid()) scrollTo(currentIndex());
  e->accept();
}

bool DetailView::toggleCursoredRow() {
  const QModelIndex cursored = currentIndex();
  if (!cursored.isValid()) return false;
  selectionModel()->select(cursored, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
  anchor_ = cursored.row();
  return true;
}

void DetailView::mousePressEvent(QMouseEvent* e) {
  QTableView::mousePressEvent(e);
  if (selectionMode() != ExtendedSelection || (e->modifiers() & Qt::ShiftModifier)) return;
  const QModelIndex at = indexAt(e->position().toPoint());
  if (at.isValid()) anchor_ = at.row();
}

// A range (a command with Current) runs from the shared anchor, not from where this pane alone
// was last pressed: the other pane may have chosen the row it extends from.
void DetailView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QModelIndex to = indexAt(rect.bottomRight());
  const int columns = model_.columnCount({});
  if (selectionMode() != ExtendedSelection || !(command & QItemSelectionModel::Current) ||
      !to.isValid() || columns == 0) {
    QTableView::setSelection(rect, command);
    return;
  }
  const int from = anchor_ >= 0 && anchor_ < model_.rowCount({}) ? anchor_ : to.row();
  const QItemSelection rows(model_.index(std::min(from, to.row()), 0),
                            model_.index(std::max(from, to.row()), columns - 1));
  selectionModel()->select(rows, command | QItemSelectionModel::Rows);
}

void DetailView::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const auto grid =
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
  QPainter p(viewport());
  p.setPen(QColor::fromRgba(grid));
  const QRect area = e->rect();
  for (int c = 0; c < model_.columnCount({}); ++c) {
    if (isColumnHidden(c) || !model_.separatorAfter(c)) continue;
    const int x = columnViewportPosition(c) + columnWidth(c) - 1;
    if (x >= area.left() && x <= area.right()) p.drawLine(x, area.top(), x, area.bottom());
  }
  const QModelIndex cursored = currentIndex();
  if (!hasFocus() || !cursored.isValid()) return;
  QPen dotted(palette().color(QPalette::WindowText));
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.drawRect(rowRect(cursored.row()).adjusted(0, 0, -1, -1));
}

// The row across the columns this pane shows, in viewport coordinates.
QRect DetailView::rowRect(int row) const {
  int left = -1;
  int right = -1;
  for (int c = 0; c < model_.columnCount({}); ++c) {
    if (isColumnHidden(c)) continue;
    const int x = columnViewportPosition(c);
    if (left < 0) left = x;
    right = x + columnWidth(c);
  }
  if (left < 0) return {};
  return {left, rowViewportPosition(row), right - left, rowHeight(row)};
}

void DetailView::updateRow(int row) {
  if (row >= 0) viewport()->update(rowRect(row));
}

void DetailView::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  updateRow(currentIndex().row());
}

void DetailView::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  updateRow(currentIndex().row());
}

void DetailView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  updateRow(previous.row());
  updateRow(current.row());
}

ContainerPeer::ContainerPeer(HWND hwnd, QWidget* parent, ULONG style)
    : QtPeer(hwnd, new QWidget(parent)), model_(records, fields) {
  auto* column = new QVBoxLayout(widget());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  titleLabel_ = new QLabel(widget());
  separator_ = new QFrame(widget());
  separator_->setFrameShape(QFrame::HLine);
  splitter_ = new QSplitter(Qt::Horizontal, widget());
  left_ = new DetailView(model_, anchor_, splitter_);
  right_ = new DetailView(model_, anchor_, splitter_);
  left_->setObjectName(QStringLiteral("leftPane"));
  right_->setObjectName(QStringLiteral("rightPane"));
  setAccessibleKind(widget(), AccessibleKind::Container);
  setAccessibleKind(separator_, AccessibleKind::Decoration);
  setAccessibleKind(splitter_, AccessibleKind::Container);
  left_->setProperty(kRepeatsColumns, true);
  takeNameFromHelp(widget());
  for (QWidget* part : {static_cast<QWidget*>(splitter_), static_cast<QWidget*>(left_),
                        static_cast<QWidget*>(right_)})
    sharesAccessibleName(part);
  column->addWidget(titleLabel_);
  column->addWidget(separator_);
  column->addWidget(splitter_, 1);
  for (DetailView* v : {left_, right_}) {
    v->setModel(&model_);
    // A bold title for every column that holds a selected row would be wider than the column
    // was made for; the focus shows as the outline of the cursored record.
    v->horizontalHeader()->setHighlightSections(false);
    v->verticalHeader()->hide();
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Multiple selection toggles a row per click, as its style says; extended selection is a
    // desktop list's.
    v->setSelectionMode((style & CCS_EXTENDSEL)     ? QAbstractItemView::ExtendedSelection
                        : (style & CCS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    watchView(v);
  }
  right_->setSelectionModel(left_->selectionModel());
  right_->verticalScrollBar()->setSingleStep(1);
  QObject::connect(right_->verticalScrollBar(), &QScrollBar::valueChanged,
                   left_->verticalScrollBar(), &QScrollBar::setValue);
  QObject::connect(left_->verticalScrollBar(), &QScrollBar::valueChanged,
                   right_->verticalScrollBar(), &QScrollBar::setValue);
  // Each pane lays itself out late; a range that grows after the other pane scrolled past its
  // old end takes that pane's place again, or the rows would stay out of step.
  for (auto [self, other] : {std::pair{left_, right_}, std::pair{right_, left_}}) {
    QObject::connect(self->verticalScrollBar(), &QScrollBar::rangeChanged, self,
                     [to = self, from = other] {
                       to->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
                     });
  }
  left_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QObject::connect(
      left_->selectionModel(), &QItemSelectionModel::selectionChanged,
      [this](const QItemSelection& on, const QItemSelection& off) { selectionChanged(on, off); });
  // A range never extends from a row of records that are gone.
  const auto forgetAnchor = [this] { anchor_ = -1; };
  QObject::connect(&model_, &QAbstractItemModel::modelReset, widget(), forgetAnchor);
  QObject::connect(&model_, &QAbstractItemModel::rowsRemoved, widget(), forgetAnchor);
  info.cb = sizeof(CNRINFO);
  info.xVertSplitbar = -1;
  applyInfo();
}

void ContainerPeer::watchView(DetailView* v) {
  watchInput(v);
  const HWND h = hwnd();
  QObject::connect(v, &QTableView::doubleClicked, [this, h](const QModelIndex& i) {
    NOTIFYRECORDENTER n{h, FALSE, records.at(i.row())};
    notifyOwner(h, CN_ENTER, &n);
  });
  QObject::connect(v, &QWidget::customContextMenuRequested, [this, v](QPoint p) {
    if (v->contextFromPointer())
      contextMenu(recordAt(v, p), true);
    else
      contextMenu(cursoredRecord(), false);
  });
}

void ContainerPeer::contextMenu(PMINIRECORDCORE record, bool fromPointer) {
  contextFromPointer_ = fromPointer;
  notifyOwner(hwnd(), CN_CONTEXTMENU, record);
  contextFromPointer_ = true;
}

bool ContainerPeer::recordRect(PMINIRECORDCORE record, bool rightPane, RECTL* rect) const {
  const int row = records.indexOf(record);
  if (row < 0 || !rect) return false;
  const DetailView* v = rightPane ? right_ : left_;
  // By the row, not a cell: a pane hides the other pane's columns.
  const QPoint top = v->viewport()->mapTo(widget(), QPoint(0, v->rowViewportPosition(row)));
  const int height = widget()->height();
  *rect = {top.x(), height - (top.y() + v->rowHeight(row)), top.x() + v->viewport()->width(),
           height - top.y()};
  return true;
}

void DetailView::noteContextReason(const QEvent* e) {
  if (e->type() == QEvent::ContextMenu)
    contextFromPointer_ =
        static_cast<const QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard;
}

bool DetailView::event(QEvent* e) {
  noteContextReason(e);
  return QTableView::event(e);
}

bool DetailView::viewportEvent(QEvent* e) {
  noteContextReason(e);
  return QTableView::viewportEvent(e);
}

PMINIRECORDCORE ContainerPeer::recordAt(const QTableView* view, QPoint p) const {
  const QModelIndex i = view->indexAt(p);
  return i.isValid() ? records.at(i.row()) : nullptr;
}

PMINIRECORDCORE ContainerPeer::cursoredRecord() const {
  const QModelIndex i = left_->selectionModel()->currentIndex();
  return i.isValid() && i.row() < records.size() ? records.at(i.row()) : nullptr;
}

void ContainerPeer::selectionChanged(const QItemSelection& on, const QItemSelection& off) {
  if (syncing_) return;
  for (const QModelIndex& i : off.indexes())
    if (i.column() == 0 && i.row() < records.size())
      records.at(i.row())->flRecordAttr &= ~CRA_SELECTED;
  for (const QModelIndex& i : on.indexes())
    if (i.column() == 0 && i.row() < records.size())
      records.at(i.row())->flRecordAttr |= CRA_SELECTED;
  notifyOwner(hwnd(), CN_EMPHASIS, nullptr);
}

void ContainerPeer::enabledChanged(bool enabled) {
  model_.holdBackTexts(!enabled);
  QtPeer::enabledChanged(enabled);
  // Rows drawn blank while held back are drawn again with their texts, which were not measured.
  if (enabled) {
    fitAutomaticColumns();
    model_.textsChanged(0, records.size() - 1);
  }
}

// The records may change from now on, however long the container keeps its enabled look.
void ContainerPeer::disabledForAWhile() {
  model_.holdBackTexts(true);
  QtPeer::disabledForAWhile();
}

void ContainerPeer::columnsChanged() {
  const QModelIndex cursor = left_->selectionModel()->currentIndex();
  const int row = cursor.isValid() ? cursor.row() : -1;
  model_.reset([this] { fields.refreshShown(); });
  // The records keep their emphasis through a change of columns, and the view shows it again.
  for (int i = 0; i < records.size(); ++i)
    if (records.at(i)->flRecordAttr & CRA_SELECTED) showSelected(i, true);
  if (row >= 0 && row < records.size()) {
    syncing_ = true;
    left_->selectionModel()->setCurrentIndex(model_.index(row, 0), QItemSelectionModel::NoUpdate);
    syncing_ = false;
  }
  applyColumns();
}

void ContainerPeer::showSelected(int row, bool on) {
  syncing_ = true;
  left_->selectionModel()->select(
      model_.index(row, 0), (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                QItemSelectionModel::Rows);
  syncing_ = false;
}

void ContainerPeer::applyInfo() {
  const ULONG attr = info.flWindowAttr;
  titleLabel_->setVisible(attr & CA_CONTAINERTITLE);
  titleLabel_->setText(QString::fromUtf8(title.c_str()));
  titleLabel_->setAlignment((attr & CA_TITLERIGHT)    ? Qt::AlignRight
                            : (attr & CA_TITLECENTER) ? Qt::AlignHCenter
                                                      : Qt::AlignLeft);
  separator_->setVisible((attr & CA_CONTAINERTITLE) && (attr & CA_TITLESEPARATOR));
  for (QTableView* v : {left_, right_})
    v->horizontalHeader()->setVisible(attr & CA_DETAILSVIEWTITLES);
  applyColumns();
}

namespace {

// Enough for the texts of a page's first rows in every column many times over; past it the
// widths are measured afresh.
constexpr std::size_t kWidthsKept = 4096;

int remembered(std::unordered_map<std::string, int>& widths, std::string key,
               const std::function<int(const std::string&)>& measure) {
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  if (widths.size() >= kWidthsKept) widths.clear();
  const int width = measure(key);
  widths.emplace(std::move(key), width);
  return width;
}

}  // namespace

void ContainerPeer::keepWidthsFor(const QFont& cells, const QFont& titles) {
  if (cells != measuredFont_) {
    measuredTexts_.clear();
    measuredFont_ = cells;
  }
  if (titles != measuredTitleFont_) {
    measuredTitles_.clear();
    measuredTitleFont_ = titles;
  }
}

// The width the header needs to show a title whole, its margins included.
int ContainerPeer::titleWidth(const char* title) const {
  return remembered(measuredTitles_, title, [this](const std::string& text) {
    const QHeaderView* header = right_->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = QString::fromUtf8(text);
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
  });
}

// A record's text as the column shows it, measured.
int ContainerPeer::textWidth(const char* text, const FIELDINFO& f, const QFontMetrics& fm) const {
  const FigureMarks* marks = model_.figureMarks(f);
  return remembered(
      measuredTexts_, marks ? marks->shown(text) : std::string(text),
      [&fm](const std::string& t) { return fm.horizontalAdvance(QString::fromUtf8(t)); });
}

// As wide as its title needs, or as its widest text with the cell's room; no wider, so that
// the columns of a page share its width without scrolling where they can.
int ContainerPeer::automaticWidth(const FIELDINFO& f, const QFontMetrics& fm) const {
  int width = 0;
  if (f.pTitleData) width = titleWidth(static_cast<const char*>(f.pTitleData));
  const int measured = model_.textsHeld() ? 0 : std::min(records.size(), kRowsMeasured);
  for (int r = 0; r < measured; ++r)
    if (const char* t = columnText(records.at(r), records.sizeOf(records.at(r)), f))
      width = std::max(width, textWidth(t, f, fm) + kCellRoom);
  return width;
}

void ContainerPeer::fitAutomaticColumns() {
  const auto& order = fields.shown();
  keepWidthsFor(widget()->font(), right_->horizontalHeader()->font());
  const QFontMetrics fm(widget()->font());
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->cxWidth) continue;
    const int col = static_cast<int>(i);
    const int width = automaticWidth(*order[i], fm);
    if (right_->columnWidth(col) == width) continue;
    left_->setColumnWidth(col, width);
    right_->setColumnWidth(col, width);
  }
}

// The left pane ends with the last shown column at or before the one CMA_PFIELDINFOLAST named.
int ContainerPeer::lastLeftColumn() const {
  int lastLeft = -1, shown = 0;
  for (PFIELDINFO f : fields.order()) {
    if (!(f->flData & CFA_INVISIBLE)) ++shown;
    if (f == info.pFieldInfoLast) lastLeft = shown - 1;
  }
  return lastLeft;
}

void ContainerPeer::applyColumns() {
  const auto& order = fields.shown();
  const int lastLeft = lastLeftColumn();
  keepWidthsFor(widget()->font(), right_->horizontalHeader()->font());
  const QFontMetrics fm(widget()->font());
  int leftWidth = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const FIELDINFO& f = *order[i];
    const int col = static_cast<int>(i);
    const int width = f.cxWidth ? static_cast<int>(f.cxWidth) : automaticWidth(f, fm);
    left_->setColumnHidden(col, col > lastLeft);
    right_->setColumnHidden(col, col <= lastLeft);
    left_->setColumnWidth(col, width);
    right_->setColumnWidth(col, width);
    if (col <= lastLeft) leftWidth += width;
  }
  for (DetailView* v : {left_, right_}) {
    v->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
  }
  left_->setVisible(lastLeft >= 0);
  // Both panes keep a horizontal scroll bar, so that their rows stand at the same heights and
  // the last record shows in both when the one vertical scroll bar is at its end.
  const Qt::ScrollBarPolicy across = lastLeft >= 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  for (DetailView* v : {left_, right_})
    v->setHorizontalScrollBarPolicy(across);
  if (lastLeft >= 0) {
    const int split = info.xVertSplitbar >= 0 ? info.xVertSplitbar : leftWidth;
    splitter_->setSizes({split, std::max(1, widget()->width() - split)});
  }
}

}  // namespace pm
