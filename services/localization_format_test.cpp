// Formatting of localized texts and their case rules.

#include "services/localization_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

// One row: the text, the arguments that fill it, and the exact UTF-8 result expected.
struct FormatCase {
  const char* format;
  LocalizationArguments arguments;
  const char* expected;
};

// Braces pair up from the outside: "{{{0}}}" with 7 reads as an escaped "{", the placeholder and
// an escaped "}", giving "{7}". Alignment applies after the number format, so "{0,-3:D2}|" turns 4
// into "04" and then pads it on the right to "04 |". A width is a minimum, so "long" in width 2 is
// not cut, and a number format on a text argument leaves the text as it is.
TEST(LocalizationFormatTest, FillsPlaceholdersWithAlignmentFormatAndEscapes) {
  // clang-format off
  const std::vector<FormatCase> cases{
      {"Hello {0}!", {"Ana"}, "Hello Ana!"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"no placeholders", {}, "no placeholders"},
      {"{{word}}", {}, "{word}"},
      {"{{{0}}}", {7}, "{7}"},
      {"[{0,5}]", {"ab"}, "[   ab]"},
      {"[{0,-5}]", {"ab"}, "[ab   ]"},
      {"[{0 , 4}]", {1}, "[   1]"},
      {"[{0,3}]", {"çãé"}, "[çãé]"},
      {"[{0,2}]", {"long"}, "[long]"},
      {"{0:N0} coins", {1234567}, "1,234,567 coins"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:F1}", {2.26}, "2.3"},
      {"{0:F}", {3}, "3.00"},
      {"{0:D3}", {7}, "007"},
      {"{0:D3}", {-7}, "-007"},
      {"{0:X}", {255}, "FF"},
      {"{0:x4}", {255}, "00ff"},
      {"{0:P0}", {0.25}, "25 %"},
      {"{0:00}:{1:00}", {5, 30}, "05:30"},
      {"{0:#,##0.0}", {12345.67}, "12,345.7"},
      {"{0:0.##}", {2.5}, "2.5"},
      {"{0}", {1.5}, "1.5"},
      {"{0}", {0.1f}, "0.1"},
      {"{0:N0}", {"text"}, "text"},
      {"{0,-3:D2}|", {4}, "04 |"},
  };
  // clang-format on
  for (const FormatCase& c : cases) {
    // Streaming the format names the failing row, and EXPECT lets the remaining rows run.
    EXPECT_EQ(FormatLocalizedText(c.format, c.arguments), c.expected) << c.format;
  }
}

// The refusals sit close to accepted forms. A space before the index is refused although one after
// it is allowed, and D takes 7 but not 1.5. An index must have an argument behind it, so "{1}"
// fails with one argument, and 99999999999 does not fit a 32-bit integer.
TEST(LocalizationFormatTest, RefusesMalformedTextsAndMissingArguments) {
  const std::vector<std::pair<const char*, LocalizationArguments>> cases{
      {"{0}", {}},    {"Broken {", {}}, {"Broken }", {"a"}}, {"{a}", {"a"}}, {"{0,}", {"a"}}, {"{0:D}", {1.5}},
      {"{0:Q}", {1}}, {"{ 0}", {"a"}},  {"{0,1001}", {"a"}}, {"{1}", {"a"}}, {"{0:{}", {1}},  {"{99999999999}", {"a"}},
  };
  for (const auto& [format, arguments] : cases) {
    EXPECT_THROW(FormatLocalizedText(format, arguments), LocalizationFormatError) << format;
  }
}

// FirstUpperCase and CamelCase also lower the remaining letters, which is why the input starts
// with its capitals inverted.
TEST(LocalizationFormatTest, CaseRulesFollowTheCulture) {
  EXPECT_EQ(ApplyCaseRule("hELLO wORLD", LocalizationPreprocess::FirstUpperCase, "en"), "Hello world");
  EXPECT_EQ(ApplyCaseRule("hELLO wORLD", LocalizationPreprocess::CamelCase, "en"), "Hello World");
  EXPECT_EQ(ApplyCaseRule("hELLO wORLD", LocalizationPreprocess::AllUpperCase, "en"), "HELLO WORLD");
  EXPECT_EQ(ApplyCaseRule("hELLO wORLD", LocalizationPreprocess::AllLowerCase, "en"), "hello world");
  EXPECT_EQ(ApplyCaseRule("hELLO wORLD", LocalizationPreprocess::None, "en"), "hELLO wORLD");
  // Turkish maps "i" to the dotted capital "İ", where English gives "I", so this row fails if the
  // culture is not passed on to the mapping.
  EXPECT_EQ(ApplyCaseRule("istanbul", LocalizationPreprocess::AllUpperCase, "tr"), "İSTANBUL");
  // "É" takes two bytes in UTF-8, so the first letter has to be handled as a character and not as
  // a byte.
  EXPECT_EQ(ApplyCaseRule("ÉCOLE", LocalizationPreprocess::FirstUpperCase, "fr"), "École");
  for (const LocalizationPreprocess rule :
       {LocalizationPreprocess::None, LocalizationPreprocess::AllUpperCase, LocalizationPreprocess::AllLowerCase,
        LocalizationPreprocess::FirstUpperCase, LocalizationPreprocess::CamelCase}) {
    EXPECT_EQ(ApplyCaseRule("", rule, "en"), "");
  }
  // The rules run from 0 to 4, so 9 is a value that no rule covers.
  EXPECT_THROW(ApplyCaseRule("a", static_cast<LocalizationPreprocess>(9), "en"), std::out_of_range);
}

}  // namespace
}  // namespace services
