// Arbitrary bytes as a loan file, through the three readers in a row as loading runs them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/loan.h"
#include "storage/document_file.h"
#include "worksheets/affordability_worksheet.h"
#include "worksheets/vulnerability_worksheet.h"

namespace {

// One file per fuzzing process, rewritten for every input and removed at exit.
class InputFile {
 public:
  InputFile()
      : name_((std::filesystem::temp_directory_path() /
               ("kavro-fuzz-" + std::to_string(std::random_device()())))
                  .string()) {}
  ~InputFile() {
    std::error_code ignored;
    std::filesystem::remove(name_, ignored);
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

const std::string& inputFile() {
  static const InputFile file;
  return file.name();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(inputFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Loan loan;
  AffordabilityWorksheet affordability;
  VulnerabilityWorksheet vulnerability;
  LoadDocuments(inputFile().c_str(), {loan, affordability, vulnerability});
  return 0;
}
