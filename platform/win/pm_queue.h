// Anchor blocks, message queues and the sending and posting of messages.
#pragma once

#include "platform/win/pm_messages.h"
#include "platform/win/pm_types.h"

HAB WinInitialize(ULONG options);
BOOL WinTerminate(HAB hab);
// queueSize 0 takes the default; the queue grows as needed.
HMQ WinCreateMsgQueue(HAB hab, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ hmq);

// Waits for the next posted message, serving sent ones meanwhile; FALSE on WM_QUIT.
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND filter, ULONG first, ULONG last);
MRESULT WinDispatchMsg(HAB hab, const QMSG* qmsg);
// hwnd NULLHANDLE posts to the calling thread's queue.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2);
// A window of another thread runs the message on its own thread while this one waits and
// serves what is sent to its own windows.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
