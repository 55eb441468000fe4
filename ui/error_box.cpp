#include "ui/error_box.h"
#include "ui/tell_user.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/win/pm_errors.h"

namespace {

struct ErrorInfoRelease {
  void operator()(ERRINFO* info) const { WinFreeErrorInfo(info); }
};
using ErrorInfo = std::unique_ptr<ERRINFO, ErrorInfoRelease>;

const char* firstMessage(const ERRINFO& info) {
  if (!info.offaoffszMsg || !info.cDetailLevel) return "";
  const auto* block = reinterpret_cast<const unsigned char*>(&info);
  ULONG textAt = 0;
  std::memcpy(&textAt, block + info.offaoffszMsg, sizeof textAt);
  return textAt ? reinterpret_cast<const char*>(block + textAt) : "";
}

}  // namespace

std::optional<std::string> ErrorText(HAB hab, const char* function, const char* request) {
  const ERRORID id = WinGetLastError(hab);
  const USHORT code = ERRORIDERROR(id);
  if (code == 0) return std::nullopt;
  const ErrorInfo info(WinGetErrorInfo(hab));
  const char* message = info ? firstMessage(*info) : "";
  const ULONG rc = info ? errorInfoBaseCode(*info) : 0;
  char text[kErrorTextSize];
  std::snprintf(text, sizeof text,
                "Function:->%s\nRequest:->%s\nError:---->%4.4x\nSeverity:->%2.2x\n"
                "OS2 rc:--->%4.4x\n%s",
                function ? function : "", request ? request : "", static_cast<unsigned>(code),
                static_cast<unsigned>(ERRORIDSEV(id)), static_cast<unsigned>(rc), message);
  return std::string(text);
}

void ShowErrorBox(HAB hab, HWND owner, const char* function, const char* request) {
  const auto text = ErrorText(hab, function, request);
  if (!text) return;
  ShowFailure(owner, "Error", text->c_str(), FailureKind::kError);
}
