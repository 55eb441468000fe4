#include "platform/win/button.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/win/control_support.h"
#include "platform/win/key_translation.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

ULONG kindOf(ULONG style) {
  return style & BS_PRIMARYSTYLES;
}

bool isRadio(ULONG style) {
  return kindOf(style) == BS_RADIOBUTTON || kindOf(style) == BS_AUTORADIOBUTTON;
}

class ButtonPeer : public QtPeer {
 public:
  ButtonPeer(HWND hwnd, QAbstractButton* button, ULONG style)
      : QtPeer(hwnd, button), button_(button) {
    watchInput(button);
    if (auto* push = dynamic_cast<QPushButton*>(button)) {
      push->setDefault(style & BS_DEFAULT);
      push->setAutoDefault(false);
    } else {
      button->setCheckable(true);
      button->setAutoExclusive(false);
    }
    QObject::connect(button, &QAbstractButton::clicked,
                     [hwnd, style](bool) { clicked(hwnd, style); });
  }
  void textChanged(const std::string& t) override { button_->setText(qtMnemonicText(t)); }
  QAbstractButton* button() const { return button_; }

 private:
  static void clicked(HWND hwnd, ULONG style) {
    auto w = findWindow(hwnd);
    if (!w) return;
    switch (kindOf(style)) {
      case BS_PUSHBUTTON:
        postCommandToOwner(hwnd, (style & BS_HELP) ? WM_HELP : WM_COMMAND, w->id(),
                           CMDSRC_PUSHBUTTON);
        return;
      case BS_AUTORADIOBUTTON:
        for (HWND other : groupOf(hwnd))
          if (other != hwnd) WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), nullptr);
        WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(1), nullptr);
        break;
      case BS_RADIOBUTTON:
      case BS_CHECKBOX:
        // Not automatic: the owner decides the state.
        if (auto* p = peerOf<ButtonPeer>(hwnd)) p->button()->setChecked(!p->button()->isChecked());
        break;
      default:
        break;
    }
    notifyOwner(hwnd, BN_CLICKED, MPFROMHWND(hwnd));
  }

  QAbstractButton* button_;
};

QAbstractButton* makeButton(ULONG style, QWidget* parent) {
  switch (kindOf(style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return new QCheckBox(parent);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return new QRadioButton(parent);
    default:
      return new QPushButton(parent);
  }
}

bool isRadioButton(HWND hwnd) {
  auto w = findWindow(hwnd);
  return w && w->windowClass->name == WC_BUTTON && isRadio(w->style());
}

bool isCheckedRadio(HWND hwnd) {
  return isRadioButton(hwnd) && LONGFROMMR(WinSendMsg(hwnd, BM_QUERYCHECK, nullptr, nullptr));
}

// The index counts every window of the group, so a group box that opens it is index 0.
LONG checkIndex(HWND hwnd) {
  LONG index = 0;
  for (HWND member : groupMembersOf(hwnd)) {
    if (isCheckedRadio(member)) return index;
    ++index;
  }
  return -1;
}

}  // namespace

std::vector<HWND> groupMembersOf(HWND control) {
  auto w = findWindow(control);
  auto parent = w ? findWindow(w->parent()) : nullptr;
  if (!parent) return {control};
  // Creation order is the reverse of z-order for windows created on top of their siblings;
  // groups follow the order the template lists, which children() keeps for HWND_BOTTOM.
  std::vector<HWND> group;
  bool inGroup = false;
  for (HWND s : parent->children()) {
    if (styleOf(s) & WS_GROUP) {
      if (inGroup) break;
      group.clear();
    }
    if (s == control) inGroup = true;
    group.push_back(s);
  }
  return inGroup ? group : std::vector<HWND>{control};
}

std::vector<HWND> groupOf(HWND control) {
  std::vector<HWND> radios;
  for (HWND member : groupMembersOf(control))
    if (isRadioButton(member)) radios.push_back(member);
  return radios;
}

bool isDefaultButton(HWND hwnd) {
  auto w = findWindow(hwnd);
  return w && w->windowClass->name == WC_BUTTON && kindOf(w->style()) == BS_PUSHBUTTON &&
         (w->style() & BS_DEFAULT);
}

MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto w = findWindow(hwnd);
    auto peer = std::make_unique<ButtonPeer>(
        hwnd, makeButton(w->style(), parentWidgetFor(w->parent())), w->style());
    peer->textChanged(w->text());
    w->setPeer(std::move(peer));
    return nullptr;
  }
  auto* p = peerOf<ButtonPeer>(hwnd);
  if (!p) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BM_SETCHECK: {
      const bool was = p->button()->isChecked();
      p->button()->setChecked(SHORT1FROMMP(mp1) != 0);
      return MRFROMLONG(was);
    }
    case BM_QUERYCHECK:
      return MRFROMLONG(p->button()->isChecked());
    case BM_QUERYCHECKINDEX:
      return MRFROMLONG(static_cast<ULONG>(checkIndex(hwnd)));
    case BM_CLICK:
      p->button()->click();
      return nullptr;
    case BM_SETDEFAULT:
      if (auto* push = dynamic_cast<QPushButton*>(p->button())) push->setDefault(SHORT1FROMMP(mp1));
      return MRFROMLONG(TRUE);
    case WM_CHAR: {
      // Space presses the button; everything else is the dialog's.
      const USHORT fs = CHARMSG_FS(mp1);
      if ((fs & KC_VIRTUALKEY) && CHARMSG_VKEY(mp2) == VK_SPACE && !(fs & (KC_ALT | KC_CTRL))) {
        allowNativeKey();
        return MRFROMLONG(TRUE);
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
