// What the window system underneath adds to a thread and its queue. The core calls these; the Qt
// adapter defines them, and a build without a display links the headless definitions instead.
#pragma once

#include "platform/win/message_queue.h"

namespace pm {

void bindThread();
void bindQueue(MessageQueue& q);

}  // namespace pm
