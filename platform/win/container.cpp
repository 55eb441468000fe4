#include "platform/win/container.h"

#include <algorithm>
#include <cstring>

#include "platform/win/container_view.h"
#include "platform/win/control_support.h"
#include "platform/win/key_translation.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_window.h"

namespace pm {

namespace {

MRESULT failed(const char* what) {
  recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, what);
  return nullptr;
}

MRESULT minusOne() {
  return reinterpret_cast<MRESULT>(static_cast<std::intptr_t>(-1));
}

bool isOrder(const void* p, USHORT cma) {
  return p == reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cma));
}

// The records a removal or invalidation names: all of them when the count is 0.
std::vector<PMINIRECORDCORE> named(const ContainerPeer& c, MPARAM mp1, USHORT count) {
  std::vector<PMINIRECORDCORE> out;
  if (count == 0) {
    out.reserve(static_cast<std::size_t>(c.records.size()));
    for (int i = 0; i < c.records.size(); ++i)
      out.push_back(c.records.at(i));
  } else if (mp1) {
    const auto* list = static_cast<const PMINIRECORDCORE*>(mp1);
    out.assign(list, list + count);
  }
  return out;
}

MRESULT insertRecords(ContainerPeer& c, PMINIRECORDCORE first, const RECORDINSERT* ri) {
  if (!ri || !first || ri->cRecordsInsert == 0) return failed("Nothing to insert.");
  PMINIRECORDCORE after;
  if (isOrder(ri->pRecordOrder, CMA_FIRST))
    after = nullptr;
  else if (isOrder(ri->pRecordOrder, CMA_END))
    after = c.records.size() ? c.records.at(c.records.size() - 1) : nullptr;
  else
    after = ri->pRecordOrder;
  const int at = after ? c.records.indexOf(after) + 1 : 0;
  if (after && at == 0) return failed("The record to insert after is not in the container.");
  // Checked before the model hears of it, so that a refused chain changes nothing.
  std::vector<PMINIRECORDCORE> chain;
  for (PMINIRECORDCORE r = first; r && chain.size() < ri->cRecordsInsert; r = r->preccNextRecord)
    chain.push_back(r);
  for (PMINIRECORDCORE r : chain)
    if (!c.records.owns(r) || c.records.inserted(r))
      return failed("A record was not allocated by this container or is inserted already.");
  if (chain.size() != ri->cRecordsInsert)
    return failed("The chain holds fewer records than the count.");
  c.model().aboutToInsert(at, static_cast<int>(chain.size()));
  c.records.insert(first, ri->cRecordsInsert, after);
  c.model().inserted();
  for (std::size_t k = 0; k < chain.size(); ++k)
    if (chain[k]->flRecordAttr & CRA_SELECTED) c.showSelected(at + static_cast<int>(k), true);
  if (at < kRowsMeasured) c.fitAutomaticColumns();
  return MRFROMLONG(static_cast<ULONG>(c.records.size()));
}

MRESULT removeRecords(ContainerPeer& c, MPARAM mp1, MPARAM mp2) {
  const USHORT count = SHORT1FROMMP(mp2);
  const bool free = SHORT2FROMMP(mp2) & CMA_FREE;
  if (count == 0) {
    c.model().reset([&] { c.records.removeAll(free); });
    return MRFROMLONG(0);
  }
  const auto list = named(c, mp1, count);
  for (PMINIRECORDCORE r : list)
    if (!c.records.inserted(r)) {
      recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The record is not in the container.");
      return minusOne();
    }
  c.model().reset([&] { c.records.remove(list.data(), static_cast<ULONG>(list.size()), free); });
  return MRFROMLONG(static_cast<ULONG>(c.records.size()));
}

MRESULT invalidateRecords(ContainerPeer& c, MPARAM mp1, MPARAM mp2) {
  const USHORT count = SHORT1FROMMP(mp2);
  if (count == 0) {
    if (SHORT2FROMMP(mp2) & CMA_TEXTCHANGED) c.fitAutomaticColumns();
    c.model().textsChanged(0, c.records.size() - 1);
    return MRFROMLONG(TRUE);
  }
  for (PMINIRECORDCORE r : named(c, mp1, count)) {
    const int i = c.records.indexOf(r);
    if (i < 0) return failed("The record is not in the container.");
    c.model().textsChanged(i, i);
  }
  return MRFROMLONG(TRUE);
}

MRESULT queryRecord(const ContainerPeer& c, PMINIRECORDCORE from, USHORT cmd) {
  if (c.records.size() == 0) return nullptr;
  switch (cmd) {
    case CMA_FIRST:
      return c.records.at(0);
    case CMA_LAST:
      return c.records.at(c.records.size() - 1);
    case CMA_NEXT:
    case CMA_PREV: {
      const int i = c.records.indexOf(from);
      if (i < 0) {
        recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The record is not in the container.");
        return minusOne();
      }
      const int j = cmd == CMA_NEXT ? i + 1 : i - 1;
      return j >= 0 && j < c.records.size() ? c.records.at(j) : nullptr;
    }
    default:
      return failed("Unknown record walk.");
  }
}

MRESULT queryEmphasis(const ContainerPeer& c, MPARAM mp1, ULONG emphasis) {
  int start = 0;
  if (!isOrder(mp1, CMA_FIRST)) {
    const int i = c.records.indexOf(static_cast<PMINIRECORDCORE>(mp1));
    if (i < 0) {
      recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The record is not in the container.");
      return minusOne();
    }
    start = i + 1;
  }
  for (int i = start; i < c.records.size(); ++i)
    if ((c.records.at(i)->flRecordAttr & emphasis) == emphasis) return c.records.at(i);
  return nullptr;
}

MRESULT setEmphasis(ContainerPeer& c, PMINIRECORDCORE r, bool on, ULONG emphasis) {
  const int i = c.records.indexOf(r);
  if (i < 0) return failed("The record is not in the container.");
  if (on)
    r->flRecordAttr |= emphasis;
  else
    r->flRecordAttr &= ~emphasis;
  if (emphasis & CRA_SELECTED) c.showSelected(i, on);
  return MRFROMLONG(TRUE);
}

MRESULT setInfo(ContainerPeer& c, const CNRINFO* in, ULONG which) {
  if (!in) return failed("No container information.");
  if (which & CMA_CNRTITLE) {
    c.info.pszCnrTitle = in->pszCnrTitle;
    c.title = in->pszCnrTitle ? in->pszCnrTitle : "";
  }
  if (which & CMA_FLWINDOWATTR) c.info.flWindowAttr = in->flWindowAttr;
  if (which & CMA_PFIELDINFOLAST) {
    if (in->pFieldInfoLast && !c.fields.contains(in->pFieldInfoLast))
      return failed("The column is not in the container.");
    c.info.pFieldInfoLast = in->pFieldInfoLast;
  }
  if (which & CMA_XVERTSPLITBAR) c.info.xVertSplitbar = in->xVertSplitbar;
  c.applyInfo();
  return MRFROMLONG(TRUE);
}

MRESULT queryInfo(ContainerPeer& c, CNRINFO* out, USHORT size) {
  if (!out) return MRFROMLONG(0);
  c.info.cRecords = static_cast<ULONG>(c.records.size());
  c.info.cFields = static_cast<ULONG>(c.fields.order().size());
  const std::size_t n = std::min<std::size_t>(size, sizeof(CNRINFO));
  std::memcpy(out, &c.info, n);
  return MRFROMLONG(static_cast<ULONG>(n));
}

MRESULT queryField(const ContainerPeer& c, PFIELDINFO from, USHORT cmd) {
  const auto& order = c.fields.order();
  if (order.empty()) return nullptr;
  if (cmd == CMA_FIRST) return order.front();
  if (cmd == CMA_LAST) return order.back();
  auto it = std::find(order.begin(), order.end(), from);
  if (it == order.end()) return minusOne();
  if (cmd == CMA_NEXT) return std::next(it) == order.end() ? nullptr : *std::next(it);
  if (cmd == CMA_PREV) return it == order.begin() ? nullptr : *std::prev(it);
  return failed("Unknown column walk.");
}

MRESULT setFigureMarks(ContainerPeer& c, MPARAM mp1) {
  FigureMarks marks;
  if (mp1) {
    const USHORT decimal = SHORT1FROMMP(mp1);
    const USHORT group = SHORT2FROMMP(mp1);
    if (decimal == 0 || decimal >= 0x80 || group == 0 || group >= 0x80 || decimal == group)
      return failed("The figure marks are not two different ASCII characters.");
    marks = {static_cast<char>(decimal), static_cast<char>(group)};
  }
  c.model().setFigureMarks(marks);
  c.fitAutomaticColumns();
  c.model().textsChanged(0, c.records.size() - 1);
  return MRFROMLONG(TRUE);
}

MRESULT onChar(HWND hwnd, ContainerPeer& c, MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  const USHORT vk = CHARMSG_VKEY(mp2);
  const bool down = !(fs & KC_KEYUP);
  if ((fs & KC_VIRTUALKEY) && down && !(fs & (KC_ALT | KC_CTRL))) {
    if (vk == VK_NEWLINE || vk == VK_ENTER) {
      NOTIFYRECORDENTER n{hwnd, TRUE, c.cursoredRecord()};
      notifyOwner(hwnd, CN_ENTER, &n);
      return MRFROMLONG(TRUE);
    }
    if (vk == VK_F1) {
      notifyOwner(hwnd, CN_HELP, c.cursoredRecord());
      return MRFROMLONG(TRUE);
    }
    // The keyboard's popup-menu key, besides the Menu key that Qt turns into a context menu.
    if (vk == VK_F10 && (fs & KC_SHIFT)) {
      c.contextMenu(c.cursoredRecord(), false);
      return MRFROMLONG(TRUE);
    }
  }
  const bool toOwner =
      (fs & KC_ALT) || ((fs & KC_VIRTUALKEY) && (vk == VK_TAB || vk == VK_BACKTAB || vk == VK_ESC));
  if (toOwner) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
  allowNativeKey();
  return MRFROMLONG(TRUE);
}

}  // namespace

MRESULT containerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto w = findWindow(hwnd);
    w->setPeer(std::make_unique<ContainerPeer>(hwnd, parentWidgetFor(w->parent()), w->style()));
    return nullptr;
  }
  auto* c = peerOf<ContainerPeer>(hwnd);
  if (!c) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case CM_ALLOCRECORD: {
      const ULONG count = SHORT1FROMMP(mp2);
      if (count == 0) return failed("No records asked for.");
      PMINIRECORDCORE r = c->records.allocate(LONGFROMMP(mp1), count);
      if (!r) recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Out of memory for records.");
      return r;
    }
    case CM_FREERECORD: {
      const auto* list = static_cast<const PMINIRECORDCORE*>(mp1);
      if (!list || !c->records.release(list, SHORT1FROMMP(mp2)))
        return failed("The records cannot be freed.");
      return MRFROMLONG(TRUE);
    }
    case CM_INSERTRECORD:
      return insertRecords(*c, static_cast<PMINIRECORDCORE>(mp1),
                           static_cast<const RECORDINSERT*>(mp2));
    case CM_REMOVERECORD:
      return removeRecords(*c, mp1, mp2);
    case CM_INVALIDATERECORD:
      return invalidateRecords(*c, mp1, mp2);
    case CM_QUERYRECORD:
      return queryRecord(*c, static_cast<PMINIRECORDCORE>(mp1), SHORT1FROMMP(mp2));
    case CM_QUERYRECORDEMPHASIS:
      return queryEmphasis(*c, mp1, SHORT1FROMMP(mp2));
    case CM_SETRECORDEMPHASIS:
      return setEmphasis(*c, static_cast<PMINIRECORDCORE>(mp1), SHORT1FROMMP(mp2) != 0,
                         SHORT2FROMMP(mp2));
    case CM_SETCNRINFO:
      return setInfo(*c, static_cast<const CNRINFO*>(mp1), LONGFROMMP(mp2));
    case CM_QUERYRECORDRECT: {
      const auto* q = static_cast<const QUERYRECORDRECT*>(mp2);
      if (!q || !c->recordRect(q->pRecord, q->fRightSplitWindow != 0, static_cast<RECTL*>(mp1)))
        return failed("The record is not in the container.");
      return MRFROMLONG(TRUE);
    }
    case CM_QUERYCONTEXTFROMPOINTER:
      return MRFROMLONG(c->contextFromPointer());
    case CM_SETFIGUREMARKS:
      return setFigureMarks(*c, mp1);
    case CM_QUERYCNRINFO:
      return queryInfo(*c, static_cast<CNRINFO*>(mp1), SHORT1FROMMP(mp2));
    case CM_ALLOCDETAILFIELDINFO: {
      const ULONG count = SHORT1FROMMP(mp1);
      if (count == 0) return failed("No columns asked for.");
      return c->fields.allocate(count);
    }
    case CM_INSERTDETAILFIELDINFO: {
      const auto* fi = static_cast<const FIELDINFOINSERT*>(mp2);
      if (!fi) return failed("No column insertion record.");
      PFIELDINFO after = nullptr;
      if (isOrder(fi->pFieldInfoOrder, CMA_FIRST))
        after = nullptr;
      else if (isOrder(fi->pFieldInfoOrder, CMA_END))
        after = c->fields.order().empty() ? nullptr : c->fields.order().back();
      else
        after = fi->pFieldInfoOrder;
      bool inserted = false;
      c->model().reset([&] {
        inserted = c->fields.insert(static_cast<PFIELDINFO>(mp1), fi->cFieldInfoInsert, after);
      });
      if (!inserted) return failed("The columns were not allocated by this container.");
      c->applyColumns();
      return MRFROMLONG(static_cast<ULONG>(c->fields.order().size()));
    }
    case CM_INVALIDATEDETAILFIELDINFO:
      c->columnsChanged();
      return MRFROMLONG(TRUE);
    case CM_QUERYDETAILFIELDINFO:
      return queryField(*c, static_cast<PFIELDINFO>(mp1), SHORT1FROMMP(mp2));
    case WM_SIZE:
      c->applyColumns();
      return nullptr;
    case WM_SETFOCUS:
      notifyOwner(hwnd, SHORT1FROMMP(mp2) ? CN_SETFOCUS : CN_KILLFOCUS, MPFROMHWND(hwnd));
      return nullptr;
    case WM_CHAR:
      return onChar(hwnd, *c, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
