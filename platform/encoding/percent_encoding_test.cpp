/*
 * Checks that decoding undoes encoding, and how the decoder treats escapes that are incomplete or
 * not hexadecimal.
 */
#include "platform/encoding/percent_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace encoding {
namespace {

TEST(PercentEncodingTest, DecodingReadsWhatEncodingWroteAndKeepsMalformedEscapes) {
  // The explicit length of 11 keeps the NUL and the '%' after it; ç takes two bytes.
  const std::string raw = std::string("a b/ç?&=\0%", 11);
  EXPECT_EQ(PercentDecode(PercentEncode(raw)), raw);
  const struct {
    const char* encoded;
    const char* decoded;
  } cases[] = {
      {"p%201", "p 1"}, {"%2f%2F", "//"}, {"a+b", "a+b"}, {"100%", "100%"}, {"%4", "%4"}, {"%zz%41", "%zzA"},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentDecode(c.encoded), c.decoded) << c.encoded;
}

}  // namespace
}  // namespace encoding
