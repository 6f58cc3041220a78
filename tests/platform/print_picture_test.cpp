/*
 * Checks how print_picture fills a picture with numbers and texts in order, copying the other
 * characters as they are, and throws when values and fields do not pair up.
 */
#include "platform/print_picture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/text.h"

namespace zemlo {
namespace {

TEST(PrintPicture, LaysOutNumbers) {
  // Halves round away from zero, -0.004 loses its sign, and a number too wide for its field is
  // printed in full, not cut.
  const std::vector<std::tuple<std::string, double, std::string>> cases{
      {"#######.##", 12, "     12.00"},
      {"#######.##", -0.5, "     -0.50"},
      {"#######.##", -0.004, "      0.00"},
      {"#.##", 1.005, "1.01"},
      {"#.##", 0.125, "0.13"},
      {"##.##", -9.995, "-10.00"},
      {"#", 2.5, "3"},
      {"###.##", 1234567.891, "1234567.89"},
      {"$$###,###.## Quote.", 999.999, "   $1,000.00 Quote."},
      {", $$###,###.## open,", -123.4, ",     -$123.40 open,"},
      {"$$#######,.##", 1234567.5, "$1,234,567.50"},
      {"Line ##, page 1.", 7, "Line  7, page 1."},
  };
  for (const auto& [picture, number, line] : cases) {
    EXPECT_EQ(print_picture(picture, {number}), line) << picture;
  }
}

TEST(PrintPicture, PadsAndCutsTextsOfEveryKind) {
  Text<4> client = "ACME";
  // A text field is as wide as its backslashes and the blanks between them, so the first takes
  // five characters. The lone dollar sign and lone backslash are printed as they stand.
  EXPECT_EQ(print_picture(R"(PO \   \ \\-\\ Job \  \-\  \ $ \ ##)",
                          {std::string("1234567"), "1", Text<2>("31"), client.window(), "", 0}),
            R"(PO 12345 1 -31 Job ACME-     $ \  0)");
}

TEST(PrintPicture, RefusesValuesThatDoNotSuitThePicture) {
  EXPECT_THROW(print_picture("## ##", {1}), RunTimeError);
  EXPECT_THROW(print_picture("##", {1, 2}), RunTimeError);
  EXPECT_THROW(print_picture("##", {"12"}), RunTimeError);
}

}  // namespace
}  // namespace zemlo
