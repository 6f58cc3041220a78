// What a clerk is told when a program cannot make or open their work file.
#include "programs/agency/agency_invoice.h"
#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class WorkFileErrorTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.settings.user_code = "NEW"; }

  // The window breaks its lines where it likes.
  std::string error_window() const {
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      const std::string line = clerk.row(row);
      const std::size_t first = line.find("║ ");
      const std::size_t last = line.rfind("║");
      if (first < last) text += concat(trim(line.substr(first + 3, last - first - 3)), " ");
    }
    return text;
  }

  void expect_error_99(std::string_view reason) {
    clerk.start<AgencyInvoice>().press(ENTER);  // past the line of how far it came
    EXPECT_THAT(clerk.screen_text(), HasSubstr("Error 99"));
    EXPECT_THAT(error_window(), HasSubstr(reason));
    clerk.press(ESC);
    EXPECT_EQ(clerk.exit_status(), EXIT_FAILURE);
  }
};

TEST_F(WorkFileErrorTest, AWorkFileThatCannotBeOpenedOrCreatedIsError99WithItsReason) {
  const std::filesystem::path index = installation.path() / "APINVNEW.IDX";
  std::filesystem::create_directory(index);
  expect_error_99("Your work file APINVNEW cannot be opened. The file APINVNEW is missing.");

  std::filesystem::remove(index);
  clerk.records.fail("APINVNEW", OP_CREATE, STATUS_FAILED);
  expect_error_99("Your work file APINVNEW cannot be created. The disk is full.");
}

}  // namespace
}  // namespace zemlo
