#include "ui/program.h"

#include <cstdio>
#include <string>

#include "engine/loan.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_module.h"
#include "platform/help/help_manager.h"
#include "platform/thread/thread_start.h"
#include "platform/win/file_dialog.h"
#include "platform/win/frame_window.h"
#include "platform/win/notebook.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/switch_entry.h"
#include "platform/win/system_classes.h"
#include "platform/win/system_language.h"
#include "platform/win/system_values.h"
#include "platform/win/window_class.h"
#include "print/print_device.h"
#include "print/print_format.h"
#include "print/print_setup.h"
#include "print/printer_settings.h"
#include "resources/kavrod.h"
#include "storage/loan_records.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/app_context.h"
#include "ui/command_line.h"
#include "ui/cover_page.h"
#include "ui/frame_placement.h"
#include "ui/help_cover_page.h"
#include "ui/internal_messages.h"
#include "ui/main_window.h"
#include "ui/module_failure_text.h"
#include "ui/notebook_pages.h"
#include "ui/profile_problem.h"
#include "ui/program_documents.h"
#include "ui/program_windows.h"
#include "ui/resource_text.h"
#include "ui/schedule_page.h"
#include "ui/tell_user.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

// The desktop's language when its module is installed; English otherwise, which is always there.
LanguageModules desktopLanguage() {
  const auto variable = [](PCSZ name) {
    PCSZ value = nullptr;
    return DosScanEnv(name, &value) == NO_ERROR ? value : nullptr;
  };
  const char letter =
      desktopLanguageLetter(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
  LanguageModules language = languageModules(letter);
  if (letter == 'E') return language;
  char failed[100] = {};
  HMODULE module = NULLHANDLE;
  if (DosLoadModule(failed, sizeof failed, language.resourceModule.c_str(), &module) != NO_ERROR)
    return languageModules('E');
  DosFreeModule(module);
  return language;
}

}  // namespace

Program::Program(int argc, const char* const* argv)
    : documents_(std::make_unique<ProgramDocuments>()),
      ctx_(std::make_unique<AppContext>(*documents_)) {
  anchor_ = WinInitialize(0);
  queue_ = WinCreateMsgQueue(anchor_, 0);
  ctx_->anchorBlock = anchor_;
  CommandLine line = parseCommandLine(argc, argv);
  if (!line.languageSwitched) line.language = desktopLanguage();
  WinSetSystemLanguage(anchor_, line.language.letter);
  ctx_->resourceModuleName = line.language.resourceModule;
  ctx_->helpLibraryName = line.language.helpLibrary;
  ctx_->fileDialogHelpLibraryName = line.language.fileDialogHelpLibrary;
  ctx_->documents.fileName = line.fileName;
}

bool Program::loadResourceModule() {
  char failed[100] = {};
  const APIRET rc =
      DosLoadModule(failed, sizeof failed, ctx_->resourceModuleName.c_str(), &ctx_->resourceModule);
  if (rc == NO_ERROR) return true;
  // No module means no string table: this box's texts stay in code.
  char title[100];
  std::snprintf(title, sizeof title, "DosLoadModule(%s) rc:%d", ctx_->resourceModuleName.c_str(),
                static_cast<int>(rc));
  ShowFailure(HWND_DESKTOP, title, moduleFailureBoxText(anchor_, failed, rc).c_str());
  ctx_->resourceModule = NULLHANDLE;
  return false;
}

void Program::createDocuments() {
  AppContext& ctx = *ctx_;
  ctx.profile = std::make_unique<Profile>(anchor_);
  ctx.printDevice = std::make_unique<PrintDevice>(anchor_);
  ctx.printerSettings = std::make_unique<PrinterSettings>(*ctx.profile, *ctx.printDevice);
  ctx.printFormat = std::make_unique<PrintFormat>(loadPrintFormat(*ctx.profile));
  ctx.printSetup = std::make_unique<PrintSetup>(loadPrintSetup(*ctx.profile));
  ctx.documents.loan = std::make_unique<Loan>();
  ctx.documents.affordabilityWorksheet = std::make_unique<AffordabilityWorksheet>();
  ctx.documents.vulnerabilityWorksheet = std::make_unique<VulnerabilityWorksheet>();
  copyPrinterToDocuments(ctx);
  ctx.recentFiles = std::make_unique<RecentFiles>(ctx.profile->ReadRecentFiles(kLastFilesKey));
  ctx.recentFiles->RemoveMissingFiles();
  ctx.appTitle = loadString(anchor_, ctx.resourceModule, IDS_APP_TITLE, kLongTextSize);
  ctx.fileTypeName = loadString(anchor_, ctx.resourceModule, IDS_FILE_TYPE, kLongTextSize);
  // Loan files that lost their type attribute on the way (a copy, a download) are still
  // offered as loan files, by their first record.
  WinRegisterFileTypeSignature(ctx.fileTypeName.c_str(), kLoanFileSignature,
                               sizeof kLoanFileSignature);
}

void Program::registerClasses() {
  WinRegisterClass(anchor_, kMainWindowClass, MainWindowProc, CS_SIZEREDRAW, 4);
  RegisterCoverPageClass(anchor_);
  WinRegisterClass(anchor_, kSchedulePageClass, SchedulePageProc, CS_SIZEREDRAW | CS_SYNCPAINT, 4);
}

void Program::createHelpInstance() {
  AppContext& ctx = *ctx_;
  HELPINIT init{};
  init.cb = sizeof init;
  init.phtHelpTable = PMHELPTABLEFROMID(HELPTABLE_MAIN);
  init.hmodHelpTableModule = ctx.resourceModule;
  init.pszHelpWindowTitle = ctx.appTitle.data();
  init.fShowPanelId = CMIC_HIDE_PANEL_ID;
  init.pszHelpLibraryName = ctx.helpLibraryName.data();
  help_ = WinCreateHelpInstance(anchor_, &init);
  const auto helpCreationBox = [&](ULONG textId) {
    const std::string text = loadString(anchor_, ctx.resourceModule, textId, kLongTextSize);
    const std::string title =
        loadString(anchor_, ctx.resourceModule, IDS_HELP_CREATION_ERROR, kLongTextSize);
    ShowFailure(HWND_DESKTOP, title.c_str(), text.c_str());
  };
  if (!help_) {
    helpCreationBox(IDS_HELP_NOT_AVAILABLE);
  } else if (init.ulReturnCode != 0) {
    helpCreationBox(IDS_HELP_TERMINATED);
    WinDestroyHelpInstance(help_);
    help_ = NULLHANDLE;
  }
}

bool Program::createMainWindow() {
  AppContext& ctx = *ctx_;
  FRAMECDATA data{};
  data.cb = sizeof data;
  data.flCreateFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINMAX |
                       FCF_ICON | FCF_ACCELTABLE;
  data.hmodResources = ctx.resourceModule;
  data.idResources = ID_MAIN_FRAME;
  frame_ = WinCreateWindow(HWND_DESKTOP, WC_FRAME, ctx.appTitle.c_str(), 0, 0, 0, 0, 0, NULLHANDLE,
                           HWND_TOP, ID_MAIN_FRAME, &data, nullptr);
  if (!frame_) return false;
  const HWND client = WinCreateWindow(frame_, kMainWindowClass, "", WS_VISIBLE, 0, 0, 0, 0, frame_,
                                      HWND_BOTTOM, FID_CLIENT, &ctx, nullptr);
  workerThread_ = ctx.windows->workerThread;
  return client != NULLHANDLE;
}

void Program::addSwitchEntry() {
  SWCNTRL entry{};
  entry.hwnd = frame_;
  entry.hwndIcon = LONGFROMMR(WinSendMsg(frame_, WM_QUERYICON, nullptr, nullptr));
  TID thread = 0;
  WinQueryWindowProcess(frame_, &entry.idProcess, &thread);
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", ctx_->appTitle.c_str());
  WinAddSwitchEntry(&entry);
}

void Program::placeFrame() {
  AppContext& ctx = *ctx_;
  const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const LONG titleBar = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  const LONG borderX = WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER);
  const LONG borderY = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  const LONG menu = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
  if (help_) {
    WinAssociateHelpInstance(help_, frame_);
    SetHelpCoverPage(help_, anchor_, ctx.resourceModule, screenX, screenY);
  }
  RECTL r{0, 0, ctx.windows->clientWidth, ctx.windows->clientHeight};
  WinSendMsg(ctx.windows->notebook, BKM_CALCPAGERECT, &r, MPFROMSHORT(FALSE));
  const LONG wantedClientHeight = r.yTop - r.yBottom;
  FramePlace place =
      CentredFrame((r.xRight - r.xLeft) + 2 * borderX,
                   wantedClientHeight + menu + titleBar + 2 * borderY, screenX, screenY);
  WinSetWindowPos(frame_, HWND_TOP, place.x, place.y, place.cx, place.cy,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  // The frame's font can make the action bar taller than the desktop's menus; the frame then
  // grows by the difference, so that the calculator page keeps its size, when the screen has
  // room for it.
  RECTL client{};
  WinQueryWindowRect(ctx.windows->clientWindow, &client);
  const LONG shortBy = wantedClientHeight - (client.yTop - client.yBottom);
  if (shortBy > 0 && place.cy + shortBy <= screenY) {
    place = CentredFrame(place.cx, place.cy + shortBy, screenX, screenY);
    WinSetWindowPos(frame_, HWND_TOP, place.x, place.y, place.cx, place.cy, SWP_SIZE | SWP_MOVE);
  }
}

bool Program::start() {
  if (!loadResourceModule()) return false;
  createDocuments();
  registerClasses();
  createHelpInstance();
  if (!createMainWindow()) return false;
  addSwitchEntry();
  placeFrame();
  WinPostMsg(ctx_->windows->pageWindows[PAGE_WELCOME], UM_ACTIVATE, nullptr, nullptr);
  PostProfileFault(*ctx_);
  return true;
}

int Program::run() {
  QMSG q{};
  while (WinGetMsg(anchor_, &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(anchor_, &q);
  return 0;
}

Program::~Program() {
  AppContext& ctx = *ctx_;
  // A worker still running (the window never got as far as its close) is told to end first.
  if (workerThread_) {
    if (const HWND worker = ctx.windows->workerWindow)
      WinPostMsg(worker, WM_QUIT, nullptr, nullptr);
    waitThread(workerThread_);
  }
  if (help_) WinDestroyHelpInstance(help_);
  if (frame_) WinDestroyWindow(frame_);
  if (queue_) WinDestroyMsgQueue(queue_);
  if (ctx.resourceModule) DosFreeModule(ctx.resourceModule);
  WinTerminate(anchor_);
  ctx.documents.vulnerabilityWorksheet.reset();
  ctx.documents.affordabilityWorksheet.reset();
  ctx.documents.loan.reset();
  ctx.printSetup.reset();
  ctx.printFormat.reset();
  ctx.printerSettings.reset();
  ctx.printDevice.reset();
  ctx.profile.reset();
}

int runProgram(int argc, const char* const* argv) {
  Program program(argc, argv);
  if (!program.start()) return Program::kExitMissingModule;
  return program.run();
}
