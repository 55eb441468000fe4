#include <QScreen>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/help/help_library.h"
#include "platform/help/help_manager.h"
#include "platform/help/help_window.h"
#include "platform/resource/resource_access.h"
#include "platform/win/accessibility.h"
#include "platform/win/frame_window.h"
#include "platform/win/help_hooks.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"
#include "platform/win/window_class.h"

namespace pm {

namespace {

constexpr PCSZ kHelpInstanceClass = "#HELPINSTANCE";

struct HelpInstance {
  HelpLibrary library;
  std::string title;
  HelpTable table;
  std::map<USHORT, HelpSubtable> subtables;
  HWND active = NULLHANDLE;
  bool showIds = false;
  RECTL cover{};
  std::unique_ptr<HelpWindow> window;
};

std::mutex instancesMutex;
std::map<HWND, std::unique_ptr<HelpInstance>> instances;
std::map<HWND, HWND> associations;  // application frame -> help instance

// Help instances live on the user-interface thread, like the windows they serve.
HelpInstance* instanceOf(HWND help) {
  std::lock_guard lock(instancesMutex);
  auto it = instances.find(help);
  return it == instances.end() ? nullptr : it->second.get();
}

HWND associatedFrame(HWND help) {
  std::lock_guard lock(instancesMutex);
  for (const auto& [app, h] : associations)
    if (h == help) return app;
  return NULLHANDLE;
}

// The window that hears of help errors and answers HM_QUERY_KEYS_HELP: the frame's client.
HWND applicationWindow(HWND help, const HelpInstance& in) {
  const HWND frame = associatedFrame(help);
  if (const HWND client = frame ? WinWindowFromID(frame, FID_CLIENT) : NULLHANDLE) return client;
  return in.active ? in.active : frame;
}

HelpWindow& windowOf(HWND help, HelpInstance& in) {
  if (!in.window) {
    in.window = std::make_unique<HelpWindow>(in.library, QString::fromStdString(in.title));
    in.window->setShowPanelIds(in.showIds);
    if (in.cover.xRight > in.cover.xLeft) {
      const QRect screen = in.window->screen()->geometry();
      in.window->setGeometry(in.cover.xLeft, screen.height() - in.cover.yTop,
                             in.cover.xRight - in.cover.xLeft, in.cover.yTop - in.cover.yBottom);
    }
  }
  (void)help;
  return *in.window;
}

MRESULT display(HWND help, HelpInstance& in, USHORT panel) {
  if (windowOf(help, in).showPanel(panel)) return nullptr;
  if (const HWND app = applicationWindow(help, in))
    WinSendMsg(app, HM_ERROR, MPFROMLONG(HMERR_PANEL_NOT_FOUND), nullptr);
  return MRFROMLONG(HMERR_PANEL_NOT_FOUND);
}

const HelpTableEntry* entryFor(const HelpInstance& in, USHORT windowId) {
  for (const HelpTableEntry& e : in.table.entries)
    if (e.windowId == windowId) return &e;
  return nullptr;
}

// The panel of a control of a window, else of the window itself (its own id in its subtable),
// else its extended help; 0 when the tables name none.
USHORT panelFor(const HelpInstance& in, USHORT windowId, USHORT control) {
  const HelpTableEntry* e = entryFor(in, windowId);
  if (!e) return 0;
  if (auto it = in.subtables.find(e->subtableId()); it != in.subtables.end()) {
    for (USHORT wanted : {control, windowId})
      for (const HelpSubtableEntry& s : it->second.entries)
        if (s.id == wanted) return s.panel;
  }
  return e->extendedPanel;
}

USHORT idOf(HWND hwnd) {
  return WinQueryWindowUShortId(hwnd);
}

bool helpForWindow(HWND top, USHORT control) {
  const HWND help = WinQueryHelpInstance(top);
  HelpInstance* in = instanceOf(help);
  if (!in) return false;
  // The main frame stands for the window its user works in, as the program names it.
  const HWND subject = (in->active && top == associatedFrame(help)) ? in->active : top;
  USHORT panel = panelFor(*in, idOf(subject), control);
  if (!panel && subject != top) panel = panelFor(*in, idOf(top), control);
  if (!panel) {
    if (const HWND app = applicationWindow(help, *in))
      WinSendMsg(app, HM_HELPSUBITEM_NOT_FOUND, MPFROMSHORT(0),
                 MPFROM2SHORT(idOf(subject), control));
    return true;
  }
  display(help, *in, panel);
  return true;
}

// The title of the panel the tables give a window: as a control of its parent, else as a window
// of its own; "" when they give none. It names controls that no text labels.
std::string panelTitleOf(HWND window) {
  const HWND help = WinQueryHelpInstance(window);
  HelpInstance* in = instanceOf(help);
  if (!in) return {};
  const HWND parent = WinQueryWindow(window, QW_PARENT);
  const USHORT own = idOf(window);
  USHORT panel = 0;
  if (parent && parent != HWND_DESKTOP && entryFor(*in, idOf(parent)))
    panel = panelFor(*in, idOf(parent), own);
  else
    panel = panelFor(*in, own, own);
  const HelpPanel* p = panel ? in->library.panel(panel) : nullptr;
  return p ? p->title : std::string();
}

// The extended help of the window the user works in: the one the program made active, else the
// frame the instance serves. HMERR_HELPTABLE_UNDEFINE when the tables name no such panel.
MRESULT showExtendedHelp(HWND help, HelpInstance& in, HWND frame) {
  const HWND subject = in.active ? in.active : frame;
  const HelpTableEntry* e = entryFor(in, idOf(subject));
  if ((!e || !e->extendedPanel) && subject != frame) e = entryFor(in, idOf(frame));
  if (!e || !e->extendedPanel) return MRFROMLONG(HMERR_HELPTABLE_UNDEFINE);
  return display(help, in, e->extendedPanel);
}

bool systemCommand(HWND frame, USHORT command) {
  const HWND help = WinQueryHelpInstance(frame);
  HelpInstance* in = instanceOf(help);
  if (!in) return false;
  if (command == SC_HELPINDEX) {
    windowOf(help, *in).showIndex();
    return true;
  }
  if (command == SC_HELPEXTENDED) {
    showExtendedHelp(help, *in, frame);
    return true;
  }
  return false;
}

MRESULT helpInstanceProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HelpInstance* in = instanceOf(hwnd);
  if (!in) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case HM_DISPLAY_HELP:
      return display(hwnd, *in, SHORT1FROMMP(mp1));
    case HM_HELP_CONTENTS:
      windowOf(hwnd, *in).showContents();
      return nullptr;
    case HM_HELP_INDEX:
      windowOf(hwnd, *in).showIndex();
      return nullptr;
    case HM_EXT_HELP:
      return showExtendedHelp(hwnd, *in, associatedFrame(hwnd));
    case HM_KEYS_HELP: {
      const HWND app = applicationWindow(hwnd, *in);
      const USHORT panel =
          app ? SHORT1FROMMR(WinSendMsg(app, HM_QUERY_KEYS_HELP, nullptr, nullptr)) : 0;
      return panel ? display(hwnd, *in, panel) : MRFROMLONG(HMERR_PANEL_NOT_FOUND);
    }
    case HM_SET_ACTIVE_WINDOW:
      in->active = HWNDFROMMP(mp1);
      return nullptr;
    case HM_SET_HELP_LIBRARY_NAME: {
      const auto* name = static_cast<const char*>(mp1);
      HelpLibrary next;
      if (!name || next.open(name) != NO_ERROR) return MRFROMLONG(HMERR_OPEN_LIB_FILE);
      in->window.reset();
      in->library = std::move(next);
      return nullptr;
    }
    case HM_SET_COVERPAGE_SIZE: {
      const auto* r = static_cast<const RECTL*>(mp1);
      if (!r || r->xRight <= r->xLeft || r->yTop <= r->yBottom)
        return MRFROMLONG(HMERR_INVALID_COVERPAGE_SIZE);
      in->cover = *r;
      in->window.reset();
      return nullptr;
    }
    case HM_DISMISS_WINDOW:
      if (in->window) in->window->hide();
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

bool loadTables(HelpInstance& in, const HELPINIT& init) {
  const auto ref = reinterpret_cast<std::uintptr_t>(init.phtHelpTable);
  if ((ref >> 16) != 0xFFFF) return false;
  if (loadHelpTable(init.hmodHelpTableModule, static_cast<USHORT>(ref & 0xFFFF), in.table) !=
      NO_ERROR)
    return false;
  for (const HelpTableEntry& e : in.table.entries) {
    HelpSubtable s;
    if (loadHelpSubtable(init.hmodHelpTableModule, e.subtableId(), s) == NO_ERROR)
      in.subtables[e.subtableId()] = std::move(s);
  }
  return true;
}

}  // namespace

}  // namespace pm

HWND WinCreateHelpInstance(HAB, HELPINIT* init) {
  if (!init) return NULLHANDLE;
  static const bool registered = [] {
    pm::registerSystemClass(pm::kHelpInstanceClass, pm::helpInstanceProc, 0, 4, true);
    pm::setHelpHooks({pm::helpForWindow, pm::systemCommand});
    pm::setHelpTitleLookup(pm::panelTitleOf);
    return true;
  }();
  (void)registered;
  auto in = std::make_unique<pm::HelpInstance>();
  in->title = init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "";
  in->showIds = init->fShowPanelId == CMIC_SHOW_PANEL_ID;
  init->ulReturnCode = NO_ERROR;
  if (init->phtHelpTable && !pm::loadTables(*in, *init))
    init->ulReturnCode = HMERR_HELPTABLE_UNDEFINE;
  if (init->pszHelpLibraryName) {
    const APIRET rc = in->library.open(init->pszHelpLibraryName);
    if (rc == ERROR_BAD_FORMAT)
      init->ulReturnCode = HMERR_INVALID_LIB_FILE;
    else if (rc != NO_ERROR)
      init->ulReturnCode = HMERR_OPEN_LIB_FILE;
  }
  const HWND help = WinCreateWindow(HWND_OBJECT, pm::kHelpInstanceClass, "", 0, 0, 0, 0, 0,
                                    NULLHANDLE, HWND_BOTTOM, 0, nullptr, nullptr);
  if (!help) return NULLHANDLE;
  std::lock_guard lock(pm::instancesMutex);
  pm::instances[help] = std::move(in);
  return help;
}

BOOL WinDestroyHelpInstance(HWND help) {
  std::unique_ptr<pm::HelpInstance> gone;
  {
    std::lock_guard lock(pm::instancesMutex);
    auto it = pm::instances.find(help);
    if (it == pm::instances.end()) return FALSE;
    gone = std::move(it->second);
    pm::instances.erase(it);
    std::erase_if(pm::associations, [&](const auto& a) { return a.second == help; });
  }
  WinDestroyWindow(help);
  return TRUE;
}

BOOL WinAssociateHelpInstance(HWND help, HWND app) {
  if (!WinIsWindow(NULLHANDLE, app)) return FALSE;
  {
    std::lock_guard lock(pm::instancesMutex);
    if (help == NULLHANDLE) {
      pm::associations.erase(app);
      return TRUE;
    }
    if (!pm::instances.count(help)) return FALSE;
    pm::associations[app] = help;
  }
  // Windows made before the association that no text labels take their panel titles now.
  pm::nameFromHelpTitles(app);
  return TRUE;
}

HWND WinQueryHelpInstance(HWND app) {
  // Up the parents, then the owners of the window on the desktop, to an associated frame.
  // Bounded: an owner chain that loops back must not hang the lookup.
  int steps = 0;
  for (HWND h = app; h && h != HWND_DESKTOP && h != HWND_OBJECT && steps < 64; ++steps) {
    {
      std::lock_guard lock(pm::instancesMutex);
      if (auto it = pm::associations.find(h); it != pm::associations.end()) return it->second;
    }
    const HWND parent = WinQueryWindow(h, QW_PARENT);
    h = (parent == HWND_DESKTOP || parent == HWND_OBJECT || !parent) ? WinQueryWindow(h, QW_OWNER)
                                                                     : parent;
  }
  return NULLHANDLE;
}
