// The help window: one panel of the library at a time with its title, back and forward through
// the panels shown, the contents (library order) and the index (by title).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/help/help_library.h"

class QCloseEvent;
class QKeyEvent;
class QTextBrowser;
class QPushButton;

namespace pm {

class HelpWindow : public QWidget {
 public:
  HelpWindow(const HelpLibrary& library, QString title);

  // False when the library has no such panel.
  bool showPanel(USHORT id);
  void showContents();
  void showIndex();
  void back();
  void forward();
  void setShowPanelIds(bool show) { showIds_ = show; }
  // The panel shown, 0 for the contents and the index.
  USHORT currentPanel() const;
  QString shownText() const;

 protected:
  // Escape closes the window, as it leaves any other window of the program.
  void keyPressEvent(QKeyEvent* e) override;
  // The window the user asked for help from is active again.
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Page {
    enum Kind { Panel, Contents, Index } kind;
    USHORT id;
  };
  void go(Page p);
  void render(const Page& p);
  QString panelHtml(const HelpPanel& p) const;
  QString listHtml(bool byTitle) const;

  const HelpLibrary& library_;
  QTextBrowser* text_;
  QPushButton* back_;
  QPushButton* forward_;
  std::vector<Page> history_;
  std::size_t at_ = 0;
  bool showIds_ = false;
  QPointer<QWidget> askedFrom_;
};

}  // namespace pm
