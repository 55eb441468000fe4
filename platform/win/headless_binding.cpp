#include "platform/win/platform_binding.h"

namespace pm {

// Without a display a queue waits on its own condition variable, which the core already does.
void bindThread() {}
void bindQueue(MessageQueue&) {}

}  // namespace pm
