#include "ui/profile_problem.h"
#include "ui/main_window.h"

#include <string>

#include "engine/escaped_text.h"
#include "platform/prf/prf.h"
#include "platform/win/alarm.h"
#include "print/printer_settings.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/app_context.h"
#include "ui/resource_text.h"
#include "ui/tell_user.h"

namespace {

// Without a configuration folder the profile has no path: the file's own name says which it is.
std::string profileText(const Profile& profile, HMODULE module, HAB anchorBlock, ULONG stringId) {
  const char* path = profile.path();
  return formatString(anchorBlock, module, stringId,
                      *path ? escapedText(path).c_str() : "KAVRO.INI");
}

std::string profileText(const AppContext& ctx, HAB anchorBlock, ULONG stringId) {
  return profileText(*ctx.profile, ctx.resourceModule, anchorBlock, stringId);
}

void post(const AppContext& ctx, HAB anchorBlock, ULONG stringId) {
  TellUser(mainWindowOf(ctx), profileText(ctx, anchorBlock, stringId));
}

}  // namespace

void PostProfileFault(const AppContext& ctx) {
  const ULONG fault = ctx.profile->fault();
  if (fault != PRF_FAULT_NONE)
    post(ctx, ctx.anchorBlock, IDS_PROFILE_FAULT_FIRST + fault - 1);
  else if (ctx.printerSettings && ctx.printerSettings->storeRefused())
    post(ctx, ctx.anchorBlock, IDS_PROFILE_SETTINGS_NOT_SAVED);
}

void PostProfileNotSaved(const AppContext& ctx, HAB anchorBlock, ULONG stringId) {
  post(ctx, anchorBlock, stringId);
}

void PostProfileNotSaved(const Profile& profile, HMODULE module, HWND answer, HAB anchorBlock,
                         ULONG stringId) {
  TellUser(answer, profileText(profile, module, anchorBlock, stringId));
}

void ShowProfileNotSaved(const AppContext& ctx, HWND owner, ULONG stringId) {
  ShowFailure(owner, ctx.appTitle.c_str(), profileText(ctx, ctx.anchorBlock, stringId).c_str());
}

void ReportProfileSave(const AppContext& ctx, HWND owner, bool saved) {
  WinAlarm(HWND_DESKTOP, saved ? WA_NOTE : WA_ERROR);
  if (!saved) ShowProfileNotSaved(ctx, owner, IDS_PROFILE_SETTINGS_NOT_SAVED);
}
