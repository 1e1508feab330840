// A match server's address as its cluster record announces it, and as the backend reads it back.

#include "server/match_address.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(MatchAddressTest, TheMetadataCarriesTheAddressAndReadsBack) {
  const MatchAddress address{"127.0.0.1", 3001};
  EXPECT_EQ(MatchAddressMetadata(address), R"({"ip":"127.0.0.1","port":3001})");
  EXPECT_EQ(MatchAddressOf(MatchAddressMetadata(address)), address);
  EXPECT_EQ(MatchAddressOf(R"({"stack":"blue","ip":"pod-7.eu","port":3000})"), (MatchAddress{"pod-7.eu", 3000}));
  EXPECT_EQ((MatchAddress{"::1", 3000}).ToString(), "[::1]:3000");
  EXPECT_EQ(address.ToString(), "127.0.0.1:3001");
  // Nothing to announce: the record's metadata stays empty.
  EXPECT_EQ(MatchAddressMetadata(std::nullopt), "{}");
  EXPECT_EQ(MatchAddressMetadata(MatchAddress{"", 3000}), "{}");
  EXPECT_EQ(MatchAddressMetadata(MatchAddress{"127.0.0.1", 0}), "{}");
}

TEST(MatchAddressTest, AMetadataWithoutAUsableAddressAnnouncesNone) {
  for (const char* metadata :
       {"{}", "", "not json", "[]", R"({"ip":"127.0.0.1"})", R"({"port":3000})", R"({"ip":7,"port":3000})",
        R"({"ip":"127.0.0.1","port":"3000"})", R"({"ip":"127.0.0.1","port":0})", R"({"ip":"127.0.0.1","port":65536})",
        R"({"ip":"","port":3000})", R"({"ip":"host/../x","port":3000})", R"({"ip":"a b","port":3000})",
        R"({"ip":"127.0.0.1","port":3000.5})"}) {
    EXPECT_EQ(MatchAddressOf(metadata), std::nullopt) << metadata;
  }
}

}  // namespace
}  // namespace server
