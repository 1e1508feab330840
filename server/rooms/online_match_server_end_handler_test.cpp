/*
 * Exercises the end-of-match handlers and the two offer builders against a two-seat match and an
 * uploader that records what it is given. Answers are mostly built in the process and wrapped
 * without bag types; one test serializes its answer and parses the bytes, because the order of the
 * chests is read from them. Parse returns a base pointer, so the tests cast it and look results up
 * by metagame id, such as p-1.
 */
#include "server/rooms/online_match_server_end_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/descriptors/match_data_factory.h"
#include "server/rooms/room_test_support.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;

// The four amounts differ (30 and 40 to pay, 100 and 5 as reward), so a swapped pair shows up in a
// comparison. The reward has no chests: a test that needs them adds them itself.
protos::PurchasePack Pack(const std::string& id, const std::string& metadata) {
  protos::PurchasePack pack;
  pack.set_packid(id);
  pack.set_name("Pack " + id);
  pack.set_type("offer");
  pack.set_metadata(metadata);
  pack.mutable_buyinfo()->set_productsku("sku." + id);
  pack.mutable_buyinfo()->set_hardcurrency(30);
  pack.mutable_buyinfo()->set_softcurrency(40);
  pack.mutable_reward()->set_softcurrency(100);
  pack.mutable_reward()->set_hardcurrency(5);
  return pack;
}

// An answer made in the process: no bag types read from bytes.
protocol::MatchEndedReply Reply(protos::MatchEndedResponse answer) { return {std::move(answer), {}}; }

class EndHandlerTest : public ::testing::Test {
 protected:
  // The members are built in declaration order: server_data_ reads catalogue_, and handler_ takes
  // server_data_ and uploader_, so it stays last.
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  std::shared_ptr<gameplay_data::ServerMatchData> server_data_ = testing::TwoSeatMatch("m-9", *catalogue_);
  std::shared_ptr<testing::RecordingUploader> uploader_ = std::make_shared<testing::RecordingUploader>();
  OnlineMatchServerEndHandler handler_{server_data_->MatchData(), uploader_};
};

TEST_F(EndHandlerTest, ResultsAreKeyedByMetagameIdWithTheirSeatsTeamScore) {
  protos::MatchEndedResponse answer;
  auto& players = *answer.mutable_payload()->mutable_players();
  protos::MatchEndedPlayer& first = players["p-1"];
  first.set_trophiesdelta(12);
  // A value past 32 bits, so a narrowing anywhere on the way to the result would lose it.
  first.set_softcurrency(1LL << 40);
  first.set_tourid("T1");
  first.set_forfeited(true);
  first.set_mu(25);
  auto* item = first.add_items();
  item->set_id("boost");
  item->set_quantity(2);
  (*first.mutable_tourinfo())["T1"].set_trophies(140);
  (*first.mutable_tourinfo())["T1"].set_relocked(true);
  first.mutable_matchchest()->set_position(3);
  first.mutable_matchchest()->set_subtype("silver");
  first.mutable_matchchest()->set_tourid("T1");
  players["p-2"].set_trophiesdelta(-8);

  Scores scores;
  // The scores differ, so the checks below show that p-1 gets team A's 7 and p-2 team B's 3.
  scores.Set(Team::A, 7);
  scores.Set(Team::B, 3);
  auto message = std::dynamic_pointer_cast<const networking::MatchEndedMessage>(handler_.Parse(Reply(answer), scores));
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->Result.size(), 2u);
  const networking::EndMatchPlayerResult& a = *message->Result.Find("p-1");
  EXPECT_EQ(a.PlayerName, "name-1");
  EXPECT_EQ(a.Score, 7);
  EXPECT_EQ(a.PlayerId, 1);
  EXPECT_EQ(a.TrophiesDelta, 12);
  EXPECT_EQ(a.SoftCurrency, 1LL << 40);
  EXPECT_TRUE(a.Forfeited);
  EXPECT_EQ(a.Mu, 25);
  EXPECT_EQ(a.ConsumedItems, (std::vector<networking::EndMatchConsumedItem>{{"boost", 2}}));
  EXPECT_EQ(*a.TourInfo.Find("T1"), gameplay_data::TourInfo(140, true));
  EXPECT_EQ(a.Prize, networking::EndMatchPrize(3, "silver", "T1"));
  // The answer gives this player no pack, yet Offer points to a message, one whose HasOffer is
  // false.
  EXPECT_FALSE(a.Offer->HasOffer());

  const networking::EndMatchPlayerResult& b = *message->Result.Find("p-2");
  EXPECT_EQ(b.Score, 3);
  EXPECT_EQ(b.PlayerId, 2);
  EXPECT_EQ(b.TrophiesDelta, -8);
  EXPECT_EQ(b.Prize, networking::EndMatchPrize());  // slot 0, no texts
  EXPECT_FALSE(b.ArenaOffer->HasOffer());
}

// The answer lists p-2 and a player outside the match. One result is left: p-1 has no entry to
// read and the stranger has no seat.
TEST_F(EndHandlerTest, AnAnswerMissingASeatOrItsPayloadGivesTheSeatsItHas) {
  protos::MatchEndedResponse answer;
  (*answer.mutable_payload()->mutable_players())["p-2"].set_trophies(9);
  (*answer.mutable_payload()->mutable_players())["stranger"].set_trophies(1);
  auto message =
      std::dynamic_pointer_cast<const networking::MatchEndedMessage>(handler_.Parse(Reply(answer), Scores{}));
  ASSERT_EQ(message->Result.size(), 1u);
  EXPECT_EQ(message->Result.Find("p-2")->Score, 0);

  message = std::dynamic_pointer_cast<const networking::MatchEndedMessage>(handler_.Parse(Reply({}), Scores{}));
  EXPECT_TRUE(message->Result.empty());
}

// One metadata text feeds both builders, but from different members: OfferOf takes its tour from
// TourId, ArenaOfferOf its tour from tour and its value from offerValue, which falls back to 5
// when it is missing or, like "x", not a number.
TEST_F(EndHandlerTest, OffersTakeTheirTourAndValueFromTheMetadata) {
  struct Case {
    const char* metadata;
    const char* offer_tour;
    const char* arena_tour;
    int32_t arena_value;
  } cases[] = {
      {R"({"TourId":"T3","tour":"T4","offerValue":10})", "T3", "T4", 10},
      {R"({"tour":"T4"})", "", "T4", 5},
      {"", "", "", 5},
      {"not json", "", "", 5},
      {R"({"TourId":5,"tour":[],"offerValue":"x"})", "5", "", 5},  // the typed getters read 5 as text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metadata);
    const protos::PurchasePack pack = Pack("P1", c.metadata);
    networking::MatchEndOfferMessage offer = OfferOf(pack, "gold");
    EXPECT_EQ(offer.TourID, c.offer_tour);
    // The tour varies by case; with it cleared, a single expected message fits every row.
    offer.TourID.clear();
    // The amounts are the reward's 100 soft and 5 hard, then the price of 30 hard and 40 soft.
    EXPECT_EQ(offer, networking::MatchEndOfferMessage("P1", "Pack P1", "sku.P1", "gold", "offer", 100, 5, 30, 40, ""));
    const networking::MatchEndArenaOfferMessage arena = ArenaOfferOf(pack, "2027-01-01", "gold");
    EXPECT_EQ(arena.TourID, c.arena_tour);
    EXPECT_EQ(arena.OfferValue, c.arena_value);
    EXPECT_EQ(arena.DateString, "2027-01-01");
  }
}

TEST_F(EndHandlerTest, TheBagTypeIsTheLastChestCountedOnceInTheBackendsOrder) {
  protos::MatchEndedResponse answer;
  protos::MatchEndedPlayer& entry = (*answer.mutable_payload()->mutable_players())["p-1"];
  // The counts are a 2, b 1 and c 1. Walking them in that order, a is passed over, b is taken and
  // c replaces it, so the bag type is c. The second pack has just one chest type, counted 2, which
  // gives none.
  protos::PurchasePack& pack = *entry.mutable_doubledefeatpack() = Pack("D", "");
  (*pack.mutable_reward()->mutable_chests())["a"] = 2;
  (*pack.mutable_reward()->mutable_chests())["b"] = 1;
  (*pack.mutable_reward()->mutable_chests())["c"] = 1;
  *entry.mutable_newtourpack() = Pack("N", "");
  (*entry.mutable_newtourpack()->mutable_reward()->mutable_chests())["a"] = 2;

  std::string bytes;
  {
    // The inner block destroys both streams before bytes is read: the coded stream hands back its
    // unused buffer on destruction, and until then the string may have stray bytes at its end.
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);  // map entries in key order: a, b, c
    ASSERT_TRUE(answer.SerializeToCodedStream(&coded));
  }
  const auto reply = protocol::ParseMatchEndedReply(bytes);
  ASSERT_TRUE(reply.has_value());
  const auto message = std::dynamic_pointer_cast<const networking::MatchEndedMessage>(handler_.Parse(*reply, Scores{}));
  const networking::EndMatchPlayerResult& result = *message->Result.Find("p-1");
  EXPECT_EQ(result.Offer->ChestRewardType, "c");
  EXPECT_EQ(result.ArenaOffer->ChestRewardType, "");
  EXPECT_EQ(result.ArenaOffer->Id, "N");
}

TEST_F(EndHandlerTest, ReplayAddressAndUploadNameTheSameFile) {
  const networking::Replay replay(2110, "2110", "hash",
                                  match_descriptors::MatchDataFactory::CreateBasicMatchData(*server_data_->MatchData()),
                                  networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), {}, {});
  EXPECT_EQ(handler_.BuildReplayUrl("m-9"), "https://store/m-9.vrp");
  handler_.UploadReplay("m-9", replay);
  EmptyMatchServerEndHandler empty(uploader_);
  empty.UploadReplay("m-8", replay);
  ASSERT_EQ(uploader_->uploads.size(), 2u);
  EXPECT_EQ(uploader_->uploads[0].first, "m-9.vrp");
  EXPECT_EQ(uploader_->uploads[1].first, "m-8.vrp");
  // The stored bytes are a whole replay: they parse again with the hash the replay was built with.
  EXPECT_TRUE(networking::ReplaySerializer::Parse(uploader_->uploads[0].second, "hash").has_value());

  NullOnlineMatchServerEndHandler null_handler;
  EXPECT_EQ(null_handler.BuildReplayUrl("m-9"), "");
  null_handler.UploadReplay("m-9", replay);
  EXPECT_EQ(uploader_->uploads.size(), 2u);
  auto parsed = std::dynamic_pointer_cast<const networking::MatchEndedMessage>(empty.Parse(Reply({}), Scores{}));
  EXPECT_TRUE(parsed->Result.empty());
}

}  // namespace
}  // namespace server::rooms
