#include "platform/win/menu.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <cctype>
#include <functional>
#include <map>

#include "platform/resource/resource_access.h"
#include "platform/win/control_support.h"
#include "platform/win/dialog_state.h"
#include "platform/win/frame_window.h"
#include "platform/win/help_hooks.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

struct Item {
  QAction* action;
  USHORT style;
  USHORT attribute;
  bool inSubmenu;
};

// What creation of a menu window is handed: its template and whether it is an action bar.
struct MenuCreation {
  const MenuTemplate* menu;
  bool actionBar;
};

// F1 on a highlighted item asks the help manager for the item's help, as the item's id stands
// in the help subtable of the window the owner made active.
class MenuHelpKey : public QObject {
 public:
  MenuHelpKey(QObject* parent, std::function<bool(QAction*)> help)
      : QObject(parent), help_(std::move(help)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
      return false;
    auto* menu = qobject_cast<QMenu*>(o);
    return menu && menu->activeAction() && help_(menu->activeAction());
  }

 private:
  std::function<bool(QAction*)> help_;
};

// The action bar entered by key takes the focus from a window; Escape out of it, or an item
// chosen whose command leaves the focus where it is, gives it back. The bar would keep it, and
// take every key after, the page's too.
class ActionBarReturn : public QObject {
 public:
  explicit ActionBarReturn(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
    QObject::connect(bar, &QMenuBar::triggered, this, [this] { giveBack(); });
  }
  static void entered(QMenuBar* bar) {
    ActionBarReturn* r = nullptr;
    for (QObject* child : bar->children())
      if (!r) r = dynamic_cast<ActionBarReturn*>(child);
    if (!r) r = new ActionBarReturn(bar);
    if (QWidget* from = QApplication::focusWidget(); from != bar) r->from_ = from;
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // A bar entered another way is left to Qt, which gives the focus back itself.
    if (!from_ || e->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape || QApplication::activePopupWidget())
      return false;
    bar_->setActiveAction(nullptr);
    giveBack();
    return true;
  }

 private:
  void giveBack() {
    if (from_ && bar_->hasFocus()) from_->setFocus(Qt::MenuBarFocusReason);
    from_ = nullptr;
  }
  QMenuBar* bar_;
  QPointer<QWidget> from_;
};

class MenuPeer : public QtPeer {
 public:
  MenuPeer(HWND hwnd, QWidget* bar, QMenu* popup)
      : QtPeer(hwnd, bar ? bar : popup),
        popup_(popup),
        helpKey_(new MenuHelpKey(widget(), [this](QAction* a) { return helpFor(a); })) {
    if (popup_) popup_->installEventFilter(helpKey_);
  }

  void build(const std::vector<MenuTemplateItem>& items, QWidget* into, bool inSubmenu) {
    for (const MenuTemplateItem& t : items) {
      if (t.style & MIS_SEPARATOR) {
        addAction(into, separator(into));
        continue;
      }
      QAction* a;
      if (t.style & MIS_SUBMENU) {
        auto* sub = new QMenu(qtMnemonicText(t.text), into);
        sub->installEventFilter(helpKey_);
        QObject::connect(sub, &QMenu::aboutToShow, [this, id = t.id] { initMenu(id); });
        build(t.submenu, sub, true);
        a = sub->menuAction();
      } else {
        a = new QAction(qtMnemonicText(t.text), into);
        QObject::connect(a, &QAction::triggered,
                         [this, id = t.id, style = t.style] { chosen(id, style); });
      }
      a->setEnabled(!(t.attribute & MIA_DISABLED));
      if (t.attribute & MIA_CHECKED) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      addAction(into, a);
      items_[t.id] = {a, t.style, t.attribute, inSubmenu};
    }
  }

  Item* item(USHORT id, bool searchSubmenus) {
    auto it = items_.find(id);
    if (it == items_.end() || (it->second.inSubmenu && !searchSubmenus)) return nullptr;
    return &it->second;
  }
  void setAttribute(Item& i, USHORT mask, USHORT data) {
    i.attribute = static_cast<USHORT>((i.attribute & ~mask) | (data & mask));
    if (mask & MIA_DISABLED) i.action->setEnabled(!(i.attribute & MIA_DISABLED));
    if (mask & MIA_CHECKED) {
      i.action->setCheckable(true);
      i.action->setChecked(i.attribute & MIA_CHECKED);
    }
  }
  QMenu* popup() const { return popup_; }

 private:
  static QAction* separator(QWidget* into) {
    auto* a = new QAction(into);
    a->setSeparator(true);
    return a;
  }
  static void addAction(QWidget* into, QAction* a) { into->addAction(a); }
  HWND owner() const {
    auto w = findWindow(hwnd());
    return w ? w->owner() : NULLHANDLE;
  }
  void initMenu(USHORT id) {
    if (const HWND o = owner()) WinSendMsg(o, WM_INITMENU, MPFROMSHORT(id), MPFROMHWND(hwnd()));
  }
  bool helpFor(const QAction* a) const {
    const HWND o = owner();
    for (const auto& [id, item] : items_)
      if (item.action == a) return o && showHelpFor(topLevelOf(o), id);
    return false;
  }
  void chosen(USHORT id, USHORT style) {
    const HWND o = owner();
    if (!o) return;
    const ULONG msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
                      : (style & MIS_HELP)     ? WM_HELP
                                               : WM_COMMAND;
    WinPostMsg(o, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  }

  QMenu* popup_;
  MenuHelpKey* helpKey_;  // owned by the widget
  std::map<USHORT, Item> items_;
};

HWND createMenuWindow(HWND parent, HWND owner, HMODULE module, ULONG id, bool actionBar) {
  MenuTemplate t;
  if (loadMenuTemplate(module, static_cast<USHORT>(id), t) != NO_ERROR) {
    recordError(SEVERITY_ERROR, PMERR_RESOURCE_NOT_FOUND, "The menu template is missing.");
    return NULLHANDLE;
  }
  MenuCreation creation{&t, actionBar};
  return WinCreateWindow(parent, WC_MENU, "", actionBar ? WS_VISIBLE : 0, 0, 0, 0, 0, owner,
                         HWND_TOP, actionBar ? FID_MENU : id, &creation, nullptr);
}

}  // namespace

HWND createActionBar(HWND frame, HMODULE module, ULONG id) {
  return createMenuWindow(frame, frame, module, id, true);
}

bool openActionBarByKey(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  if (fs & KC_KEYUP) return false;
  const bool f10 =
      (fs & KC_VIRTUALKEY) && CHARMSG_VKEY(mp2) == VK_F10 && !(fs & (KC_ALT | KC_CTRL | KC_SHIFT));
  const bool altLetter = (fs & KC_ALT) && (fs & KC_CHAR) && !(fs & KC_CTRL) &&
                         CHARMSG_CHR(mp2) < 128 && std::isalnum(CHARMSG_CHR(mp2));
  if (!f10 && !altLetter) return false;
  const HWND frame = topLevelOf(hwnd);
  const HWND menuWindow = frame ? WinWindowFromID(frame, FID_MENU) : NULLHANDLE;
  auto* menu = menuWindow ? peerOf<MenuPeer>(menuWindow) : nullptr;
  auto* bar = menu ? qobject_cast<QMenuBar*>(menu->widget()) : nullptr;
  // The core's state: a bar disabled for a short while still looks enabled.
  if (!bar || !WinIsWindowEnabled(menuWindow) || !bar->isVisible()) return false;
  const QChar wanted = QChar(static_cast<char>(std::tolower(CHARMSG_CHR(mp2))));
  for (QAction* a : bar->actions()) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    const QString t = a->text();
    const qsizetype amp = t.indexOf(QLatin1Char('&'));
    const bool matches = f10 || (amp >= 0 && amp + 1 < t.size() && t[amp + 1].toLower() == wanted);
    if (!matches) continue;
    ActionBarReturn::entered(bar);
    bar->setFocus(Qt::ShortcutFocusReason);
    bar->setActiveAction(a);
    return true;
  }
  return false;
}

MRESULT menuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    const auto* c = static_cast<const MenuCreation*>(mp1);
    auto w = findWindow(hwnd);
    if (!c || !c->menu) return MRFROMLONG(TRUE);
    QWidget* parent = parentWidgetFor(w->parent());
    std::unique_ptr<MenuPeer> peer;
    if (c->actionBar)
      peer = std::make_unique<MenuPeer>(hwnd, new QMenuBar(parent), nullptr);
    else
      peer = std::make_unique<MenuPeer>(hwnd, nullptr, new QMenu(parent));
    peer->build(c->menu->items, peer->widget(), false);
    w->setPeer(std::move(peer));
    return nullptr;
  }
  auto* m = peerOf<MenuPeer>(hwnd);
  if (!m) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case MM_SETITEMATTR: {
      Item* i = m->item(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      if (!i) return MRFROMLONG(FALSE);
      m->setAttribute(*i, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMATTR: {
      Item* i = m->item(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return i ? MRFROMSHORT(static_cast<USHORT>(i->attribute & SHORT1FROMMP(mp2))) : nullptr;
    }
    case MM_SETITEMTEXT: {
      Item* i = m->item(SHORT1FROMMP(mp1), true);
      if (!i) return MRFROMLONG(FALSE);
      i->action->setText(qtMnemonicText(mp2 ? static_cast<const char*>(mp2) : ""));
      return MRFROMLONG(TRUE);
    }
    case MM_ISITEMVALID: {
      Item* i = m->item(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return MRFROMLONG(i && i->action->isEnabled());
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm

HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id) {
  return pm::createMenuWindow(HWND_OBJECT == owner ? HWND_DESKTOP : owner, owner, module, id,
                              false);
}

BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG, ULONG) {
  auto* m = pm::peerOf<pm::MenuPeer>(menu);
  auto w = pm::findWindow(menu);
  QWidget* p = pm::parentWidgetFor(parent);
  if (!m || !m->popup() || !w) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window is not a popup menu.");
    return FALSE;
  }
  if (owner && owner != HWND_DESKTOP && pm::findWindow(owner)) w->setOwner(owner);
  // The owner prepares the menu (and tells the help manager of it) before it shows.
  if (const HWND o = w->owner()) WinSendMsg(o, WM_INITMENU, MPFROMSHORT(w->id()), MPFROMHWND(menu));
  // Desktop points count from the screen's lower left, as WinQueryPointerPos gives them.
  m->popup()->popup(pm::toQtScreen(p, {x, y}));
  return TRUE;
}

BOOL WinQueryPointerPos(HWND, POINTL* point) {
  if (!point) return FALSE;
  *point = pm::fromQtScreen(nullptr, QCursor::pos());
  return TRUE;
}
