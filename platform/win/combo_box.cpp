#include <QComboBox>
#include <algorithm>
#include <utility>

#include "platform/win/control_support.h"
#include "platform/win/key_translation.h"
#include "platform/win/list_box.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

// Qt reports arrow keys in the field as activations too; only a choice made in the open list
// is an Enter for the owner.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    chosenFromList = true;
    QComboBox::showPopup();
  }
  bool chosenFromList = false;
};

// Only the drop-down list form: the field shows the selected item and cannot be typed into.
class ComboBoxPeer : public QtPeer, public ItemList {
 public:
  ComboBoxPeer(HWND hwnd, QWidget* parent)
      : QtPeer(hwnd, new DropDownList(parent)), combo_(static_cast<DropDownList*>(widget())) {
    combo_->setEditable(false);
    watchInput(combo_);
    QObject::connect(combo_, &QComboBox::currentIndexChanged, [h = hwnd, this](int) {
      if (!quiet_) notifyOwner(h, CBN_LBSELECT, MPFROMHWND(h));
    });
    QObject::connect(combo_, &QComboBox::activated, [h = hwnd, this](int) {
      if (std::exchange(combo_->chosenFromList, false)) notifyOwner(h, CBN_ENTER, MPFROMHWND(h));
    });
  }
  void keyArrived() { combo_->chosenFromList = false; }

  // The window's rectangle holds the field and the list that drops from it: the field sits at
  // the top, as tall as a field is, and the list shows the items that fit below it.
  void geometryChanged(LONG x, LONG y, LONG cx, LONG cy) override {
    const LONG field = std::min<LONG>(cy, combo_->sizeHint().height());
    QtPeer::geometryChanged(x, y + cy - field, cx, field);
    const int row = combo_->fontMetrics().height() + 2;
    combo_->setMaxVisibleItems(std::max(1, static_cast<int>(cy - field) / row));
  }

  std::optional<std::string> text() const override { return combo_->currentText().toStdString(); }
  void textChanged(const std::string& t) override {
    // The field of a drop-down list shows an item; an empty text clears the selection.
    quiet_ = true;
    combo_->setCurrentIndex(t.empty() ? -1 : combo_->findText(QString::fromStdString(t)));
    quiet_ = false;
  }

  int count() const override { return combo_->count(); }
  void insert(int at, const QString& text) override {
    quiet_ = true;
    const int current = combo_->currentIndex();
    combo_->insertItem(at, text);
    // Inserting must not select: the field stays as it was.
    combo_->setCurrentIndex(current < 0 ? -1 : current + (at <= current ? 1 : 0));
    quiet_ = false;
  }
  void setText(int at, const QString& text) override { combo_->setItemText(at, text); }
  void remove(int at) override { combo_->removeItem(at); }
  void clear() override {
    quiet_ = true;
    combo_->clear();
    quiet_ = false;
  }
  QString text(int at) const override { return combo_->itemText(at); }
  int selectedAfter(int after) const override {
    const int current = combo_->currentIndex();
    return current > after ? current : -1;
  }
  void select(int at, bool on) override {
    if (on)
      combo_->setCurrentIndex(at);
    else if (combo_->currentIndex() == at)
      combo_->setCurrentIndex(-1);
  }
  void setTop(int) override {}

 private:
  DropDownList* combo_;
  bool quiet_ = false;
};

}  // namespace

MRESULT comboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto w = findWindow(hwnd);
    w->setPeer(std::make_unique<ComboBoxPeer>(hwnd, parentWidgetFor(w->parent())));
    return nullptr;
  }
  auto* p = peerOf<ComboBoxPeer>(hwnd);
  if (!p) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  bool handled;
  const MRESULT r = listMessage(*p, msg, mp1, mp2, &handled);
  if (handled) return r;
  if (msg != WM_CHAR) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  p->keyArrived();
  const USHORT fs = CHARMSG_FS(mp1);
  const USHORT vk = CHARMSG_VKEY(mp2);
  if ((fs & KC_VIRTUALKEY) && !(fs & (KC_KEYUP | KC_ALT)) && (vk == VK_NEWLINE || vk == VK_ENTER)) {
    notifyOwner(hwnd, CBN_ENTER, MPFROMHWND(hwnd));
    return MRFROMLONG(TRUE);
  }
  const bool alt = fs & KC_ALT;
  const bool navigation = (fs & KC_VIRTUALKEY) && !(fs & KC_KEYUP) &&
                          ((!alt && (vk == VK_UP || vk == VK_PAGEUP || vk == VK_PAGEDOWN ||
                                     vk == VK_HOME || vk == VK_END)) ||
                           vk == VK_DOWN);
  if (navigation || ((fs & KC_CHAR) && !(fs & (KC_ALT | KC_CTRL | KC_KEYUP)))) {
    allowNativeKey();
    return MRFROMLONG(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
