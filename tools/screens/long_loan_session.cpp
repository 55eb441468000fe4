#include "long_loan_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "edit_payments_answer.h"
#include "engine/loan.h"
#include "platform/spl/spl.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "print/printer_info.h"
#include "resources/kavrod.h"
#include "schedule_steps.h"
#include "screen_session.h"
#include "storage/document_file.h"
#include "storage/profile.h"
#include "ui/app_context.h"
#include "ui/page_index.h"
#include "ui/program_windows.h"
#include "ui/schedule_page.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

constexpr double kFileAmount = 12345;
constexpr const char* kFileAmountText = "12,345.00";
constexpr std::int32_t kLastPayment = 360;

bool stopped(std::string& problem) {
  problem = "the program ended early";
  return false;
}

std::set<std::filesystem::path> pdfFilesIn(const std::string& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".pdf") files.insert(e.path());
  return files;
}

// The print added one PDF file to `folder`, whole: its header first and its end marker last.
bool printedPdf(const std::string& folder, const std::set<std::filesystem::path>& before,
                std::string& problem) {
  std::vector<std::filesystem::path> added;
  for (const auto& file : pdfFilesIn(folder))
    if (!before.count(file)) added.push_back(file);
  if (added.size() != 1) {
    problem = "the print added " + std::to_string(added.size()) + " PDF files to " + folder;
    return false;
  }
  std::ifstream in(added.front(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t tail = bytes.size() - std::min<std::size_t>(bytes.size(), 16);
  if (bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", tail) != std::string::npos) return true;
  problem = "the printed file " + added.front().string() + " is not a whole PDF";
  return false;
}

}  // namespace

bool prepareLongLoanSession(const std::string& folder, std::string& loanFile,
                            std::string& problem) {
  loanFile = folder + "/long loan.kav";
  Loan loan;
  loan.setAmount(kFileAmount);
  AffordabilityWorksheet affordability;
  VulnerabilityWorksheet vulnerability;
  if (!SaveDocuments(loanFile.c_str(), {loan, affordability, vulnerability}, "Kavro").ok()) {
    problem = "cannot write the loan file " + loanFile;
    return false;
  }
  Profile profile(NULLHANDLE);
  PrinterInfo pdf;
  pdf.setQueueName(kPdfQueueName);
  if (profile.heldForRunOnly() ||
      !profile.WriteKey(kFilesKey, folder.c_str(), static_cast<ULONG>(folder.size() + 1)) ||
      !profile.WritePrinterInfo(pdf.toRecord().data())) {
    problem = "cannot set the profile to print on the PDF queue";
    return false;
  }
  return true;
}

bool runLongLoanSession(ScreenSession& session, const std::string& folder, std::string& problem) {
  if (!session.turnTo(PAGE_CALCULATOR)) return stopped(problem);
  const HWND calc = session.page(PAGE_CALCULATOR);
  const auto item = [calc](USHORT id) { return WinWindowFromID(calc, id); };
  if (!session.shows(item(IDC_AMOUNT), kFileAmountText, "the loan file's amount", problem))
    return false;
  session.typeInto(item(IDC_AMOUNT), "250,000");
  session.typeInto(item(IDC_RATE), "6.5");
  session.typeInto(item(IDC_PERIOD_YEARS), "30");
  session.click(item(IDC_PAYMENT_BUTTON));
  if (!session.shows(item(IDC_PAYMENT), "1,580.17", "the payment", problem)) return false;

  if (!session.turnTo(PAGE_SCHEDULE)) return stopped(problem);
  const HWND cnr = scheduleContainerOf(session.context());
  if (!showsPayment(cnr, kLastPayment)) {
    problem = "the schedule shows no payment " + std::to_string(kLastPayment);
    return false;
  }
  EditPaymentsAnswerer answerer;
  if (!editPayment(session, answerer, 12, {IDC_PAYMENT_X2, nullptr}, problem) ||
      !editPayment(session, answerer, 300, {IDC_PAYMENT_X1, "15"}, problem) ||
      !showsColumn(cnr, 12, 0, "3,160.34", problem) || !showsColumn(cnr, 300, 1, "15.00", problem))
    return false;

  const std::set<std::filesystem::path> before = pdfFilesIn(folder);
  WinPostMsg(session.context().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDM_FILE_PRINT),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  if (!session.settle()) return stopped(problem);
  return printedPdf(folder, before, problem);
}
