// The widget of a container in detail view: the title, and the two panes either side of the
// split bar showing one table model whose texts are read from the records in place.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <string>
#include <unordered_map>

#include "platform/win/container_records.h"
#include "platform/win/qt_peer.h"

namespace pm {

// Automatic widths look at the title and at the first rows only, so that a long container does
// not cost a pass over every text.
inline constexpr int kRowsMeasured = 64;

class RecordModel : public QAbstractTableModel {
 public:
  RecordModel(const RecordStore& records, const FieldStore& fields)
      : records_(records), fields_(fields) {}
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

  // The model's own announcements, for the container's messages.
  void aboutToInsert(int first, int count) { beginInsertRows({}, first, first + count - 1); }
  void inserted() { endInsertRows(); }
  void reset(std::function<void()> change);
  void textsChanged(int firstRow, int lastRow);

  // The record's text for a cell, in place; null when the column shows no string, and for every
  // cell while the texts are held back.
  const char* cellText(int row, int column) const;
  // A disabled container reads none of its records' texts: its owner may be rewriting or freeing
  // them meanwhile, and enables the container again once they hold.
  void holdBackTexts(bool held) { textsHeld_ = held; }
  bool textsHeld() const { return textsHeld_; }
  // The marks a column shows its figures in; null when it shows its texts as they are.
  const FigureMarks* figureMarks(const FIELDINFO& f) const;
  const FigureMarks* figureMarks(int column) const;
  void setFigureMarks(FigureMarks marks) { marks_ = marks; }
  // A record's text as the column shows it.
  QString shownText(const char* text, const FIELDINFO& f) const;
  QString shownText(const char* text, int column) const;
  Qt::Alignment cellAlignment(int column) const;
  bool separatorAfter(int column) const;

 private:
  const RecordStore& records_;
  const FieldStore& fields_;
  bool textsHeld_ = false;
  FigureMarks marks_;
};

// One pane. Separators are drawn as one line per column over the whole pane rather than as a
// grid around every cell: they are what the columns ask for, and a repaint after every text
// changed costs a fraction of the grid.
class DetailView : public QTableView {
 public:
  // `anchor` is the row a range extends from, shared by both panes of a container.
  DetailView(const RecordModel& model, int& anchor, QWidget* parent);
  bool contextFromPointer() const { return contextFromPointer_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Home and End go to the first and the last record, with Ctrl or without, in the column the
  // cursor is in; the columns scroll with the scroll bar.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // ... and show it even when the cursor is there already, scrolled out of sight; the key goes
  // no further than the pane. (A frame's accelerators see the keys before the pane does.)
  void keyPressEvent(QKeyEvent* e) override;
  // The cursored record is outlined while the pane has the focus: the ring around the
  // container falls outside a page that the container fills.
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // Selecting as desktop lists do (CCS_EXTENDSEL): a click selects that row alone, Ctrl+click
  // adds or removes one, Shift+click and Shift+arrows extend a range from the row last chosen,
  // in either pane; Space toggles the cursored row.
  void mousePressEvent(QMouseEvent* e) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  // Which of the pointer and a key asked for the context menu: the mouse's comes through the
  // viewport, the Menu key's to the view.
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  void noteContextReason(const QEvent* e);
  bool contextFromPointer_ = true;
  QRect rowRect(int row) const;
  void updateRow(int row);
  bool toggleCursoredRow();

  const RecordModel& model_;
  int& anchor_;
};

class ContainerPeer : public QtPeer {
 public:
  ContainerPeer(HWND hwnd, QWidget* parent, ULONG style);

  RecordStore records;
  FieldStore fields;
  CNRINFO info{};
  std::string title;

  RecordModel& model() { return model_; }
  QWidget* focusWidget() const override { return right_; }
  void enabledChanged(bool enabled) override;
  void disabledForAWhile() override;
  // Lays out the title, the columns of both panes and the split bar from `info` and `fields`.
  void applyInfo();
  void applyColumns();
  // CM_INVALIDATEDETAILFIELDINFO: the columns' attributes read again (which of them show), the
  // records' selection and the cursor kept.
  void columnsChanged();
  // Columns without a width of their own follow the texts they now show; the split bar stays.
  void fitAutomaticColumns();
  // Selection emphasis as the view shows it.
  void showSelected(int row, bool on);
  PMINIRECORDCORE cursoredRecord() const;
  PMINIRECORDCORE recordAt(const QTableView* view, QPoint p) const;
  // CM_QUERYRECORDRECT: the record's row across the pane, in the container's lower-left
  // coordinates.
  bool recordRect(PMINIRECORDCORE record, bool rightPane, RECTL* rect) const;
  // Tells the owner of a context menu; CM_QUERYCONTEXTFROMPOINTER answers what asked for it.
  void contextMenu(PMINIRECORDCORE record, bool fromPointer);
  bool contextFromPointer() const { return contextFromPointer_; }

 private:
  void watchView(DetailView* v);
  int titleWidth(const char* title) const;
  int textWidth(const char* text, const FIELDINFO& f, const QFontMetrics& fm) const;
  int lastLeftColumn() const;
  int automaticWidth(const FIELDINFO& f, const QFontMetrics& fm) const;
  // Measured widths hold for the fonts they were measured in.
  void keepWidthsFor(const QFont& cells, const QFont& titles);
  void selectionChanged(const QItemSelection& on, const QItemSelection& off);

  RecordModel model_;
  QLabel* titleLabel_;
  QFrame* separator_;
  QSplitter* splitter_;
  DetailView* left_;
  DetailView* right_;
  bool syncing_ = false;
  bool contextFromPointer_ = true;
  int anchor_ = -1;
  // Widths already measured, by text: automatic columns measure the first rows again after
  // every change of the records, and find mostly the texts they measured before.
  QFont measuredFont_;
  QFont measuredTitleFont_;
  mutable std::unordered_map<std::string, int> measuredTexts_;
  mutable std::unordered_map<std::string, int> measuredTitles_;
};

}  // namespace pm
