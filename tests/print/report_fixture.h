// What the report tests share: the KAVROE module loaded as the program loads it, a profile of
// their own in a scratch folder, printer port LPT1 pointing at a file there, and the expected
// report files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "print/port_environment.h"
#include "print/print_format.h"
#include "print/print_setup.h"
#include "print/string_table.h"
#include "resources/kavroe_module.h"
#include "storage/profile.h"
#include "support/scratch_folder.h"

class ReportTest : public KavroeModule {
 protected:
  static constexpr HAB kAnchor = 1;

  void SetUp() override {
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
    profile_ = std::make_unique<Profile>(kAnchor);
    port_ = std::make_unique<PortRedirect>(1, portFile());
  }
  void TearDown() override {
    port_.reset();
    profile_.reset();
    unsetenv("XDG_CONFIG_HOME");
  }

  static StringTable strings() { return {kAnchor, module()}; }
  Profile& profile() { return *profile_; }
  std::string portFile() const { return folder_.file("lpt1"); }
  const ScratchFolder& folder() const { return folder_; }

  // A line-printer setup with no setup string unless one is given.
  void saveLinePrinterSetup(int linesPerPage, int shiftRight, const char* setupString = "") {
    PrintSetup setup;
    setup.useDriver = 0;
    setup.linesPerPage = static_cast<std::int16_t>(linesPerPage);
    setup.shiftRight = static_cast<std::int16_t>(shiftRight);
    std::memset(setup.setupString, 0, sizeof setup.setupString);
    std::strncpy(setup.setupString, setupString, sizeof setup.setupString - 1);
    savePrintSetup(profile(), setup);
  }
  void saveFormat(int format) {
    PrintFormat f;
    f.format = static_cast<std::uint8_t>(format);
    savePrintFormat(profile(), f);
  }

  static std::string expectedReport(const std::string& name) {
    return fileBytes(std::string(KAVRO_TEST_DATA) + "/reports/" + name);
  }

 private:
  ScratchFolder folder_;
  std::unique_ptr<Profile> profile_;
  std::unique_ptr<PortRedirect> port_;
};
