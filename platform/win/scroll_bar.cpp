#include "platform/win/scroll_bar.h"

#include <QScrollBar>

#include "platform/win/control_support.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

class ScrollBarPeer : public QtPeer {
 public:
  ScrollBarPeer(HWND hwnd, QWidget* parent, ULONG style)
      : QtPeer(hwnd, new QScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent)),
        bar_(static_cast<QScrollBar*>(widget())),
        message_((style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL),
        autoTrack_(style & SBS_AUTOTRACK) {
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setRange(0, 0);
    QObject::connect(bar_, &QAbstractSlider::actionTriggered, [this](int action) { act(action); });
    QObject::connect(bar_, &QAbstractSlider::sliderReleased, [this] {
      tell(SB_SLIDERPOSITION, bar_->sliderPosition());
      tell(SB_ENDSCROLL, position_);
    });
  }

  void setPosition(int pos) {
    position_ = std::clamp(pos, bar_->minimum(), bar_->maximum());
    bar_->setValue(position_);
  }
  void setRange(int first, int last) {
    bar_->setRange(std::min(first, last), std::max(first, last));
    setPosition(position_);
  }
  int position() const { return position_; }
  QScrollBar* bar() const { return bar_; }

 private:
  void act(int action) {
    const int pos = position_;
    USHORT command = 0;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        command = SB_LINEUP;
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        command = SB_LINEDOWN;
        break;
      case QAbstractSlider::SliderPageStepSub:
        command = SB_PAGEUP;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        command = SB_PAGEDOWN;
        break;
      case QAbstractSlider::SliderMove:
        if (autoTrack_) tell(SB_SLIDERTRACK, bar_->sliderPosition());
        return;
      default:
        return;
    }
    // The owner moves the bar, with SBM_SETPOS, if it wants to.
    bar_->setSliderPosition(pos);
    tell(command, pos);
  }
  void tell(USHORT command, int pos) {
    auto w = findWindow(hwnd());
    if (!w || !w->owner()) return;
    WinSendMsg(w->owner(), message_, MPFROMSHORT(w->id()),
               MPFROM2SHORT(static_cast<USHORT>(pos), command));
  }

  QScrollBar* bar_;
  const ULONG message_;
  const bool autoTrack_;
  int position_ = 0;
};

}  // namespace

MRESULT scrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto w = findWindow(hwnd);
    w->setPeer(std::make_unique<ScrollBarPeer>(hwnd, parentWidgetFor(w->parent()), w->style()));
    return nullptr;
  }
  auto* p = peerOf<ScrollBarPeer>(hwnd);
  if (!p) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case SBM_SETSCROLLBAR:
      p->setRange(static_cast<SHORT>(SHORT1FROMMP(mp2)), static_cast<SHORT>(SHORT2FROMMP(mp2)));
      p->setPosition(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      return MRFROMLONG(TRUE);
    case SBM_SETPOS:
      p->setPosition(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      return MRFROMLONG(TRUE);
    case SBM_QUERYPOS:
      return MRFROMSHORT(static_cast<USHORT>(p->position()));
    case SBM_QUERYRANGE:
      return MRFROM2SHORT(static_cast<USHORT>(p->bar()->minimum()),
                          static_cast<USHORT>(p->bar()->maximum()));
    case SBM_SETTHUMBSIZE: {
      const int visible = SHORT1FROMMP(mp1);
      p->bar()->setPageStep(std::max(visible, 1));
      return MRFROMLONG(TRUE);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
