/*
 * Checks both directions against known pairs, then texts the decoder must refuse.
 */
#include "platform/encoding/base64.h"

#include <gtest/gtest.h>

namespace encoding {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {std::string("\0\xFF", 2), "AP8="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, RefusesMalformedText) {
  // In order: bad length, padding before the last group, padding in the second place, bad length
  // again, a symbol after padding, padding alone, and a line break in a text of valid length.
  for (const char* text : {"Zg=", "Zg==Zg==", "Z===", "Zm9v!", "Zm=v", "====", "Zm9\n"}) {
    EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace encoding
