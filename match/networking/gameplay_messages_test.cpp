// Every body of the catalogue on all three encodings: the bytes it writes,
// field by field in wire order, and reading them back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/wire_test_support.h"

namespace networking {
namespace {

using testing::Encoding;
using testing::Expected;
using testing::F;
using Bytes = std::vector<uint8_t>;

// One row of a CheckAll table: a body, the fields its bytes must consist of, and an optional
// round-trip check. The base pointer lets bodies of unrelated types share one vector.
struct BodyCase {
  std::string name;
  std::shared_ptr<IMessageBase> body;
  std::vector<F> fields;
  // Decodes the bytes and checks the body read back equals the one written.
  std::function<void(Encoding, const Bytes&)> read_back;
};

// Builds a row checked in both directions. T must be copyable and have operator==, because the
// decoded object is compared with the one written.
template <typename T>
BodyCase Case(std::string name, T body, std::vector<F> fields) {
  // The row and its read_back lambda share ownership of this copy, so the lambda stays valid when
  // the row is copied out of an initializer list.
  auto shared = std::make_shared<T>(body);
  auto read_back = [shared, name](Encoding e, const Bytes& bytes) {
    // Starts at a nonzero value so that the check for zero bytes left passes only if Decode really
    // sets it.
    size_t left = 99;
    const T decoded = testing::Decode<T>(e, bytes, &left);
    EXPECT_TRUE(decoded == *shared) << name << " on " << testing::Name(e);
    EXPECT_EQ(left, 0u) << name;
  };
  return {std::move(name), shared, std::move(fields), read_back};
}

// Builds a row with a null read_back, so only the written bytes are checked and T needs no
// operator==.
template <typename T>
BodyCase WriteOnlyCase(std::string name, T body, std::vector<F> fields) {
  return {std::move(name), std::make_shared<T>(std::move(body)), std::move(fields), nullptr};
}

// Uses EXPECT throughout, so one wrong body or encoding is reported by name and the remaining
// combinations still run.
void CheckAll(const std::vector<BodyCase>& cases) {
  for (const BodyCase& c : cases) {
    for (Encoding e : testing::kEncodings) {
      const Bytes bytes = testing::Encode(e, *c.body);
      EXPECT_EQ(bytes, Expected(e, c.fields)) << c.name << " on " << testing::Name(e);
      if (c.read_back) c.read_back(e, bytes);
    }
  }
}

TEST(GameplayMessages, EveryHandshakeBodyWritesItsFieldsInWireOrder) {
  PrepareMatchMessage prepare;
  // Inserted out of alphabetical order: the expected fields list p-b before p-a, which pins
  // insertion order on the wire rather than sorted order.
  prepare.GameIds.Set("p-b", 2);
  prepare.GameIds.Set("p-a", 1);
  prepare.ConsumableIds.Set(2, "boots");
  prepare.Seed = 1234;
  prepare.StartDelay = 5;

  EquippingMessage equipping;
  equipping.AccessToken = "tok";
  equipping.ItemId = "boots";
  equipping.MatchId = "m1";
  equipping.PlayerId = 2;

  EquippedMessage equipped;
  equipped.PlayerItemIds.Set(2, "a");

  EndMatchMessage end;
  end.AccessToken = "tok";
  end.MatchId = "m1";
  end.PlayerScore = 3;
  end.OpponentScore = 7;
  end.ForfeitId = "p-a";

  GameplayCheatMessage cheat;
  cheat.AccessToken = "tok";
  cheat.MatchId = "m1";
  // Only the middle of the three flags is set, giving false, true, false, so WinMatch written in
  // another place would show.
  cheat.Cheat.WinMatch = true;

  GameplayCheatFeatures win_only;
  win_only.WinMatch = true;

  LeftMatchMessage left;
  left.PlayerId = "p-b";

  // In PrepareMatchMessage each map is a count and then its pairs: 2, p-b, 2, p-a, 1 for GameIds,
  // then 1, 2, boots for ConsumableIds, then Seed 1234 and StartDelay 5. The default one has two
  // zero counts, a Seed of 10 and a StartDelay of 0.
  CheckAll({
      Case("NullMessage", NullMessage{}, {}),
      Case("StartGameMessage", StartGameMessage{}, {}),
      Case("JoinMatchMessage", testing::SampleJoinMatch(), {F::S("tok"), F::B(true), F::S("m1")}),
      Case("GameplayErrorMessage", GameplayErrorMessage(404, "Match not found."),
           {F::I(404), F::S("Match not found.")}),
      Case("default PrepareMatchMessage", PrepareMatchMessage{}, {F::I(0), F::I(0), F::I(10), F::I(0)}),
      Case("PrepareMatchMessage", prepare,
           {F::I(2), F::S("p-b"), F::H(2), F::S("p-a"), F::H(1), F::I(1), F::H(2), F::S("boots"), F::I(1234), F::I(5)}),
      Case("EquippingMessage", equipping, {F::S("tok"), F::S("boots"), F::S("m1"), F::I(2)}),
      Case("EquippedMessage", equipped, {F::I(1), F::I(2), F::S("a")}),
      Case("EndMatchMessage", end, {F::S("tok"), F::S("m1"), F::I(3), F::I(7), F::S("p-a")}),
      Case("GameplayCheatMessage", cheat, {F::S("tok"), F::S("m1"), F::B(false), F::B(true), F::B(false)}),
      Case("GameplayCheatFeatures", win_only, {F::B(false), F::B(true), F::B(false)}),
      Case("LeftMatchMessage", left, {F::S("p-b")}),
      Case("default LatencyLevelMessage", LatencyLevelMessage{}, {F::H(0), F::I(-1)}),
      Case("LatencyLevelMessage", LatencyLevelMessage(LatencyLevel::HighLatency, 2), {F::H(1), F::I(2)}),
  });
}

TEST(GameplayMessages, InputEntriesCarryTheBodyOfTheirTypeAndRefuseUnknownTypesAndCutBodies) {
  using gameplay_data::Team;
  const auto transmission = std::make_shared<TransmissionInput>(1, true, std::vector<uint8_t>{0xAA, 0xBB});
  const auto end = std::make_shared<ReplayMatchEndedMessage>(OrderedMap<Team, int32_t>{{Team::A, 3}},
                                                             OrderedMap<Team, bool>{{Team::A, true}});
  const InputMessage input({{InputMessageType::Transmission, transmission}, {InputMessageType::MatchEnd, end}});
  // Reads as the entry count 2, then type 1 followed by 1, true and the two data bytes, then type
  // 2 followed by the five fields of the match end, where 3 and the last true are the values given
  // for Team::A.
  const std::vector<F> fields = {F::I(2), F::I(1), F::U8(1), F::B(true), F::Data("\xAA\xBB"), F::I(2),
                                 F::H(1), F::H(1), F::H(3),  F::H(1),    F::B(true)};
  CheckAll(
      {WriteOnlyCase("InputMessage", input, fields), WriteOnlyCase("empty InputMessage", InputMessage{}, {F::I(0)})});

  for (Encoding e : testing::kEncodings) {
    // Decodes bytes built from the field list instead of the encoder's own output, so a mistake
    // shared by writer and reader can't cancel out.
    const auto read = testing::Decode<InputMessage>(e, Expected(e, fields));
    // ASSERT here and on the casts ends the test before a missing entry or a null pointer is used.
    ASSERT_EQ(read.Inputs.size(), 2u);
    const auto* read_transmission = dynamic_cast<const TransmissionInput*>(read.Inputs[0].Message.get());
    ASSERT_NE(read_transmission, nullptr);
    EXPECT_EQ(*read_transmission, *transmission);
    const auto* read_end = dynamic_cast<const ReplayMatchEndedMessage*>(read.Inputs[1].Message.get());
    ASSERT_NE(read_end, nullptr);
    EXPECT_EQ(*read_end, *end);

    EXPECT_THROW(testing::Decode<InputMessage>(e, Expected(e, {F::I(1), F::I(3)})), FormatError) << "unknown type";
    EXPECT_THROW(testing::Decode<InputMessage>(e, Expected(e, {F::I(1), F::I(0)})), FormatError) << "type 0";
    // The bytes end after the second of the transmission's three fields.
    EXPECT_THROW(testing::Decode<InputMessage>(e, Expected(e, {F::I(1), F::I(1), F::U8(1), F::B(true)})), FormatError)
        << "transmission without its data";
    EXPECT_THROW(testing::Decode<InputMessage>(e, Expected(e, {F::I(1), F::I(2), F::H(1), F::H(1)})), FormatError)
        << "cut match end";
  }
}

// Latency follows the packet data in MatchTransmission, so a reader finds it only if it knows how
// long the data is; the trailing 120 checks that.
TEST(GameplayMessages, TransmissionsCarryTheFoldedPacketWithItsLength) {
  netcode::RequestTransmission request(1, true, false, {0xAA, 0xBB, 0xCC});
  netcode::MatchTransmission relayed(1, {0xAA, 0xBB, 0xCC}, 120);
  const NetcodeBody<netcode::RequestTransmission> request_body(request);
  const NetcodeBody<netcode::MatchTransmission> relayed_body(relayed);
  // These rows cover writing through NetcodeBodyRef; the loop below covers NetcodeBody, written
  // and read back.
  CheckAll(
      {WriteOnlyCase("RequestTransmission", NetcodeBodyRef(request),
                     {F::U8(1), F::B(true), F::B(false), F::Data("\xAA\xBB\xCC")}),
       WriteOnlyCase("MatchTransmission", NetcodeBodyRef(relayed), {F::U8(1), F::Data("\xAA\xBB\xCC"), F::H(120)})});

  for (Encoding e : testing::kEncodings) {
    const auto req = testing::Decode<NetcodeBody<netcode::RequestTransmission>>(e, testing::Encode(e, request_body));
    EXPECT_EQ(req.Body().id, 1);
    EXPECT_TRUE(req.Body().reliable);
    EXPECT_FALSE(req.Body().echo);
    EXPECT_EQ(req.Body().data, (Bytes{0xAA, 0xBB, 0xCC}));
    const auto rel = testing::Decode<NetcodeBody<netcode::MatchTransmission>>(e, testing::Encode(e, relayed_body));
    EXPECT_EQ(rel.Body().data, (Bytes{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(rel.Body().latency, 120);
    // Ends after reliable, before echo and the data, so decoding must throw instead of returning a
    // partly filled request.
    const Bytes cut = Expected(e, {F::U8(1), F::B(true)});
    EXPECT_THROW(testing::Decode<NetcodeBody<netcode::RequestTransmission>>(e, cut), FormatError);
  }
}

TEST(GameplayMessages, RepeatedKeysOnTheWireKeepTheLastValueInTheFirstPlace) {
  for (Encoding e : testing::kEncodings) {
    // Three pairs are announced: 1 to a, 2 to b, 1 to c. The second 1 overwrites a with c and adds
    // no entry, leaving two.
    const Bytes bytes = Expected(e, {F::I(3), F::I(1), F::S("a"), F::I(2), F::S("b"), F::I(1), F::S("c")});
    const auto read = testing::Decode<EquippedMessage>(e, bytes);
    EXPECT_EQ(read.PlayerItemIds, (OrderedMap<int32_t, std::string>{{1, "c"}, {2, "b"}}));
  }
}

TEST(GameplayMsg, NamesEveryIdOfTheCatalogue) {
  EXPECT_EQ(GameplayMsg::Names().size(), 19u);
  EXPECT_EQ(GameplayMsg::GetMsgName(6000), "Healthcheck");
  EXPECT_EQ(GameplayMsg::GetMsgName(6052), "RequestTransmission");
  EXPECT_EQ(GameplayMsg::GetMsgName(4021), "EndReplayMatch");
  EXPECT_EQ(GameplayMsg::GetMsgName(65536 + 1000), "JoinMatch");  // cut to 16 bits
  EXPECT_THROW(GameplayMsg::GetMsgName(1001), std::out_of_range);
}

TEST(GameplayMsg, MarksTheIdsWhoseBodiesCarryTheAccessToken) {
  for (const auto& [id, name] : GameplayMsg::Names()) {
    // The token ids are listed again by hand instead of taken from the code under test. Because
    // the loop walks Names(), a newly added id is expected to carry no token until it is listed
    // here too.
    const bool expected = id == GameplayMsg::JoinMatch || id == GameplayMsg::Equipped || id == GameplayMsg::EndMatch ||
                          id == GameplayMsg::GameplayFeaturesCheat;
    EXPECT_EQ(GameplayMsg::CarriesAccessToken(id), expected) << name;
  }
}

}  // namespace
}  // namespace networking
