// Loads KAVROE from the module folder once for a test suite, as the program does at start-up.
#pragma once

#include <gtest/gtest.h>

#include "platform/dos/dos_module.h"

class KavroeModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char failName[100] = "";
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "KAVROE", &module_), NO_ERROR) << failName;
  }
  static void TearDownTestSuite() {
    DosFreeModule(module_);
    module_ = 0;
  }
  static HMODULE module() { return module_; }

 private:
  static inline HMODULE module_ = 0;
};
