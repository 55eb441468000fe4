#include "ui/file_problem.h"

#include <string>

#include "resources/kavrod.h"
#include "storage/document_file.h"
#include "ui/app_context.h"
#include "ui/main_window.h"
#include "ui/resource_text.h"
#include "ui/tell_user.h"

void postFileProblem(HWND answer, HAB anchorBlock, HMODULE module, const std::string& fileName,
                     const FileOutcome& outcome) {
  if (outcome.ok()) return;
  const std::string openError = loadString(anchorBlock, module, IDS_OPEN_ERROR, kLongTextSize);
  const std::string incomplete =
      loadString(anchorBlock, module, IDS_WORK_INCOMPLETE, kLongTextSize);
  TellUser(answer, FileProblemText(outcome.problem, fileName.c_str(), openError.c_str(),
                                   incomplete.c_str()));
}

void postFileProblem(const AppContext& ctx, HAB anchorBlock, const FileOutcome& outcome) {
  postFileProblem(mainWindowOf(ctx), anchorBlock, ctx.resourceModule, ctx.documents.fileName,
                  outcome);
}
