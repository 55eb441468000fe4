#include "ui/failed_call.h"

#include <string>

#include "ui/app_context.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/tell_user.h"

void reportFailedCall(const AppContext& ctx, const char* function, const char* request) {
  // The call's own error, when it left one, says what went wrong.
  const auto detailed = ErrorText(ctx.anchorBlock, function, request);
  const std::string text =
      detailed ? *detailed
               : std::string("Function:->") + function + "\nRequest:->" + request + "\n";
  TellUser(mainWindowOf(ctx), text);
}
