/*
 * Pins down the text formats exchanged with etcd: base64, key ranges, server records, JSON answers
 * and the watch stream. Values written by one function are read back by its counterpart, then the
 * readers are fed malformed input. Expected strings are also spelled out literally, because a
 * round trip alone would still pass if writer and reader changed the format together.
 */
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
    // 37 is odd, so i * 37 modulo 256 takes all 256 byte values before it repeats. The longest
    // string checked has 299 bytes, and the lengths cover remainders 0, 1 and 2 modulo 3, which
    // are the three padding forms.
    bytes.push_back(char(i * 37));
  }
  // Seven bytes make two full groups and one spare byte: 8 characters, then 4 that end in two
  // pads.
  EXPECT_EQ(Base64Encode("soccer/"), "c29jY2VyLw==");
}

TEST(EtcdCodecTest, Base64RefusesMalformedText) {
  // In order: a length that is no multiple of four, data after a pad, three pads, pads before the
  // end, a character outside the alphabet, pads alone, and bytes above 127, which are negative
  // where char is signed.
  for (const char* bad : {"abc", "ab=c", "a===", "ab==cd==", "ab$d", "====", "\xff\xff\xff\xff"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}

TEST(EtcdCodecTest, PrefixRangeEndCoversExactlyThePrefix) {
  // The end is exclusive and comes from raising the last byte by one: '/' is 0x2F and '0' is 0x30,
  // so all keys that start with the prefix sort below it.
  EXPECT_EQ(PrefixRangeEnd("soccer/servers/"), "soccer/servers0");
  // 0xFF cannot be raised, so it is dropped and the byte before it is raised instead.
  EXPECT_EQ(PrefixRangeEnd(std::string("a\xff", 2)), "b");
  // With no byte to raise, the end is a single zero byte, which etcd reads as "no upper bound".
  EXPECT_EQ(PrefixRangeEnd(""), std::string(1, '\0'));
}

TEST(EtcdCodecTest, ServerRecordRoundTripsUnderItsKey) {
  const Server server{"pod-7.eu", "game", R"({"stack":"blue"})", "pod-7", true};
  EXPECT_EQ(ServerKey("soccer/", server), "soccer/servers/game/pod-7.eu");
  EXPECT_EQ(ParseServerRecord(ServerRecordJson(server)), server);
  // Members that leave out optional fields are read with their defaults.
  EXPECT_EQ(ParseServerRecord(R"({"id":"m1","type":"metagame"})"), (Server{"m1", "metagame", "{}", "", false}));

  // A member reached over gRPC adds its endpoint; one over NATS has none.
  std::string endpoint = "stale";
  EXPECT_EQ(ParseServerRecord(ServerRecordJson(server), &endpoint), server);
  // The record names no endpoint, so the parser has to clear the old text; a caller reusing one
  // string would otherwise credit this server with another's endpoint.
  EXPECT_EQ(endpoint, "");
  for (const char* good : {"pod-7.eu:3434", "127.0.0.1:1", "[::1]:65535"}) {
    const std::string json = ServerRecordJson(server, good);
    EXPECT_NE(json.find(std::string(R"(,"grpc":")") + good + "\"}"), std::string::npos) << json;
    EXPECT_EQ(ParseServerRecord(json, &endpoint), server) << good;
    EXPECT_EQ(endpoint, good);
  }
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
           R"({"id":"a","type":"game","grpc":3434})",
           // Nothing but "<host>:<port>": no other kind of gRPC target, no port out of range.
           R"({"id":"a","type":"game","grpc":"unix:/tmp/s"})",
           R"({"id":"a","type":"game","grpc":"dns:///h:1"})",
           R"({"id":"a","type":"game","grpc":"h"})",
           R"({"id":"a","type":"game","grpc":"h:0"})",
           R"({"id":"a","type":"game","grpc":"h:65536"})",
           R"({"id":"a","type":"game","grpc":"h:01"})",
           R"({"id":"a","type":"game","grpc":":1"})",
           R"({"id":"a","type":"game","grpc":"[x]:1"})",
       }) {
    EXPECT_FALSE(ParseServerRecord(bad).has_value()) << bad;
  }
  EXPECT_FALSE(ParseServerRecord(std::string(70000, ' ') + "{}").has_value());
}

TEST(EtcdCodecTest, AnswersGiveTheirValuesAndRefuseWhatEtcdReportsOrNoObject) {
  std::string error;
  EXPECT_EQ(ReadLeaseGrant(R"({"ID":"7587","TTL":"30"})", &error), 7587);
  EXPECT_EQ(ReadKeepAlive(R"({"result":{"ID":"7587","TTL":"29"}})", &error), 29);
  EXPECT_EQ(ReadKeepAlive(R"({"header":{}})", &error), 0);  // etcd no longer knows the lease
  EXPECT_TRUE(ReadAcknowledgement(R"({"header":{"revision":"9"}})", &error));
  std::vector<EtcdKeyValue> pairs;
  int64_t revision = 0;
  // The pair whose value is no base64 is left out.
  ASSERT_TRUE(ReadRange(R"({"header":{"revision":"12"},"kvs":[{"key":"YS8x","value":"e30=","mod_revision":"11"},
      {"key":"YS8y","value":"%%"}]})",
                        &pairs, &revision, &error));
  EXPECT_EQ(revision, 12);
  ASSERT_EQ(pairs.size(), 1u);
  // "YS8x" is base64 for "a/1" and "e30=" for "{}"; the reader hands out decoded text.
  EXPECT_EQ(pairs[0].key, "a/1");
  EXPECT_EQ(pairs[0].value, "{}");
  EXPECT_EQ(pairs[0].modRevision, 11);

  struct Case {
    const char* answer;
    const char* error;
  };
  for (const Case& c : {Case{"", "unreadable etcd answer"}, Case{"[1]", "unreadable etcd answer"},
                        Case{R"({"error":"lease not found","code":5})", "etcd: lease not found"},
                        Case{R"({"error":{"message":"too many"}})", "etcd: too many"},
                        Case{R"({"error":3})", "etcd: etcd reported an error"}}) {
    error.clear();
    EXPECT_FALSE(ReadAcknowledgement(c.answer, &error));
    EXPECT_EQ(error, c.error) << c.answer;
    // A null error pointer is allowed: the refusal is then told by the return value alone.
    EXPECT_FALSE(ReadRange(c.answer, &pairs, &revision, nullptr));
  }
  // 0 cannot serve as a lease id, because EtcdGateway::Put takes lease 0 to mean "no lease".
  EXPECT_FALSE(ReadLeaseGrant(R"({"ID":"0"})", &error));
  EXPECT_EQ(error, "etcd granted no lease");
}

TEST(EtcdCodecTest, TheWatchStreamReadsTheSameHoweverItIsCut) {
  // Messages follow each other with or without a newline, so their ends must be found from the
  // JSON itself. The "created" message has no events, one event has an empty key, and a last event
  // comes after the cancellation.
  const std::string stream =
      R"({"result":{"created":true}}
{"result":{"events":[{"kv":{"key":"YS8x","value":"e30=","mod_revision":"3"}},{"type":"DELETE","kv":{"key":"YS8y"}},
{"kv":{"key":""}}]}}{"result":{"events":[{"kv":{"key":"YS97fQ==","value":"Int9Ig=="}}]}})"
      R"({"result":{"canceled":true}}{"result":{"events":[{"kv":{"key":"YS8z"}}]}})";
  // The whole stream in one piece, then byte by byte, then in sevens, so that cuts fall inside
  // names, values and escapes of the JSON.
  for (size_t piece : {stream.size(), size_t{1}, size_t{7}}) {
    EtcdWatchReader reader;
    std::vector<std::string> seen;
    bool fed = true;
    for (size_t at = 0; at < stream.size() && fed; at += piece) {
      fed = reader.Feed(std::string_view(stream).substr(at, piece), [&seen](const std::vector<EtcdWatchEvent>& events) {
        std::string batch;
        for (const EtcdWatchEvent& event : events) batch += (event.deleted ? "-" : "+") + event.kv.key + " ";
        seen.push_back(batch);
      });
    }
    EXPECT_FALSE(fed);
    EXPECT_EQ(reader.Error(), "watch canceled by etcd");
    // Two batches in all three cuttings: "created" calls nothing back, the empty key is dropped,
    // and "a/3" is not delivered because it follows the cancellation.
    EXPECT_EQ(seen, (std::vector<std::string>{"+a/1 -a/2 ", "+a/{} "})) << piece;
  }
  EtcdWatchReader reader;
  EXPECT_FALSE(reader.Feed(R"({"error":{"message":"compacted"}})", [](const auto&) {}));
  EXPECT_EQ(reader.Error(), "compacted");
  EtcdWatchReader large;
  // This message never closes and is two bytes over the limit, so the reader must give up on size
  // instead of buffering on.
  EXPECT_FALSE(large.Feed("{\"" + std::string(EtcdWatchReader::kMaxMessageBytes, 'x'), [](const auto&) {}));
  EXPECT_EQ(large.Error(), "watch message too large");
}

}  // namespace
}  // namespace veskel::cluster
