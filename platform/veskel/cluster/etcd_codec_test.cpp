#include "platform/veskel/cluster/etcd_codec.h"

#include <gtest/gtest.h>

namespace veskel::cluster {
namespace {

TEST(EtcdCodecTest, Base64RoundTripsEveryLengthAndByte) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    const auto decoded = Base64Decode(Base64Encode(bytes));
    ASSERT_TRUE(decoded.has_value()) << i;
    EXPECT_EQ(*decoded, bytes);
    bytes.push_back(char(i * 37));
  }
  EXPECT_EQ(Base64Encode("soccer/"), "c29jY2VyLw==");
}

TEST(EtcdCodecTest, Base64RefusesMalformedText) {
  for (const char* bad : {"abc", "ab=c", "a===", "ab==cd==", "ab$d", "====", "\xff\xff\xff\xff"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}

TEST(EtcdCodecTest, PrefixRangeEndCoversExactlyThePrefix) {
  EXPECT_EQ(PrefixRangeEnd("soccer/servers/"), "soccer/servers0");
  EXPECT_EQ(PrefixRangeEnd(std::string("a\xff", 2)), "b");
  EXPECT_EQ(PrefixRangeEnd(""), std::string(1, '\0'));
}

TEST(EtcdCodecTest, ServerRecordRoundTripsUnderItsKey) {
  const Server server{"pod-7.eu", "game", R"({"stack":"blue"})", "pod-7", true};
  EXPECT_EQ(ServerKey("soccer/", server), "soccer/servers/game/pod-7.eu");
  EXPECT_EQ(ParseServerRecord(ServerRecordJson(server)), server);
  // Members that leave out optional fields are read with their defaults.
  EXPECT_EQ(ParseServerRecord(R"({"id":"m1","type":"metagame"})"), (Server{"m1", "metagame", "{}", "", false}));
}

TEST(EtcdCodecTest, ServerRecordRefusesWhatNoMemberWrites) {
  for (const char* bad : {
           "",
           "[]",
           "not json",
           R"({"type":"game"})",
           R"({"id":"a","type":7})",
           R"({"id":"a/b","type":"game"})",  // would escape its key
           R"({"id":"a","type":"game.x"})",
           R"({"id":"a","type":"game","frontend":"yes"})",
           R"({"id":"","type":"game"})",
           R"({"id":"a","type":"game","metadata":{}})",
       }) {
    EXPECT_FALSE(ParseServerRecord(bad).has_value()) << bad;
  }
  EXPECT_FALSE(ParseServerRecord(std::string(70000, ' ') + "{}").has_value());
}

}  // namespace
}  // namespace veskel::cluster
