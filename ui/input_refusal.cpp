#include "ui/input_refusal.h"

#include <optional>

#include "platform/win/alarm.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"
#include "ui/main_window.h"
#include "ui/message_line.h"
#include "ui/notebook_pages.h"
#include "ui/resource_text.h"
#include "ui/tell_user.h"

namespace {

struct HoldingPage {
  AppContext* ctx;
  HWND window;
  ULONG index;
};

// The notebook page among the control's parents, with the context it keeps.
std::optional<HoldingPage> pageHolding(HWND control) {
  for (HWND w = WinQueryWindow(control, QW_PARENT); w; w = WinQueryWindow(w, QW_PARENT)) {
    AppContext* ctx = contextOf(w);
    if (!ctx) continue;
    if (const ULONG i = pageIndexOf(*ctx, w); i < kPageCount) return HoldingPage{ctx, w, i};
  }
  return std::nullopt;
}

void setStatus(const HoldingPage& page, const std::string& text) {
  setPageStatus(*page.ctx, page.index, text.c_str());
}

// The control whose reason the status line shows (the interface thread's alone).
HWND refusing = NULLHANDLE;

// A dialog control's reason on the message line, and the line's text before it, which comes
// back when the control is left unless the line has been given another text meanwhile.
struct MessageLineReason {
  std::string before;
  std::string shown;
};
MessageLineReason onMessageLine;

std::string messageLineText(const AppContext& ctx) {
  char text[kLongTextSize] = {};
  WinQueryWindowText(messageLineOf(ctx), sizeof text, text);
  return text;
}

void putOnMessageLine(const AppContext& ctx, HWND control, const std::string& reason) {
  if (refusing != control) onMessageLine.before = messageLineText(ctx);
  onMessageLine.shown = reason;
  showMessageText(ctx, reason);
}

void restoreMessageLine(const AppContext& ctx) {
  if (messageLineText(ctx) == onMessageLine.shown) showMessageText(ctx, onMessageLine.before);
  onMessageLine = {};
}

}  // namespace

void RefuseInput(HWND control, const std::string& reason) {
  WinAlarm(HWND_DESKTOP, WA_WARNING);
  ShowRefusalReason(control, reason);
}

void ShowRefusalReason(HWND control, const std::string& reason) {
  const auto page = pageHolding(control);
  const AppContext* ctx = page ? page->ctx : contextOf(control);
  if (!ctx) return;
  if (page) {
    setStatus(*page, reason);
  } else {
    putOnMessageLine(*ctx, control, reason);
  }
  refusing = control;
}

void EndRefusal(HWND control) {
  if (refusing != control) return;
  refusing = NULLHANDLE;
  const auto page = pageHolding(control);
  if (!page) {
    if (const AppContext* ctx = contextOf(control)) restoreMessageLine(*ctx);
    return;
  }
  if (LONGFROMMR(WinSendMsg(page->window, UM_SHOW_STATUS, nullptr, nullptr))) return;
  const AppContext& ctx = *page->ctx;
  setStatus(*page,
            loadString(ctx.anchorBlock, ctx.resourceModule, pageRow(page->index).statusString));
}

void RefuseInBox(HWND owner, const AppContext& ctx, ULONG reasonId) {
  const std::string reason =
      loadString(ctx.anchorBlock, ctx.resourceModule, reasonId, kLongTextSize);
  ShowFailure(owner, ctx.appTitle.c_str(), reason.c_str(), FailureKind::kError);
}

std::string SpinRangeReason(HWND spin) {
  const auto page = pageHolding(spin);
  if (!page) return {};
  LONG upper = 0, lower = 0;
  WinSendMsg(spin, SPBM_QUERYLIMITS, &upper, &lower);
  return formatString(page->ctx->anchorBlock, page->ctx->resourceModule, IDS_TYPE_NUMBER_FROM_TO,
                      static_cast<int>(lower), static_cast<int>(upper));
}

void RefuseSpinValue(HWND spin) {
  WinSetFocus(HWND_DESKTOP, spin);
  WinAlarm(HWND_DESKTOP, WA_ERROR);
  ShowRefusalReason(spin, SpinRangeReason(spin));
}

void SayWhySpinRefused(HWND dlg, USHORT id, USHORT code) {
  const HWND spin = WinWindowFromID(dlg, id);
  if (code == SPBN_REFUSEDKEY) ShowRefusalReason(spin, SpinRangeReason(spin));
  if (code == SPBN_KILLFOCUS) EndRefusal(spin);
}
