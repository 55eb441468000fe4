#include "resources/kavroe/module_contents.h"

std::vector<DialogTemplate> moduleDialogs() {
  return {calculatorDialog(),     aboutDialog(),        printerDialog(), settingsDialog(),
          editPaymentsDialog(),   printerSetupDialog(), filesDialog(),   fileDialog(),
          createSettingsDialog(), formatDialog(),       qualifyDialog(), vulnerabilityDialog(),
          chartDialog()};
}
