#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver.h"
#include "storage/data_file.h"
#include "storage/document_file.h"
#include "storage/document_fixtures.h"
#include "storage/loan_records.h"
#include "storage/worksheet_records.h"
#include "support/data_files.h"

namespace {

std::string written(DocumentSet& set) {
  ScratchFolder folder;
  const std::string name = folder.file("out.kav");
  DataFile file(name.c_str());
  EXPECT_EQ(file.Open(DataFile::kOutput), NO_ERROR);
  EXPECT_EQ(WriteLoanRecords(file, set.loan), NO_ERROR);
  EXPECT_EQ(WriteAffordabilityRecord(file, set.affordability), NO_ERROR);
  EXPECT_EQ(WriteVulnerabilityRecord(file, set.vulnerability), NO_ERROR);
  file.Close();
  return fileBytes(name);
}

TEST(LoanFileWriters, WriteTheFixtureByteForByte) {
  DocumentSet set;
  fillCarDocuments(set);
  const std::string bytes = written(set);
  const std::string fixture = readFixture("loan_car.kav");
  ASSERT_EQ(bytes.size(), fixture.size());
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[i])),
              static_cast<int>(static_cast<unsigned char>(fixture[i])))
        << "first difference at byte " << i;
  EXPECT_FALSE(set.loan.changed);
  EXPECT_FALSE(set.affordability.changed());
  EXPECT_FALSE(set.vulnerability.changed());
}

TEST(LoanFileWriters, NewLoanIs821BytesAndDescriptionHasNoTerminator) {
  DocumentSet set;
  EXPECT_EQ(written(set).size(), 821u);
  set.loan.setDescription("Car");
  const std::string bytes = written(set);
  EXPECT_EQ(bytes.size(), 824u);
  EXPECT_EQ(bytes.substr(10, 3), std::string("C\xA5\x00", 3)) << "payload length 165";
  EXPECT_EQ(bytes.substr(175, 4), "Car1") << "the record after the text follows at once";
}

TEST(LoanFileWriters, OnlyEditsThatChangeSomethingAreStored) {
  struct EditCase {
    const char* name;
    std::uint8_t kind;
    double lateCharge;
    bool stored;
  };
  const EditCase cases[] = {
      {"same payment, no charge", kEditPaymentX1, 0.0, false},
      {"same payment with a late charge", kEditPaymentX1, 5.0, true},
      {"payment skipped (kind 0)", kEditNone, 0.0, true},
      {"double", kEditPaymentX2, 0.0, true},
      {"triple", kEditPaymentX3, 0.0, true},
      {"entered value", kEditEnteredValue, 0.0, true},
  };
  for (const auto& c : cases) {
    DocumentSet set;
    addEdit(set.loan, c.lateCharge, 100.0, 100.0, c.kind, 4);
    EXPECT_EQ(written(set).size(), c.stored ? 857u : 821u) << c.name;
  }
}

// A skipped payment survives the file, so the planned repayment after loading is the one saved.
TEST(LoanFileWriters, SkippedPaymentSurvivesSaveAndLoad) {
  DocumentSet set;
  fillCarDocuments(set);
  addEdit(set.loan, 0.0, 0.0, 0.0, kEditNone, 8);
  ScratchFolder folder;
  const std::string name = folder.file("skip.kav");
  ASSERT_TRUE(SaveDocuments(name.c_str(), set.documents(), "Kavro").ok());
  DocumentSet loaded;
  ASSERT_TRUE(LoadDocuments(name.c_str(), loaded.documents()).ok());
  ASSERT_EQ(loaded.loan.edits.count, 3);
  const PaymentEdit& skipped = *loaded.loan.edits.last;
  EXPECT_EQ(skipped.kind, kEditNone);
  EXPECT_EQ(skipped.paymentNumber, 8);
  EXPECT_EQ(skipped.plannedPayment, 0.0);
}

TEST(LoanFileWriters, DoNothingOnAClosedFile) {
  DocumentSet set;
  set.loan.changed = true;
  set.affordability.markChanged();
  DataFile file("/nonexistent/never");
  EXPECT_EQ(WriteLoanRecords(file, set.loan), DataFile::kRefused);
  EXPECT_EQ(WriteAffordabilityRecord(file, set.affordability), DataFile::kRefused);
  EXPECT_TRUE(set.loan.changed);
  EXPECT_TRUE(set.affordability.changed());
}

TEST(LoanFileReaders, LoadTheFixture) {
  DocumentSet set;
  set.loan.changed = true;
  ASSERT_TRUE(LoadDocuments(fixturePath("loan_car.kav").c_str(), set.documents()).ok());
  const Loan& loan = set.loan;
  EXPECT_STREQ(loan.description, "Car");
  EXPECT_EQ(loan.loanDate, Date(1, 1, 1996));
  EXPECT_EQ(loan.firstPaymentDate, Date(2, 1, 1996));
  EXPECT_EQ(loan.amount, 10000.0);
  EXPECT_EQ(loan.annualRate, 12.0);
  EXPECT_EQ(loan.years, 1);
  EXPECT_NEAR(loan.payment, 888.48788678, 1e-8) << "solved again from the stored inputs";
  EXPECT_EQ(loan.figureStates, 0x25);
  EXPECT_EQ(loan.solvedFigure, kSolvedPayment);
  EXPECT_TRUE(loan.complete);
  EXPECT_EQ(loan.compounding, kCompoundMonthly);
  EXPECT_EQ(loan.paymentFrequency, kPayMonthly);
  EXPECT_EQ(loan.daysPerYear, 365);
  EXPECT_FALSE(loan.changed);
  EXPECT_FALSE(loan.originalScheduleBuilt());
  ASSERT_EQ(loan.edits.count, 2);
  const PaymentEdit& first = *loan.edits.first;
  EXPECT_EQ(first.kind, kEditPaymentX2);
  EXPECT_EQ(first.paymentNumber, 3);
  EXPECT_EQ(first.plannedPayment, 1777.0);
  EXPECT_EQ(loan.edits.last->lateCharge, 5.0);
  EXPECT_EQ(loan.edits.last->paymentNumber, 5);

  const AffordabilityRecord& a = set.affordability.record();
  EXPECT_EQ(a.grossIncome, 5000.0);
  EXPECT_EQ(a.totalDebtPayments, 500.0);
  EXPECT_EQ(a.maximumPayment, 1300.0);
  EXPECT_STREQ(set.affordability.GetDebtText(2), "Personal loan");
  AffordabilityWorksheet recomputed;
  recomputed.restore(carAffordability());
  recomputed.Recalculate();
  EXPECT_EQ(a.maximumAmount, recomputed.record().maximumAmount) << "recalculated on loading";
  EXPECT_NE(a.maximumAmount, 123456.5);
  EXPECT_FALSE(set.affordability.changed());

  const VulnerabilityRecord& v = set.vulnerability.record();
  EXPECT_EQ(v.test1Sign, '-');
  EXPECT_EQ(v.test2Sign, '+');
  EXPECT_EQ(v.test3Sign, '+');
  EXPECT_EQ(v.plusCount, 2);
  EXPECT_FALSE(set.vulnerability.changed());
}

struct ReadCase {
  const char* name;
  const char* fixture;
  bool damaged;
  const char* description;  // nullptr: the loan stays reset
  int edits;
  bool affordabilityLoaded;
  bool vulnerabilityLoaded;
};

const ReadCase kReadCases[] = {
    {"header and loan only: the worksheets are missing", "loan_only.kav", true, "Car", 0, false,
     false},
    {"first record is the worksheet", "worksheets_only.kav", false, nullptr, 0, true, true},
    {"edit of length 40 is skipped", "edit_of_length_40.kav", true, "Car", 2, true, true},
    {"loan record shorter than 162 bytes", "loan_record_short.kav", true, nullptr, 0, true, true},
    {"description length past the payload", "description_past_payload.kav", true, "Boat", 0, true,
     true},
    {"description longer than 40", "description_too_long.kav", true,
     "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", 0, true, true},
    {"worksheet years no loan period holds", "worksheet_years_overflow.kav", true, "Car", 0, true,
     true},
    {"unexpected record ends the load", "unexpected_record.kav", true, "Car", 0, false, false},
    // So no record can be added that this version's readers step over: the disclosure's prepaid
    // charges are not stored.
    {"a record after the worksheets is told as damage", "record_after_the_worksheets.kav", true,
     "Car", 0, true, true},
};

TEST(LoanFileReaders, FollowTheReadingRules) {
  for (const auto& c : kReadCases) {
    DocumentSet set;
    const FileOutcome outcome = LoadDocuments(fixturePath(c.fixture).c_str(), set.documents());
    EXPECT_EQ(outcome.problem, c.damaged ? FileProblem::kIncomplete : FileProblem::kNone) << c.name;
    EXPECT_STREQ(set.loan.description, c.description ? c.description : "") << c.name;
    EXPECT_EQ(set.loan.amount, c.description ? 10000.0 : 0.0) << c.name;
    EXPECT_EQ(set.loan.edits.count, c.edits) << c.name;
    EXPECT_EQ(set.affordability.record().husbandIncome, c.affordabilityLoaded ? 3000.0 : 0.0)
        << c.name;
    EXPECT_EQ(set.vulnerability.record().cash, c.vulnerabilityLoaded ? 1000.0 : 0.0) << c.name;
    EXPECT_EQ(set.affordability.record().years, 30) << c.name;
    EXPECT_FALSE(set.loan.changed) << c.name;
    EXPECT_FALSE(set.affordability.changed()) << c.name;
    EXPECT_FALSE(set.vulnerability.changed()) << c.name;
  }
}

// Stored texts are UTF-8; the original program's code page 437 texts are converted, and a text
// is cut to its 40 bytes only on a whole character.
TEST(LoanFileReaders, TextsAreReadAsUtf8OrCodePage437) {
  const std::string twentyU = [] {
    std::string s;
    for (int i = 0; i < 20; ++i)
      s += "\xC3\xBC";
    return s;
  }();
  struct TextCase {
    const char* name;
    const char* fixture;
    bool damaged;
    std::string description, firstDebt, secondDebt;
  };
  const TextCase kTextCases[] = {
      {"code page 437", "texts_cp437.kav", false,
       "Gr\xC3\xBC\xC3\x9F"
       "e an M\xC3\xBCller",
       "Kreditkarte f\xC3\xBCr Auto", twentyU},
      {"UTF-8 kept as it is", "texts_utf8.kav", false,
       "Gr\xC3\xBC\xC3\x9F"
       "e an M\xC3\xBCller",
       "Kreditkarte f\xC3\xBCr Auto", twentyU},
      {"41 bytes cut before the character that passes 40", "texts_utf8_past_40.kav", true,
       std::string(39, 'a'), "Car contract", "Credit card"},
      {"control characters are text", "texts_controls.kav", false,
       "a\x1b]0;owned\x07"
       "b\xC2\x9B",
       "\x1b[2Jcard\r\n", ""},
  };
  for (const TextCase& c : kTextCases) {
    DocumentSet set;
    const FileOutcome outcome = LoadDocuments(fixturePath(c.fixture).c_str(), set.documents());
    EXPECT_EQ(outcome.problem, c.damaged ? FileProblem::kIncomplete : FileProblem::kNone) << c.name;
    EXPECT_EQ(set.loan.description, c.description) << c.name;
    EXPECT_EQ(set.affordability.GetDebtText(0), c.firstDebt) << c.name;
    EXPECT_EQ(set.affordability.GetDebtText(1), c.secondDebt) << c.name;
  }
}

TEST(LoanFileWriters, ConvertedTextsAreWrittenAsUtf8) {
  DocumentSet set;
  ASSERT_TRUE(LoadDocuments(fixturePath("texts_cp437.kav").c_str(), set.documents()).ok());
  const std::string bytes = written(set);
  const std::string description =
      "Gr\xC3\xBC\xC3\x9F"
      "e an M\xC3\xBCller";
  const char length[] = {static_cast<char>(description.size()), 0};
  EXPECT_EQ(bytes.substr(173, 2), std::string(length, 2)) << "the length counts UTF-8 bytes";
  EXPECT_EQ(bytes.substr(175, description.size()), description);
  const std::size_t debts = 175 + description.size() + 3 + 58;  // the "1" record's debt texts
  EXPECT_EQ(bytes.substr(debts, 41), std::string("Kreditkarte f\xC3\xBCr Auto").append(20, '\0'));
}

TEST(LoanFileReaders, ValuesNoLoanHoldsTakeTheirDefaults) {
  DocumentSet set;
  const Loan reset;
  const FileOutcome outcome =
      LoadDocuments(fixturePath("loan_bad_values.kav").c_str(), set.documents());
  EXPECT_EQ(outcome.problem, FileProblem::kIncomplete);
  const Loan& loan = set.loan;
  EXPECT_EQ(loan.compounding, kCompoundMonthly);
  EXPECT_EQ(loan.paymentFrequency, kPayMonthly);
  EXPECT_EQ(loan.amortization, kNormalRule);
  EXPECT_EQ(loan.rounding, kRoundNone);
  EXPECT_EQ(loan.oddDaysInterest, kOddDaysInPayment);
  EXPECT_EQ(loan.daysPerYear, 365);
  EXPECT_EQ(loan.loanDate, reset.loanDate) << "month 13";
  EXPECT_EQ(loan.firstPaymentDate, reset.firstPaymentDate) << "February 30";
  EXPECT_EQ(loan.amount, 0.0) << "not a number";
  EXPECT_EQ(loan.annualRate, 0.0) << "infinite";
  EXPECT_TRUE(std::isfinite(loan.payment));
  EXPECT_EQ(set.affordability.record().husbandIncome, 3000.0) << "the rest still loads";
}

TEST(LoanFileReaders, TruncatedFilesAreReportedAndKeepWhatCameBefore) {
  const std::string whole = readFixture("loan_car.kav");
  struct CutCase {
    const char* name;
    std::size_t keep;
    int edits;
    bool affordabilityLoaded;
  };
  const CutCase cases[] = {
      {"inside the first header", 2, 0, false},
      {"inside the loan record", 100, 0, false},
      {"inside the second edit", 230, 1, false},
      {"after the header of the worksheet", 253, 2, false},
      {"inside the worksheet", 700, 2, false},
      {"inside the last record", 850, 2, true},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    const std::string name = folder.file("cut.kav");
    writeBytes(name, whole.substr(0, c.keep));
    DocumentSet set;
    EXPECT_EQ(LoadDocuments(name.c_str(), set.documents()).problem, FileProblem::kIncomplete)
        << c.name;
    EXPECT_EQ(set.loan.edits.count, c.edits) << c.name;
    EXPECT_EQ(set.affordability.record().husbandIncome, c.affordabilityLoaded ? 3000.0 : 0.0)
        << c.name;
    EXPECT_EQ(set.vulnerability.record().cash, 0.0) << c.name;
  }
}

// An empty file holds no documents: reported, while all three stay reset and clean.
TEST(LoanFileReaders, EmptyFileLeavesEverythingResetAndClean) {
  ScratchFolder folder;
  const std::string name = folder.file("empty.kav");
  writeBytes(name, "");
  DocumentSet set;
  fillCarDocuments(set);
  EXPECT_EQ(LoadDocuments(name.c_str(), set.documents()).problem, FileProblem::kIncomplete);
  EXPECT_EQ(set.loan.amount, 0.0);
  EXPECT_EQ(set.loan.edits.count, 0);
  EXPECT_EQ(set.affordability.record().husbandIncome, 0.0);
  EXPECT_EQ(set.vulnerability.record().cash, 0.0);
  EXPECT_EQ(set.vulnerability.record().test3Sign, '-');
  EXPECT_FALSE(set.loan.changed);
}

// Records of the fixture: "H" 0-10, "C" 10-178, two "U" 178-250, "1" 250-804, "2" 804-896. A
// file cut at a record boundary, or missing a record, is as damaged as one cut inside a record.
struct PiecesCase {
  const char* name;
  std::vector<std::pair<std::size_t, std::size_t>> pieces;  // byte ranges of the fixture, in order
  bool loanLoaded;
  int edits;
  bool affordabilityLoaded;
  bool vulnerabilityLoaded;
};

const PiecesCase kPiecesCases[] = {
    {"cut after the header", {{0, 10}}, false, 0, false, false},
    {"cut after the loan", {{0, 178}}, true, 0, false, false},
    {"cut after the edits", {{0, 250}}, true, 2, false, false},
    {"cut after the affordability worksheet", {{0, 804}}, true, 2, true, false},
    {"header without its loan", {{0, 10}, {250, 896}}, false, 0, true, true},
    {"no affordability worksheet", {{0, 250}, {804, 896}}, true, 2, false, true},
};

TEST(LoanFileReaders, FilesEndingBeforeARecordOrMissingOneAreReported) {
  const std::string whole = readFixture("loan_car.kav");
  ASSERT_EQ(whole.size(), 896u);
  for (const auto& c : kPiecesCases) {
    ScratchFolder folder;
    const std::string name = folder.file("pieces.kav");
    std::string bytes;
    for (const auto& [from, to] : c.pieces)
      bytes += whole.substr(from, to - from);
    writeBytes(name, bytes);
    DocumentSet set;
    EXPECT_EQ(LoadDocuments(name.c_str(), set.documents()).problem, FileProblem::kIncomplete)
        << c.name;
    EXPECT_STREQ(set.loan.description, c.loanLoaded ? "Car" : "") << c.name;
    EXPECT_EQ(set.loan.edits.count, c.edits) << c.name;
    EXPECT_EQ(set.affordability.record().husbandIncome, c.affordabilityLoaded ? 3000.0 : 0.0)
        << c.name;
    EXPECT_EQ(set.vulnerability.record().cash, c.vulnerabilityLoaded ? 1000.0 : 0.0) << c.name;
    EXPECT_FALSE(set.loan.changed) << c.name;
  }
}

// More edits than any loan has payments (100 years, weekly) end the reading there: a large file
// of edits must not fill memory.
TEST(LoanFileReaders, MoreEditsThanPaymentsEndTheLoad) {
  const std::string whole = readFixture("loan_car.kav");
  struct ManyCase {
    const char* name;
    int stored;
    bool damaged;
    int edits;
  };
  const ManyCase cases[] = {
      {"as many as payments can be", 5300, false, 5300},
      {"one more", 5301, true, 5300},
  };
  for (const auto& c : cases) {
    std::string bytes = whole.substr(0, 178);
    for (int i = 0; i < c.stored; ++i)
      bytes += whole.substr(178, 36);
    bytes += whole.substr(250);
    ScratchFolder folder;
    const std::string name = folder.file("many.kav");
    writeBytes(name, bytes);
    DocumentSet set;
    EXPECT_EQ(LoadDocuments(name.c_str(), set.documents()).problem,
              c.damaged ? FileProblem::kIncomplete : FileProblem::kNone)
        << c.name;
    EXPECT_EQ(set.loan.edits.count, c.edits) << c.name;
  }
}

// The longest weekly loan the calculator page takes, every payment edited: each edit comes back.
TEST(LoanFileReaders, EveryEditOfTheLongestWeeklyLoanIsLoaded) {
  DocumentSet set;
  fillCarDocuments(set);
  set.loan.edits.clear();
  set.loan.paymentFrequency = kPayWeekly;
  set.loan.years = 99;
  set.loan.months = 11;
  derive(set.loan);
  const auto payments = static_cast<std::int32_t>(set.loan.paymentCount);
  ASSERT_GT(payments, 5200);
  for (std::int32_t n = 1; n <= payments; ++n)
    addEdit(set.loan, 0.0, 888.5, 1777.0, kEditPaymentX2, n);
  ScratchFolder folder;
  const std::string name = folder.file("weekly.kav");
  ASSERT_TRUE(SaveDocuments(name.c_str(), set.documents(), "Kavro").ok());
  DocumentSet loaded;
  EXPECT_EQ(LoadDocuments(name.c_str(), loaded.documents()).problem, FileProblem::kNone);
  ASSERT_EQ(loaded.loan.edits.count, payments);
  EXPECT_EQ(loaded.loan.edits.last->paymentNumber, payments);
}

// A finance period the calculator page would refuse takes the reset loan's and is reported:
// -1 years once gave a negative payment count, 7,999 years a schedule of millions of lines.
TEST(LoanFileReaders, FinancePeriodOutsideThePagesRangeIsReported) {
  const std::string whole = readFixture("loan_car.kav");
  constexpr std::size_t kYearsAt = 10 + 139;  // the "C" record starts at byte 10
  struct PeriodCase {
    const char* name;
    std::int16_t years, months;
    bool damaged;
    int yearsLoaded, monthsLoaded;
  };
  const Loan reset;
  const PeriodCase cases[] = {
      {"longest the page takes", 99, 11, false, 99, 11},
      {"months only", 0, 6, false, 0, 6},
      {"negative years", -1, 0, true, reset.years, 0},
      {"7,999 years", 7999, 0, true, reset.years, 0},
      {"100 years", 100, 0, true, reset.years, 0},
      {"12 months", 1, 12, true, 1, reset.months},
      {"negative months", 1, -1, true, 1, reset.months},
  };
  for (const auto& c : cases) {
    std::string bytes = whole;
    for (int i = 0; i < 2; ++i) {
      bytes[kYearsAt + i] =
          static_cast<char>((static_cast<std::uint16_t>(c.years) >> (8 * i)) & 0xFF);
      bytes[kYearsAt + 2 + i] =
          static_cast<char>((static_cast<std::uint16_t>(c.months) >> (8 * i)) & 0xFF);
    }
    ScratchFolder folder;
    const std::string name = folder.file("period.kav");
    writeBytes(name, bytes);
    DocumentSet set;
    EXPECT_EQ(LoadDocuments(name.c_str(), set.documents()).problem,
              c.damaged ? FileProblem::kIncomplete : FileProblem::kNone)
        << c.name;
    EXPECT_EQ(set.loan.years, c.yearsLoaded) << c.name;
    EXPECT_EQ(set.loan.months, c.monthsLoaded) << c.name;
    EXPECT_GE(set.loan.paymentCount, 0.0) << c.name;
    EXPECT_LE(set.loan.paymentCount, 52.0 * 100) << c.name;
  }
}

TEST(LoanFileReaders, MissingFileIsAnOpenError) {
  DocumentSet set;
  const FileOutcome outcome = LoadDocuments("/nonexistent/loan.kav", set.documents());
  EXPECT_EQ(outcome.problem, FileProblem::kOpenFailed);
  EXPECT_EQ(outcome.rc, ERROR_PATH_NOT_FOUND);
}

TEST(LoanFileReaders, DoNothingOnAClosedFile) {
  DocumentSet set;
  set.loan.setAmount(5.0);
  DataFile file("/nonexistent/never");
  EXPECT_FALSE(ReadLoanRecords(file, set.loan).repaired);
  EXPECT_EQ(set.loan.amount, 5.0);
}

TEST(FileProblemText, NamesTheFile) {
  EXPECT_EQ(FileProblemText(FileProblem::kOpenFailed, "/loans/car", "Open error %s", "x"),
            "Open error /loans/car");
  EXPECT_EQ(FileProblemText(FileProblem::kIncomplete, "/loans/car", "Open error %s",
                            "Work may be incomplete due to error!"),
            "Work may be incomplete due to error!\n/loans/car");
  EXPECT_EQ(FileProblemText(FileProblem::kOpenFailed, "%s%n", "Open error %s", ""),
            "Open error %s%n")
      << "the name is text, never a format";
  EXPECT_EQ(FileProblemText(FileProblem::kNone, "/loans/car", "Open error %s", "x"), "");
  EXPECT_EQ(
      FileProblemText(FileProblem::kOpenFailed, std::string(600, 'n').c_str(), "%s", "").size(),
      511u);
}

}  // namespace
