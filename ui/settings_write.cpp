#include "ui/settings_write.h"
#include "ui/main_window.h"

#include "platform/prf/prf.h"
#include "platform/win/pm_queue.h"
#include "storage/profile.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"

namespace {

// The writes handed over whose outcome has not come back (the window's thread alone).
int pending = 0;

void write(const Profile& profile, SettingsWrite& w) {
  const bool removing = w.kind == SettingsWrite::Kind::kDelete;
  w.written = PrfWriteProfileData(profile.handle(), kMethodsApp, w.name.c_str(),
                                  removing ? nullptr : w.record.data(),
                                  removing ? 0 : static_cast<ULONG>(w.record.size())) == TRUE;
}

// A page gone in the meantime hears nothing; the write is dropped with it.
void report(std::unique_ptr<SettingsWrite> w) {
  const HWND page = w->page;
  if (WinPostMsg(page, UM_SETTINGS_WRITTEN, w.get(), nullptr)) w.release();
}

}  // namespace

void HandSettingsWrite(const AppContext& ctx, std::unique_ptr<SettingsWrite> w) {
  ++pending;
  if (const HWND worker = workerWindowOf(ctx)) {
    if (WinPostMsg(worker, UM_WRITE_SETTINGS, w.get(), nullptr)) {
      w.release();  // the worker's now
      return;
    }
  }
  write(*ctx.profile, *w);
  report(std::move(w));
}

void RunSettingsWrite(const Profile& profile, MPARAM mp1) {
  std::unique_ptr<SettingsWrite> w(static_cast<SettingsWrite*>(mp1));
  if (!w) return;
  write(profile, *w);
  report(std::move(w));
}

std::unique_ptr<SettingsWrite> TakeSettingsWrite(MPARAM mp1) {
  if (pending > 0) --pending;
  return std::unique_ptr<SettingsWrite>(static_cast<SettingsWrite*>(mp1));
}

bool SettingsWritePending() {
  return pending > 0;
}
