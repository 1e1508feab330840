// The end-of-match bodies: wire order, absent offers, counts, and the small
// operations the reward handlers use.

#include <gtest/gtest.h>

#include <vector>

#include "match/networking/wire_test_support.h"

namespace networking {
namespace {

using testing::Encoding;
using testing::Expected;
using testing::F;
using Bytes = std::vector<uint8_t>;

// Lists the expected fields by hand instead of calling Serialize, so a writer and reader that
// drift together still fail the byte comparison. The hard cost stands before the soft cost, as on
// the wire.
std::vector<F> OfferFields(const MatchEndOfferMessage& o) {
  return {F::S(o.Id),
          F::S(o.Name),
          F::S(o.Sku),
          F::S(o.ChestRewardType),
          F::S(o.PurchaseType),
          F::I(o.SoftCurrencyReward),
          F::I(o.HardCurrencyReward),
          F::I(o.HardCurrencyCost),
          F::I(o.SoftCurrencyCost),
          F::S(o.TourID)};
}

// The wire order of one result, which is not its declaration order.
std::vector<F> ResultFields(const EndMatchPlayerResult& r) {
  std::vector<F> f = {F::S(r.Id),
                      F::I(r.TrophiesDelta),
                      F::I(r.SoftCurrencyDelta),
                      F::I(r.HardCurrencyDelta),
                      F::I(r.Trophies),
                      F::L(r.SoftCurrency),
                      F::I(r.HardCurrency),
                      F::I(static_cast<int64_t>(r.ConsumedItems.size()))};
  for (const auto& item : r.ConsumedItems) f.insert(f.end(), {F::S(item.ItemId), F::I(item.ItemAmount)});
  f.push_back(F::H(static_cast<int64_t>(r.TourInfo.size())));
  for (const auto& [id, info] : r.TourInfo) f.insert(f.end(), {F::S(id), F::I(info.Trophies()), F::B(info.Relocked())});
  // The prize fields go in directly, with no flag before them, even for an empty prize.
  f.insert(f.end(), {F::H(r.Score), F::H(r.PlayerId), F::S(r.PlayerName), F::S(r.TourId), F::H(r.Prize.BagSlot),
                     F::S(r.Prize.BagType), F::S(r.Prize.TourId)});
  // Repeats the writer's condition: a set optional is not enough, the offer needs an Id too.
  const bool offer = r.Offer && r.Offer->HasOffer();
  f.push_back(F::B(offer));
  if (offer)
    for (const F& x : OfferFields(*r.Offer)) f.push_back(x);
  const bool arena = r.ArenaOffer && r.ArenaOffer->HasOffer();
  f.push_back(F::B(arena));
  if (arena) {
    // The arena offer starts with the ten plain offer fields, so the same helper serves for both;
    // its own two follow.
    for (const F& x : OfferFields(*r.ArenaOffer)) f.push_back(x);
    f.insert(f.end(), {F::I(r.ArenaOffer->OfferValue), F::S(r.ArenaOffer->DateString)});
  }
  f.insert(f.end(), {F::B(r.Forfeited), F::I(r.Mu), F::I(r.Sigma)});
  return f;
}

TEST(MatchEndedMessage, WritesTheCountThenEveryResultInWireOrderAndReadsItBack) {
  const MatchEndedMessage message({testing::SampleResult("p-1", true), testing::SampleResult("p-2", false)});
  std::vector<F> fields = {F::H(2)};
  // Walks the message's own map rather than the input vector, so the expected bytes follow the
  // order in which Serialize visits the results.
  for (const auto& [id, result] : message.Result) {
    for (const F& f : ResultFields(result)) fields.push_back(f);
  }
  for (Encoding e : testing::kEncodings) {
    const Bytes bytes = testing::Encode(e, message);
    EXPECT_EQ(bytes, Expected(e, fields)) << testing::Name(e);
    // Starts at 1 so that the check for 0 proves Decode set it. Nothing left over means the reader
    // consumed exactly what the writer produced.
    size_t left = 1;
    const auto read = testing::Decode<MatchEndedMessage>(e, bytes, &left);
    EXPECT_EQ(left, 0u);
    ASSERT_EQ(read.Result.size(), 2u);
    // Compares whole results, so a field that is written but not read back shows up here even when
    // the bytes match.
    EXPECT_EQ(*read.Result.Find("p-1"), testing::SampleResult("p-1", true)) << testing::Name(e);
    EXPECT_EQ(*read.Result.Find("p-2"), testing::SampleResult("p-2", false));
  }
}

TEST(MatchEndedMessage, AnEmptyOfferIsAbsentOnTheReadingSide) {
  EndMatchPlayerResult result = testing::SampleResult("p-1", true);
  // The optional is set but HasOffer is false, the case in which the value read back differs from
  // the one sent.
  result.Offer = MatchEndOfferMessage();  // empty: no Id
  const MatchEndedMessage message({result});
  for (Encoding e : testing::kEncodings) {
    const auto read = testing::Decode<MatchEndedMessage>(e, testing::Encode(e, message));
    const EndMatchPlayerResult& back = *read.Result.Find("p-1");
    EXPECT_FALSE(back.Offer.has_value());
    // The arena offer comes right after the absent one on the wire. Reading it intact shows that
    // the false flag was followed by no offer body.
    ASSERT_TRUE(back.ArenaOffer.has_value());
    EXPECT_EQ(*back.ArenaOffer, *result.ArenaOffer);
    EXPECT_EQ(back.ArenaOffer->OfferValue, 5);
  }
}

TEST(MatchEndedMessage, ALaterResultWithTheSameIdReplacesTheEarlierOne) {
  EndMatchPlayerResult second = testing::SampleResult("p-1", false);
  // Marks the second result so that the surviving entry can be told from the first.
  second.Score = 1;
  const MatchEndedMessage message({testing::SampleResult("p-1", false), second});
  ASSERT_EQ(message.Result.size(), 1u);
  EXPECT_EQ(message.Result.Find("p-1")->Score, 1);
}

TEST(MatchEndedMessage, ACountBelowOneReadsAsNoResults) {
  for (Encoding e : testing::kEncodings) {
    EXPECT_TRUE(testing::Decode<MatchEndedMessage>(e, Expected(e, {F::H(0)})).Result.empty());
    // The count is signed, so -3 can arrive; it has to give an empty message just as 0 does, not
    // an error.
    EXPECT_TRUE(testing::Decode<MatchEndedMessage>(e, Expected(e, {F::H(-3)})).Result.empty());
  }
}

TEST(MatchEndedMessage, ToStringNamesTheCountAndEveryKey) {
  EXPECT_EQ(MatchEndedMessage().ToString(), "Message size: 0");
  // The key follows the size directly, "1Dict Key", because ToString puts nothing between them.
  EXPECT_EQ(MatchEndedMessage({testing::SampleResult("p-1", false)}).ToString(),
            "Message size: 1Dict Key: p-1\n EndMatchPlayerResult");
}

TEST(EndMatchPlayerResult, AForfeitDecidesBeforeTheScoreAndADrawIsNoWin) {
  EndMatchPlayerResult a = testing::SampleResult("a", false);
  EndMatchPlayerResult b = testing::SampleResult("b", false);
  a.Forfeited = true;
  // The forfeiting player leads 5 to 1, so a comparison of scores alone would give the opposite of
  // both expectations.
  a.Score = 5;
  b.Score = 1;
  EXPECT_TRUE(b.WonAgainst(a));
  EXPECT_FALSE(a.WonAgainst(b));
  // With the forfeit cleared and both on 5, neither side wins, which pins the strict comparison.
  a.Forfeited = false;
  b.Score = 5;
  EXPECT_FALSE(a.WonAgainst(b));
  EXPECT_FALSE(b.WonAgainst(a));
}

TEST(EndMatchPlayerResult, TheNilIdentifierIsABotAndAnEmptyBagTypeNoPrize) {
  EndMatchPlayerResult bot;
  bot.Id = "00000000-0000-0000-0000-000000000000";
  EXPECT_TRUE(bot.IsBot());
  // Holds because a default result has a prize with an empty BagType; it does not follow from
  // being a bot.
  EXPECT_TRUE(bot.IsEmpty());
  EXPECT_FALSE(testing::SampleResult("p", false).IsBot());
  EXPECT_FALSE(testing::SampleResult("p", false).IsEmpty());
}

TEST(ReplayMatchEndedMessage, WritesOneCountThenScoresThenForfeitsPerTeam) {
  const ReplayMatchEndedMessage message({{Team::A, 3}, {Team::B, 1}}, {{Team::A, false}, {Team::B, true}});
  // Reads as count 2, scores (1, 3) and (2, 1), then forfeits (1, false) and (2, true). Team::A
  // travels as 1 and Team::B as 2, so renumbering the enum would change the wire format.
  const std::vector<F> fields = {F::H(2), F::H(1),     F::H(3), F::H(2),   F::H(1),
                                 F::H(1), F::B(false), F::H(2), F::B(true)};
  for (Encoding e : testing::kEncodings) {
    const Bytes bytes = testing::Encode(e, message);
    EXPECT_EQ(bytes, Expected(e, fields));
    // Whole-message equality works here because both teams have a forfeit entry; a missing one
    // would come back filled in.
    EXPECT_EQ(testing::Decode<ReplayMatchEndedMessage>(e, bytes), message);
    EXPECT_TRUE(testing::Decode<ReplayMatchEndedMessage>(e, Expected(e, {F::H(0)})).scores.empty());
  }
}

TEST(ReplayMatchEndedMessage, ATeamWithoutAForfeitEntryStillGetsOneSoTheCountHolds) {
  // Team::A has a score but no forfeit entry. With only Team::B's flag written, the reader would
  // still try to read two entries, as the count of 2 says.
  const ReplayMatchEndedMessage message({{Team::A, 2}, {Team::B, 0}}, {{Team::B, true}});
  const auto read =
      testing::Decode<ReplayMatchEndedMessage>(Encoding::LegacyNet, testing::Encode(Encoding::LegacyNet, message));
  // Checked against a spelled-out map and not against the message, since the read side gains an
  // explicit false for Team::A.
  EXPECT_EQ(read.forfeited, (OrderedMap<Team, bool>{{Team::A, false}, {Team::B, true}}));
}

}  // namespace
}  // namespace networking
