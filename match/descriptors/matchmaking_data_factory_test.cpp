/*
 * Runs a match-found message through the whole chain: JSON to matchmaking data, to the client's
 * descriptor, to a replay record, and back to server-side data and the server's descriptor. One
 * valid message is the starting point, and each test changes a copy of it. The fixture supplies
 * the configs and two ways to read a message, one that expects success and one that returns the
 * error text. Expected points and speeds trace back to the numbers in the shared test configs.
 */
#include "match/descriptors/matchmaking_data_factory.h"

#include <gtest/gtest.h>

#include "match/descriptors/descriptor_test_support.h"
#include "match/descriptors/match_data_factory.h"

namespace match_descriptors {
namespace {

using core::Json;
using gameplay_data::kBotPlayerId;
using gameplay_data::MatchmakingData;
using gameplay_data::Team;

// A player with all members the reader knows, optional ones included, so that a test can erase one
// and see the effect of that alone. The values differ from the reader's fallbacks, for example 3
// matches against 0.
Json Player(const std::string& id, const std::string& botSkill = "") {
  return {{"id", id},
          {"name", "name-" + id},
          {"trophies", 10},
          {"maxTrophies", 12},
          {"skinId", "s1"},
          {"mu", 25},
          {"sigma", 8},
          {"botSkill", botSkill},
          {"hardCurrency", 5},
          {"totalMatches", 3},
          {"providerUserPicURL", "pic"},
          {"items", Json::array({{{"id", "char"}, {"level", 1}}, {{"id", "string"}, {"level", 0}}})}};
}

// A human on side A against an "easy" bot on side B. The bot id matters as much as the skill,
// since the reader looks up bot physics by the id.
Json MatchFound() {
  return {{"code", "ZET-200"},
          {"matchId", "9b0c6a3e-51a4-4f0e-8b2f-0c6a3e51a44f"},
          {"region", "eu"},
          {"slowdownFactor", 2},
          {"matchType", "tournamentMatch"},
          {"matchQuality", 80},
          {"teamA", Json::array({Player("p-1")})},
          {"teamB", Json::array({Player(kBotPlayerId, "easy")})}};
}

class MatchmakingDataFactoryTest : public ::testing::Test {
 protected:
  // Reports a failed read with ADD_FAILURE, because the ASSERT macros return without a value and
  // cannot be used in a function that returns one.
  MatchmakingData Read(const Json& message, const std::string& tourId = "T1") const {
    core::Parsed<MatchmakingData> result = factory_.CreateMatchmakingData(tourId, message);
    if (!result) {
      ADD_FAILURE() << result.Error();
      return MatchmakingData("", std::nullopt, "", "", 1, 0, nullptr, nullptr, 0);
    }
    return *std::move(result);
  }
  // Gives the fixed text "no error" on success, which the tests of bad messages compare against.
  std::string ErrorOf(const Json& message) const {
    const core::Parsed<MatchmakingData> result = factory_.CreateMatchmakingData("T1", message);
    return result ? "no error" : result.Error();
  }

  // Must stay declared before factory_: members are initialized in order of declaration, and the
  // factory takes its configs from this one.
  testing::DescriptorConfigs configs_;
  MatchmakingDataFactory factory_{configs_.items, configs_.bots, configs_.matches};
};

TEST_F(MatchmakingDataFactoryTest, MatchFoundMessageBuildsBothSides) {
  const auto data = Read(MatchFound());
  EXPECT_EQ(data.MatchId(), "9b0c6a3e-51a4-4f0e-8b2f-0c6a3e51a44f");
  EXPECT_EQ(data.Region(), "eu");
  EXPECT_EQ(data.TourId(), "T1");
  EXPECT_EQ(data.MatchType(), "tournamentMatch");
  // The config gives 5 for "tournamentMatch" in tour T1; the default table would give 9.
  EXPECT_EQ(data.Points(), 5);
  EXPECT_EQ(data.MatchQuality(), 80);
  EXPECT_FLOAT_EQ(data.TimeScale(), 0.5f);
  const auto& p1 = *data.P1();
  EXPECT_EQ(p1.PlayerId(), "p-1");
  EXPECT_EQ(p1.Team(), Team::A);
  EXPECT_EQ(p1.ProviderUserPicUrl(), "pic");
  EXPECT_EQ(p1.EquippedItems(), (std::vector<gameplay_data::ServerItem>{{"char", 1}, {"string", 0}}));
  EXPECT_EQ(p1.NumberOfMatches(), 3);
  EXPECT_EQ(p1.MaxTrophies(), 12);
  EXPECT_EQ(p1.Mu(), 25);
  EXPECT_FLOAT_EQ(p1.AttributesWrapper()->Physics->CharacterSpeed, 3);  // from the items
  EXPECT_EQ(data.P2()->Team(), Team::B);
  // The "easy" entry sets "agility" to 2 and its other physics numbers to 1, so a 2 here shows
  // that the override replaced the 3 that the same items give the human.
  EXPECT_FLOAT_EQ(data.P2()->AttributesWrapper()->Physics->CharacterSpeed, 2);  // the bot's "physics"
}

TEST_F(MatchmakingDataFactoryTest, OptionalMembersAndDefaults) {
  Json message = MatchFound();
  message.erase("region");
  message.erase("matchType");
  message["slowdownFactor"] = 1;
  Json bare = Player("p-2", "easy");  // a human keeps its item physics whatever its skill
  for (const char* key : {"items", "providerUserPicURL", "totalMatches"}) bare.erase(key);
  message["teamB"] = Json::array({bare, Player("p-3")});
  // Adds a second player to side A; P1 must still be p-1, the first one listed.
  message["teamA"].push_back(Player("p-4"));
  const auto data = Read(message);
  EXPECT_EQ(data.Region(), std::nullopt);
  EXPECT_EQ(data.MatchType(), "");
  // With no matchType the lookup uses an empty text, which matches no named table, so tour T1 gets
  // 9.
  EXPECT_EQ(data.Points(), 9) << "the default table";
  EXPECT_FLOAT_EQ(data.TimeScale(), 1);
  EXPECT_EQ(data.P1()->PlayerId(), "p-1");
  EXPECT_EQ(data.P2()->PlayerId(), "p-2");
  EXPECT_TRUE(data.P2()->EquippedItems().empty());
  EXPECT_EQ(data.P2()->ProviderUserPicUrl(), "");
  EXPECT_EQ(data.P2()->NumberOfMatches(), 0);
  EXPECT_EQ(data.P2()->AttributesWrapper()->Physics->CharacterSpeed, 0) << "base attributes";
}

// Each case breaks one thing in a message that is otherwise valid, so the error can be put down to
// that change. The cases reach different layers: the message's own members, the players, number
// ranges (1e12 does not fit an int32_t), and lookups in the item and bot configs. The test asks
// for some error and does not pin its text.
TEST_F(MatchmakingDataFactoryTest, MessagesThatCannotMakeADescriptorGiveAnError) {
  // clang-format off
  const struct { const char* what; std::function<void(Json&)> change; } cases[] = {
    {"not an object", [](Json& m) { m = Json::array(); }},
    {"no matchId", [](Json& m) { m.erase("matchId"); }},
    {"matchId a number", [](Json& m) { m["matchId"] = 7; }},
    {"matchId a path", [](Json& m) { m["matchId"] = "../../x"; }},
    {"no slowdownFactor", [](Json& m) { m.erase("slowdownFactor"); }},
    {"zero slowdownFactor", [](Json& m) { m["slowdownFactor"] = 0; }},
    {"slowdownFactor text", [](Json& m) { m["slowdownFactor"] = "fast"; }},
    {"no teamA", [](Json& m) { m.erase("teamA"); }},
    {"empty teamB", [](Json& m) { m["teamB"] = Json::array(); }},
    {"teamA an object", [](Json& m) { m["teamA"] = Json::object(); }},
    {"player not an object", [](Json& m) { m["teamA"][0] = 5; }},
    {"no matchQuality", [](Json& m) { m.erase("matchQuality"); }},
    {"no trophies", [](Json& m) { m["teamA"][0].erase("trophies"); }},
    {"trophies too large", [](Json& m) { m["teamA"][0]["trophies"] = 1e12; }},
    {"items an object", [](Json& m) { m["teamA"][0]["items"] = Json::object(); }},
    {"item without level", [](Json& m) { m["teamA"][0]["items"][0].erase("level"); }},
    {"unknown item", [](Json& m) { m["teamA"][0]["items"][0]["id"] = "ghost"; }},
    {"unknown bot skill", [](Json& m) { m["teamB"][0]["botSkill"] = "nightmare"; }},
  };
  // clang-format on
  for (const auto& c : cases) {
    // A fresh message for each case keeps the changes from adding up.
    Json message = MatchFound();
    c.change(message);
    EXPECT_NE(ErrorOf(message), "no error") << c.what;
  }
  // A default-made Json is null, which is neither an object nor an array.
  EXPECT_NE(ErrorOf(Json()), "no error");
}

// Follows one match through all the descriptor forms, each step using the result of the one
// before, so an early failure can show up again further down.
TEST_F(MatchmakingDataFactoryTest, DescriptorsFromGameIdsAndBackThroughAReplayRecord) {
  const auto data = Read(MatchFound());
  networking::PrepareMatchMessage prepare;
  // The bot is entered first on purpose of the check below: ids are matched by player id, not by
  // position, so P1 still gets 1.
  prepare.GameIds.Set(kBotPlayerId, 2);
  prepare.GameIds.Set("p-1", 1);
  prepare.Seed = 77;
  prepare.StartDelay = 3;
  const auto tour = MatchDataFactory::CreateMatchData(data, prepare);
  EXPECT_TRUE(tour->ForfeitAllowed);
  EXPECT_EQ(tour->Seed, 77);
  EXPECT_EQ(tour->Delay, 3);
  EXPECT_EQ(tour->Region, "eu");
  EXPECT_EQ(tour->PointsToWinGame, 5);
  EXPECT_EQ(tour->P1()->Id(), 1);
  EXPECT_EQ(tour->P2()->Id(), 2);
  EXPECT_TRUE(tour->IsBotMatch());
  EXPECT_FALSE(MatchDataFactory::CreateTournamentMatchData(data, prepare)->ForfeitAllowed);
  // With the ids gone, the lookup for the first player already throws.
  prepare.GameIds.clear();
  EXPECT_THROW(MatchDataFactory::CreateMatchData(data, prepare), std::out_of_range);

  const auto record = MatchDataFactory::CreateBasicMatchData(*tour);
  EXPECT_EQ(record.poinsToWinMatch, 5);
  EXPECT_TRUE(record.isBotMatch);
  ASSERT_EQ(record.profiles.size(), 2u);
  // Static and without configs, so what it returns can come from the record alone.
  auto replayed = MatchmakingDataFactory::CreateMatchmakingData(record);
  ASSERT_TRUE(replayed) << replayed.Error();
  const gameplay_data::ServerMatchmakingData& server = *replayed;
  EXPECT_EQ(server.MatchId(), data.MatchId());
  EXPECT_TRUE(server.BotProfiles().empty());
  EXPECT_EQ(server.RoomIndex, 0);
  const auto& p1 = *server.P1();
  EXPECT_EQ(p1.PlayerId(), "p-1");
  EXPECT_EQ(p1.AccessToken(), "p-1");
  EXPECT_EQ(p1.Name(), "name-p-1");
  EXPECT_EQ(p1.Trophies(), 10);
  EXPECT_EQ(p1.EquippedItems(), data.P1()->EquippedItems());
  EXPECT_EQ(p1.EquippedSkin(), "s1");
  EXPECT_EQ(p1.Sigma(), 8);
  EXPECT_EQ(p1.AbGroups(), std::vector<std::string>{"default"});
  // The message had 5 here and 3 matches; the record carries neither, so both come back as 0.
  EXPECT_EQ(p1.HardCurrency(), 0);
  EXPECT_EQ(p1.BotSkill(), "");
  EXPECT_EQ(p1.NumberOfMatches(), 0);
  // The bot's overridden speed survives because the record stores final attributes; no bot config
  // is read again.
  EXPECT_FLOAT_EQ(server.P2()->AttributesWrapper()->Physics->CharacterSpeed, 2);
  EXPECT_NE(server.P1()->AttributesWrapper()->Physics, data.P1()->AttributesWrapper()->Physics) << "a copy";

  const auto serverData = MatchDataFactory::CreateServerMatchData(server, "us-east");
  // The caller's region is used, not the "eu" of the original message.
  EXPECT_EQ(serverData->Region, "us-east");
  EXPECT_EQ(serverData->Delay, 0);
  EXPECT_EQ(serverData->P1()->Id(), 1);
  EXPECT_EQ(serverData->P2()->Id(), 2);
  EXPECT_TRUE(serverData->ForfeitAllowed);
  EXPECT_FALSE(MatchDataFactory::CreateTournamentServerMatchData(server, "us-east")->ForfeitAllowed);

  // Works on a copy and moves the second profile to side A, which leaves the other side empty and
  // must give a failed result, not an exception.
  auto oneSided = record;
  oneSided.profiles[1].team = Team::A;
  EXPECT_FALSE(MatchmakingDataFactory::CreateMatchmakingData(oneSided).Ok());
}

}  // namespace
}  // namespace match_descriptors
