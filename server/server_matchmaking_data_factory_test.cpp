/*
 * Builds descriptors from small hand-made messages and checks what ends up in them. Player and Arg
 * give a valid message for two humans, and each test changes only the part it is about, so a
 * difference in the result comes from that part. The expected numbers, such as points and
 * character speeds, come from the shared descriptor test configs.
 */
#include "server/server_matchmaking_data_factory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/descriptors/descriptor_test_support.h"

namespace server {
namespace {

using gameplay_data::kBotPlayerId;
using gameplay_data::Team;

// Name and token are derived from the id, so a test can tell whose data reached the descriptor.
// With the default empty skill the player is a human.
protos::TeamPlayer Player(const std::string& id, const std::string& botSkill = "") {
  protos::TeamPlayer player;
  player.set_id(id);
  player.set_name("name-" + id);
  player.set_accesstoken("token-" + id);
  player.set_tourid("T1");
  player.set_trophies(10);
  player.set_botskill(botSkill);
  player.set_paymentmethod("SoftCurrency");
  player.add_abgroups("default");
  auto* item = player.add_items();
  item->set_id("char");
  item->set_level(1);
  return player;
}

protos::CreateMatchArg Arg() {
  protos::CreateMatchArg arg;
  arg.set_matchid("6f1c0a52-8a57-4d8e-9d55-2b1f3cf0e0a1");
  // Differs from the players' "T1" on purpose: a descriptor showing this value would have read the
  // wrong field.
  arg.set_tourid("ignored");
  arg.set_slowdownfactor(2.0);
  arg.set_roomindex(3);
  *arg.add_teama() = Player("p-1");
  *arg.add_teamb() = Player("p-2");
  return arg;
}

class ServerMatchmakingDataFactoryTest : public ::testing::Test {
 protected:
  // Must stay above factory_, because members are initialised in declaration order and the factory
  // takes its configs from here.
  match_descriptors::testing::DescriptorConfigs configs_;
  ServerMatchmakingDataFactory factory_{configs_.bots, configs_.items, configs_.matches};
};

// Each team gets a second member, who must not become P1 or P2.
TEST_F(ServerMatchmakingDataFactoryTest, BuildsTheDescriptorFromTheFirstPlayerOfEachTeam) {
  auto arg = Arg();
  *arg.add_teama() = Player("p-3");
  *arg.add_teamb() = Player("p-4", "plain");  // a bot outside the match still gets a bot profile
  const auto data = factory_.CreateTourMatchmakingData(arg);
  EXPECT_EQ(data.MatchId(), arg.matchid());
  EXPECT_EQ(data.TourId(), "T1");
  EXPECT_FLOAT_EQ(data.TimeScale(), 0.5f);
  // 9 is the value for "normalMatch" in T1; the other two match types give 5 and 3.
  EXPECT_EQ(data.Points(), 9);
  EXPECT_EQ(data.RoomIndex, 3);
  EXPECT_EQ(data.MatchType(), "normalMatch");
  EXPECT_EQ(data.P1()->PlayerId(), "p-1");
  EXPECT_EQ(data.P1()->Team(), Team::A);
  EXPECT_EQ(data.P1()->AccessToken(), "token-p-1");
  EXPECT_EQ(data.P1()->PaymentMethod(), "SoftCurrency");
  EXPECT_EQ(data.P1()->AbGroups(), std::vector<std::string>{"default"});
  EXPECT_EQ(data.P1()->EquippedItems(), (std::vector<gameplay_data::ServerItem>{{"char", 1}}));
  // 3 is the speed that "char" at level 1 gives without any bot physics; the bot test below
  // compares against it.
  EXPECT_FLOAT_EQ(data.P1()->AttributesWrapper()->Physics->CharacterSpeed, 3);
  EXPECT_EQ(data.P2()->PlayerId(), "p-2");
  EXPECT_EQ(data.P2()->Team(), Team::B);
  // Of the four members only p-4 has a bot skill.
  ASSERT_EQ(data.BotProfiles().size(), 1u);
  EXPECT_EQ(data.BotProfiles()[0].BotId(), "p-4");
}

// One message goes through all three entry points, so the points can differ only through the match
// type.
TEST_F(ServerMatchmakingDataFactoryTest, EntryPointsDifferOnlyInTheMatchType) {
  const auto arg = Arg();
  const auto tour = factory_.CreateTourMatchmakingData(arg);
  const auto tournament = factory_.CreateTournamentMatchmakingData(arg);
  const auto friendly = factory_.CreateFriendMatchmakingData(arg);
  EXPECT_EQ(tournament.MatchType(), "tournamentMatch");
  EXPECT_EQ(tournament.Points(), 5);
  EXPECT_EQ(friendly.MatchType(), "friendMatch");
  EXPECT_EQ(friendly.Points(), 3);
  EXPECT_EQ(tour.P1()->PlayerId(), friendly.P1()->PlayerId());
}

TEST_F(ServerMatchmakingDataFactoryTest, SlowdownFactorGivesTheTimeScaleInSinglePrecision) {
  // Compared exactly, without a tolerance: 1 / 0.8 must come out as 1.25f.
  for (const auto& [factor, scale] : {std::pair{2.0, 0.5f}, {1.0, 1.0f}, {0.8, 1.25f}}) {
    auto arg = Arg();
    arg.set_slowdownfactor(factor);
    EXPECT_EQ(factory_.CreateTourMatchmakingData(arg).TimeScale(), scale) << factor;
  }
}

// Covers a bot whose entry has physics, a bot whose entry has none, and a human who carries the
// bots' player id.
TEST_F(ServerMatchmakingDataFactoryTest, BotSkillMarksABotWithTheAllZeroId) {
  auto arg = Arg();
  *arg.mutable_teamb(0) = Player("bot-7", "easy");
  const auto data = factory_.CreateTourMatchmakingData(arg);
  EXPECT_EQ(data.P2()->PlayerId(), kBotPlayerId);
  // Only the player id is replaced; the token is still the member's.
  EXPECT_EQ(data.P2()->AccessToken(), "token-bot-7");
  EXPECT_TRUE(gameplay_data::PlayerServerGameplayProfile(2, data.P2()).IsBot());
  EXPECT_FLOAT_EQ(data.P2()->AttributesWrapper()->Physics->CharacterSpeed, 2);  // the bot entry's physics
  ASSERT_EQ(data.BotProfiles().size(), 1u);
  EXPECT_EQ(data.BotProfiles()[0].BotId(), "bot-7");
  EXPECT_EQ(data.BotProfiles()[0].EmojiConfig()->LongRallyCount, 6);

  *arg.mutable_teamb(0) = Player("bot-8", "plain");
  // The "plain" entry brings no physics, so the speed stays at the items' 3 and not the 2 of
  // "easy".
  EXPECT_FLOAT_EQ(factory_.CreateTourMatchmakingData(arg).P2()->AttributesWrapper()->Physics->CharacterSpeed, 3);

  // Looks like a bot, but an empty skill is a human.
  *arg.mutable_teamb(0) = Player(kBotPlayerId);
  const auto human = factory_.CreateTourMatchmakingData(arg);
  EXPECT_TRUE(human.BotProfiles().empty());
  // The skill alone decides; the id is not looked at.
  EXPECT_FALSE(ServerMatchmakingDataFactory::IsBot(arg.teamb(0)));
}

// Each case breaks one field of a good message. The tiny slowdown is positive and finite, but its
// inverse of 1e300 is far beyond what a float can hold. 65 characters is one more than a match id
// may have.
TEST_F(ServerMatchmakingDataFactoryTest, RefusesMessagesThatCannotMakeAMatch) {
  // clang-format off
  const struct { const char* what; std::function<void(protos::CreateMatchArg&)> change; } cases[] = {
    {"empty id", [](auto& a) { a.set_matchid(""); }},
    {"path", [](auto& a) { a.set_matchid("../../etc/passwd"); }},
    {"slash", [](auto& a) { a.set_matchid("a/b"); }},
    {"65 characters", [](auto& a) { a.set_matchid(std::string(65, 'a')); }},
    {"empty teamA", [](auto& a) { a.clear_teama(); }},
    {"empty teamB", [](auto& a) { a.clear_teamb(); }},
    {"zero slowdown", [](auto& a) { a.set_slowdownfactor(0); }},
    {"negative slowdown", [](auto& a) { a.set_slowdownfactor(-1); }},
    {"NaN slowdown", [](auto& a) { a.set_slowdownfactor(std::nan("")); }},
    {"tiny slowdown", [](auto& a) { a.set_slowdownfactor(1e-300); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    auto arg = Arg();
    c.change(arg);
    EXPECT_THROW(factory_.CreateTourMatchmakingData(arg), MatchmakingDataError) << c.what;
  }
  auto arg = Arg();
  // The longest id allowed, next to the refused 65.
  arg.set_matchid(std::string(64, 'a'));
  EXPECT_NO_THROW(factory_.CreateTourMatchmakingData(arg));
  // Covers the other permitted characters: underscore, hyphen, digit and capital letter.
  arg.set_matchid("room_7-B");
  EXPECT_NO_THROW(factory_.CreateTourMatchmakingData(arg));
}

// These failures come from the config lookups, so they are std::out_of_range and not
// MatchmakingDataError.
TEST_F(ServerMatchmakingDataFactoryTest, UnknownBotSkillOrItemFailsTheBuild) {
  auto arg = Arg();
  *arg.mutable_teamb(0) = Player("bot-9", "nightmare");
  EXPECT_THROW(factory_.CreateTourMatchmakingData(arg), std::out_of_range);
  // Starts again from a good message, so that the unknown item is the only reason for the second
  // failure.
  arg = Arg();
  arg.mutable_teama(0)->mutable_items(0)->set_id("no-such-item");
  EXPECT_THROW(factory_.CreateTourMatchmakingData(arg), std::out_of_range);
}

}  // namespace
}  // namespace server
