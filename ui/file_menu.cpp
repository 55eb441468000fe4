#include "ui/file_menu.h"

#include <cstdio>

#include "platform/win/menu.h"
#include "platform/win/pm_queue.h"
#include "platform/win/win_styles.h"
#include "resources/kavrod.h"
#include "storage/recent_files.h"
#include "ui/app_context.h"
#include "ui/main_window.h"

namespace {

constexpr std::size_t kShownNameLength = 25;

void setItemDisabled(const AppContext& ctx, USHORT id, bool disabled) {
  WinSendMsg(actionBarOf(ctx), MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
             MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

}  // namespace

std::string recentFileItemText(int n, const std::string& shortName) {
  const std::string shown = shortName.substr(0, kShownNameLength);
  char text[48];
  std::snprintf(text, sizeof text, "~%d. %-25s%s", n, shown.c_str(),
                shortName.size() > kShownNameLength ? "..." : "");
  return text;
}

void setFileItemsEnabled(const AppContext& ctx, bool enabled) {
  if (!enabled) {
    for (USHORT id = IDM_FILE_NEW; id <= IDM_FILE_RECENT3; ++id)
      setItemDisabled(ctx, id, true);
    setItemDisabled(ctx, IDM_FILE_EXPORT, true);
    return;
  }
  for (USHORT id = IDM_FILE_NEW; id <= IDM_FILE_PRINT_ALL; ++id)
    setItemDisabled(ctx, id, false);
  setItemDisabled(ctx, IDM_FILE_EXPORT, false);
  rebuildRecentFileItems(ctx);
}

void rebuildRecentFileItems(const AppContext& ctx) {
  for (int n = 1; n <= 3; ++n) {
    const std::string name = ctx.recentFiles ? ctx.recentFiles->RecentShortName(n) : "";
    const auto id = static_cast<USHORT>(IDM_FILE_RECENT1 + n - 1);
    const std::string text = recentFileItemText(n, name);
    WinSendMsg(actionBarOf(ctx), MM_SETITEMTEXT, MPFROM2SHORT(id, TRUE), MPFROMP(text.c_str()));
    setItemDisabled(ctx, id, name.empty());
  }
}
