// The notebook's pages: their tabs, kinds, windows, help panels and first status texts.
#pragma once

#include "platform/win/pm_types.h"
#include "ui/page_index.h"

struct AppContext;

struct PageRow {
  ULONG tabString;
  USHORT kind;  // BKA_MAJOR or BKA_MINOR
  // A dialog page: its template and procedure. A window page: dialog 0, its class and id.
  ULONG dialog;
  PFNWP dialogProc;
  PCSZ windowClass;
  USHORT windowId;
  USHORT helpId;  // 0: the general panel
  ULONG statusString;
  // Made with the notebook. The others wait until the main window has painted or the page is
  // needed first, whichever comes first: nothing of theirs shows on the first page.
  bool madeAtStart;
};

const PageRow& pageRow(ULONG index);

// Inserts every page in order with its tab and status, records page ids and help ids in the
// context, makes the windows of the pages made at start-up, takes the calculator page's size as
// the first client size and turns to the first page. FALSE when a page could not be made.
bool buildNotebook(AppContext& ctx);

// The page's window, made now if it has none yet (interface thread, no task pending: a page
// reads the documents as it is made). NULLHANDLE when it could not be made.
HWND pageWindow(AppContext& ctx, ULONG index);
// Makes the windows of every page still without one; FALSE when one could not be made.
bool makeRemainingPages(AppContext& ctx);
bool allPagesMade(const AppContext& ctx);

// The notebook and its pages, for code outside it.
HWND notebookOf(const AppContext& ctx);
// The page's window when it has been made (nothing is made here); NULLHANDLE otherwise.
HWND madePage(const AppContext& ctx, ULONG index);
// A page's procedure records its window as soon as it has one, so that what its creation sends
// finds it.
void notePageWindow(AppContext& ctx, ULONG index, HWND page);
// Which page `window` is; kPageCount when it is none of them.
ULONG pageIndexOf(const AppContext& ctx, HWND window);
// The text on the page's status line.
void setPageStatus(const AppContext& ctx, ULONG index, const char* text);
