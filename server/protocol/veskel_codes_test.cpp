/*
 * Checks the exact, case-sensitive comparison of the result codes and the looser test on digits
 * that sorts a configuration file's answer into new content, unchanged or failed.
 */
#include "server/protocol/veskel_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace protocol {
namespace {

// Both names hold one text, so a comparison with either cannot tell the two outcomes apart.
TEST(VeskelCodes, OkAndCreatedAreTheSameCode) {
  EXPECT_EQ(VeskelCodes::OK, VeskelCodes::Created);
  EXPECT_EQ(std::string("ZET-200"), VeskelCodes::Created);
}

TEST(VeskelCodes, ComparisonIsCaseSensitive) {
  EXPECT_NE(std::string("zet-429"), VeskelCodes::TooManyRequests);
  EXPECT_EQ(std::string("ZET-429"), VeskelCodes::TooManyRequests);
}

TEST(VeskelCodes, CodesDeclaredAfterMaintenanceKeepTheirOwnNumbers) {
  EXPECT_EQ(VeskelCodes::AlreadyClaimed, "ZET-427");
  EXPECT_EQ(VeskelCodes::Conflict, "ZET-409");
  EXPECT_EQ(VeskelCodes::UnprocessableEntity, "ZET-422");
}

TEST(ClassifyConfigFileCode, LooksAtTheDigitsWhateverThePrefix) {
  struct Case {
    const char* code;
    ConfigFileAnswer answer;
  };
  // The bare "200" and the foreign prefix pass because the test is a substring search; an empty
  // code contains neither number and so counts as failed.
  const Case cases[] = {
      {"ZET-200", ConfigFileAnswer::kNewContent},
      {"200", ConfigFileAnswer::kNewContent},
      {"ZET-304", ConfigFileAnswer::kUnchanged},
      {"HTTP-304", ConfigFileAnswer::kUnchanged},
      {"ZET-404", ConfigFileAnswer::kFailed},
      {"ZET-500", ConfigFileAnswer::kFailed},
      {"", ConfigFileAnswer::kFailed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyConfigFileCode(c.code), c.answer) << c.code;
  }
}

}  // namespace
}  // namespace protocol
