// The program from start to end: Presentation Manager brought up, the resource module of the
// chosen language loaded, every long-lived object made and hung on the AppContext, the main
// window sized, centred and shown, the message loop, and everything taken down again.
#pragma once

#include <memory>

#include "platform/win/pm_types.h"

struct AppContext;
struct ProgramDocuments;

class Program {
 public:
  Program(int argc, const char* const* argv);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Up to the shown main window. False when the resource module could not be loaded (after a
  // message box naming it) or the main window could not be made.
  bool start();
  // The message loop until the main window quits it; the exit code.
  int run();

  static constexpr int kExitMissingModule = 1;
  AppContext& context() { return *ctx_; }
  ProgramDocuments& documents() { return *documents_; }
  HWND frame() const { return frame_; }
  HAB anchorBlock() const { return anchor_; }
  // NULLHANDLE when the help library could not be opened.
  HWND helpInstance() const { return help_; }

 private:
  bool loadResourceModule();
  void createDocuments();
  void registerClasses();
  void createHelpInstance();
  bool createMainWindow();
  void addSwitchEntry();
  void placeFrame();

  HAB anchor_ = NULLHANDLE;
  HMQ queue_ = NULLHANDLE;
  // The documents outlive the record that names them.
  std::unique_ptr<ProgramDocuments> documents_;
  std::unique_ptr<AppContext> ctx_;
  HWND frame_ = NULLHANDLE;
  HWND help_ = NULLHANDLE;
  ULONG workerThread_ = 0;
};

// The whole run, as main calls it.
int runProgram(int argc, const char* const* argv);
