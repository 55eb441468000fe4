#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "recording_window.h"

namespace {

const char* firstMessage(const ERRINFO* info) {
  const auto* base = reinterpret_cast<const char*>(info);
  ULONG offset;
  std::memcpy(&offset, base + info->offaoffszMsg, sizeof offset);
  return base + offset;
}

TEST(ErrorInfo, FailedCallLeavesIdAndDetailsForTheErrorBox) {
  test::QueueScope scope;
  EXPECT_FALSE(WinPostMsg(0x00050007, WM_USER, nullptr, nullptr));
  const ERRORID id = WinGetLastError(scope.hab());
  EXPECT_EQ(ERRORIDERROR(id), PMERR_INVALID_HWND);
  EXPECT_EQ(ERRORIDSEV(id), SEVERITY_ERROR);
  EXPECT_EQ(WinGetLastError(scope.hab()), 0u) << "reading the id clears it";

  PERRINFO info = WinGetErrorInfo(scope.hab());
  ASSERT_NE(info, nullptr) << "the details outlive the cleared id";
  EXPECT_EQ(info->cbFixedErrInfo, sizeof(ERRINFO));
  EXPECT_EQ(info->idError, id);
  EXPECT_EQ(info->offBinaryData, 0u);
  EXPECT_STREQ(firstMessage(info), "The window does not exist.");
  EXPECT_TRUE(WinFreeErrorInfo(info));
  EXPECT_EQ(WinGetErrorInfo(scope.hab()), nullptr);
}

TEST(ErrorInfo, BaseErrorCarriesTheReturnCode) {
  test::QueueScope scope;
  const APIRET rc = 110;
  pm::recordError(SEVERITY_ERROR, PMERR_BASE_ERROR, "Open failed.", &rc);
  PERRINFO info = WinGetErrorInfo(scope.hab());
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->offBinaryData, 0u);
  APIRET stored;
  std::memcpy(&stored, reinterpret_cast<char*>(info) + info->offBinaryData, sizeof stored);
  EXPECT_EQ(stored, 110u);
  EXPECT_STREQ(firstMessage(info), "Open failed.");
  WinFreeErrorInfo(info);
}

TEST(ErrorInfo, ErrorsAreKeptPerThread) {
  test::QueueScope scope;
  WinPostMsg(0x00050007, WM_USER, nullptr, nullptr);
  ERRORID other = 1;
  std::thread([&] { other = WinGetLastError(WinInitialize(0)); }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_NE(WinGetLastError(scope.hab()), 0u);
  WinFreeErrorInfo(WinGetErrorInfo(scope.hab()));
}

}  // namespace
