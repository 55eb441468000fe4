// The settings file's troubles, told to the user: what is wrong with it, once at start-up, and
// each write it refused, in the words of the resource module with the file's name.
#pragma once

#include "platform/win/pm_types.h"

struct AppContext;
class Profile;

// Posts the fault of the profile the program opened to the main window (UM_SHOW_ERROR); nothing
// when there is none. A profile without a fault that refused the printer chosen for it at the
// start is told as a settings write refused: either way once.
void PostProfileFault(const AppContext& ctx);

// ... from any thread: `anchorBlock` is the calling thread's.
void PostProfileNotSaved(const AppContext& ctx, HAB anchorBlock, ULONG stringId);
// ... from the worker, which names the profile, the module and the window to tell.
void PostProfileNotSaved(const Profile& profile, HMODULE module, HWND answer, HAB anchorBlock,
                         ULONG stringId);

// A write the profile refused (IDS_PROFILE_SETTINGS_NOT_SAVED or
// IDS_PROFILE_RECENT_FILES_NOT_SAVED), in a box owned by `owner`, at once.
void ShowProfileNotSaved(const AppContext& ctx, HWND owner, ULONG stringId);

// A page's Save: the note when the write landed; else the error sound and the box that says the
// settings were not saved.
void ReportProfileSave(const AppContext& ctx, HWND owner, bool saved);
