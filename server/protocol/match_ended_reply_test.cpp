/*
 * Checks the decoder against replies assembled byte by byte. The small encoders nest: chests go
 * into a pack, the pack into a player entry, and the player entries into a reply. The tests vary
 * chest order, repeated keys and repeated players, then a missing payload and damaged bytes.
 */
#include "server/protocol/match_ended_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace protocol {
namespace {

// Hand-written wire bytes, so the entries stand in exactly the order a test gives.
std::string Varint(uint64_t value) {
  // Writes seven bits per byte, lowest group first, with the top bit set on every byte but the
  // last. 300 becomes AC 02: the low seven bits 2C with 80 added, then 300 >> 7 = 2.
  std::string out;
  while (value >= 0x80) {
    out.push_back(static_cast<char>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
  return out;
}
std::string Delimited(int number, const std::string& bytes) {
  // Wire type 2 marks a length-prefixed field, so number 7 with the text "A" becomes 3A 01 41.
  return Varint(static_cast<uint64_t>(number) << 3 | 2) + Varint(bytes.size()) + bytes;
}
std::string VarintField(int number, uint64_t value) {
  // Wire type 0 needs no length. A zero value is still written out, so a chest counted 0 really
  // stands on the wire.
  return Varint(static_cast<uint64_t>(number) << 3) + Varint(value);
}

using Chests = std::vector<std::pair<std::string, int>>;

// A PurchasePack whose Reward.Chests holds `chests` in this order.
std::string Pack(const Chests& chests) {
  std::string entries;
  // Each pair becomes its own map entry, key in field 1 and count in field 2. Repeated keys are
  // all written, which a real map could not produce.
  for (const auto& [bag, count] : chests) entries += Delimited(4, Delimited(1, bag) + VarintField(2, count));
  return Delimited(1, "pack-1") + Delimited(5, VarintField(1, 50) + entries);
}
// A Players entry of the payload.
std::string PlayerEntry(const std::string& id, const std::string& result) {
  return Delimited(1, Delimited(1, id) + Delimited(2, result));
}
// Several player entries may be joined into one argument; they then stand as consecutive entries
// of the same payload.
std::string Reply(const std::string& playersEntries) { return Delimited(1, "ZET-200") + Delimited(3, playersEntries); }

TEST(ParseMatchEndedReply, BagTypeIsTheLastChestCountedOneInWireOrder) {
  struct Case {
    const char* name;
    Chests chests;
    const char* bagType;
  };
  const Case cases[] = {
      {"last of two", {{"A", 1}, {"B", 2}, {"C", 1}}, "C"},
      {"no count of one", {{"A", 2}, {"B", 0}}, ""},
      {"empty", {}, ""},
      {"later entry replaces a key", {{"C", 1}, {"A", 1}, {"C", 2}}, "A"},
      {"repeated key keeps its last place", {{"A", 1}, {"B", 1}, {"A", 1}}, "A"},
  };
  for (const Case& c : cases) {
    // In the replaced-key case the backward walk meets C with 2 first, rejects it, and then takes
    // A with 1. The older C with 1 must not win. Field 8 is left out, so the second bag type stays
    // empty.
    const auto reply = ParseMatchEndedReply(Reply(PlayerEntry("p1", Delimited(7, Pack(c.chests)))));
    ASSERT_TRUE(reply.has_value()) << c.name;
    EXPECT_EQ(reply->offerBagTypes.at("p1"), (OfferBagTypes{c.bagType, ""})) << c.name;
  }
}

TEST(ParseMatchEndedReply, ReadsTheReplyAndBothOffersOfEveryPlayer) {
  const auto reply = ParseMatchEndedReply(
      Reply(PlayerEntry("p1", Delimited(2, VarintField(1, 5)) + Delimited(8, Pack({{"Gold", 1}}))) +
            PlayerEntry("p2", Delimited(7, Pack({{"Wood", 1}, {"Gold", 1}})) + Delimited(8, Pack({{"Silver", 1}}))) +
            PlayerEntry("p3", VarintField(4, 12))));
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->response.code(), "ZET-200");
  const auto& players = reply->response.payload().players();
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players.at("p1").matchchest().subtype(), "");
  EXPECT_EQ(players.at("p2").doubledefeatpack().reward().chests().at("Wood"), 1);
  EXPECT_EQ(players.at("p3").trophies(), 12);

  ASSERT_EQ(reply->offerBagTypes.size(), 3u);
  EXPECT_EQ(reply->offerBagTypes.at("p1"), (OfferBagTypes{"", "Gold"}));
  EXPECT_EQ(reply->offerBagTypes.at("p2"), (OfferBagTypes{"Gold", "Silver"}));
  EXPECT_EQ(reply->offerBagTypes.at("p3"), (OfferBagTypes{"", ""}));
}

TEST(ParseMatchEndedReply, LaterEntryOfAPlayerReplacesTheEarlier) {
  const auto reply = ParseMatchEndedReply(
      Reply(PlayerEntry("p1", Delimited(7, Pack({{"A", 1}}))) + PlayerEntry("p1", Delimited(8, Pack({{"B", 1}})))));
  ASSERT_TRUE(reply.has_value());
  // The second p1 entry carries only field 8. The generated map and the bag types must both drop
  // the first entry's pack, or the two halves of the reply would disagree.
  EXPECT_FALSE(reply->response.payload().players().at("p1").has_doubledefeatpack());
  EXPECT_EQ(reply->offerBagTypes.at("p1"), (OfferBagTypes{"", "B"}));
}

TEST(ParseMatchEndedReply, ReplyWithoutPayloadHasNoPlayers) {
  const auto reply = ParseMatchEndedReply(Delimited(1, "ZET-500"));
  ASSERT_TRUE(reply.has_value());
  EXPECT_FALSE(reply->response.has_payload());
  EXPECT_TRUE(reply->offerBagTypes.empty());
}

TEST(ParseMatchEndedReply, MalformedBytesAreRefused) {
  const std::string valid = Reply(PlayerEntry("p1", Delimited(7, Pack({{"A", 1}}))));
  // Cutting the tail leaves the enclosing length prefixes promising more bytes than remain.
  const std::string truncated = valid.substr(0, valid.size() - 3);
  // 1A is the tag of field 3 with wire type 2, and 7F announces 127 bytes, none of which follow.
  const std::string lengthBeyondEnd = Delimited(1, "ZET-200") + "\x1A\x7F";
  // The views skip msg; the full schema refuses text that is not UTF-8.
  const std::string badTextOutsideTheViews = valid + Delimited(2, "\xFF");
  for (const std::string& bytes : {truncated, lengthBeyondEnd, badTextOutsideTheViews}) {
    EXPECT_FALSE(ParseMatchEndedReply(bytes).has_value());
  }
}

}  // namespace
}  // namespace protocol
