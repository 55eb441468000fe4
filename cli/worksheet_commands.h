// kavro-cli qualify [--husband X] [--wife X] [--housing-ratio PERCENT] [--debt-ratio PERCENT]
//                   [--debt TEXT=AMOUNT]... [--rate PERCENT] [--years N] [--json]
// kavro-cli vulnerability [--bills X] [--income X] [--balances X] [--monthly X] [--cash X]
//                   [--threshold1 PERCENT] [--threshold2 MONTHS] [--threshold3 X] [--json]
// Both worksheets computed through their documents' setters.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

struct Debt {
  std::string description;
  double payment = 0.0;
};

struct QualifyRequest {
  std::optional<double> husband, wife, housingRatio, debtRatio, rate;  // ratios in percent
  std::optional<int> years;
  std::vector<Debt> debts;  // lines 0 on, in the order given
  bool json = false;
};

struct VulnerabilityRequest {
  std::optional<double> bills, income, balances, monthly, cash, threshold3;
  std::optional<int> threshold1, threshold2;  // whole percent, whole months
  bool json = false;
};

CLI::App* addQualifyCommand(CLI::App& app, QualifyRequest& request);
int runQualifyCommand(const QualifyRequest& request);
CLI::App* addVulnerabilityCommand(CLI::App& app, VulnerabilityRequest& request);
int runVulnerabilityCommand(const VulnerabilityRequest& request);
