// The user-interface thread of a window test: the application, a queue, the resource module,
// and helpers to run posted messages and to find a window's widget.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"

namespace test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Dispatches every message posted so far.
  void runPosted();
  HMODULE module() const { return module_; }

  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  HMODULE module_ = NULLHANDLE;
};

// A second thread's anchor block and queue, as the worker has them.
class QueueScopeOnThread {
 public:
  QueueScopeOnThread() : hab_(WinInitialize(0)), hmq_(WinCreateMsgQueue(hab_, 0)) {}
  ~QueueScopeOnThread() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
  }
  QueueScopeOnThread(const QueueScopeOnThread&) = delete;
  QueueScopeOnThread& operator=(const QueueScopeOnThread&) = delete;

 private:
  HAB hab_;
  HMQ hmq_;
};

// Counts the paint events of a widget and of everything inside it while it lives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* root);
  ~PaintCounter() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  int paints = 0;

 private:
  QWidget* root_;
};

QWidget* widgetOf(HWND hwnd);
// The widget that takes the keys of a window (the line edit inside a spin button, say).
QWidget* inputWidgetOf(HWND hwnd);
// Shows the top-level window and waits until the desktop has activated it.
void showAndActivate(HWND frame);

}  // namespace test
