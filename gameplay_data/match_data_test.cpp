/*
 * Checks the match descriptors from a matchmaking answer up to the client and server forms. The
 * fixture loads a catalogue, one bot skill and one points rule; Matchmaking turns JSON into a
 * MatchmakingData, and Descriptor adds the game ids, seed and delay to make a MatchData. The tests
 * then change participants and compare pointers to tell a replaced profile from an untouched one.
 * Server-side tests need no catalogue and build their profiles through ServerProfile. Several of
 * them check the order in which the maps enumerate, which is part of the contract.
 */
#include "gameplay_data/match_data.h"

#include <gtest/gtest.h>

#include "gameplay_data/item_test_support.h"
#include "gameplay_data/matches_config.h"
#include "gameplay_data/physics_aggregator.h"

namespace gameplay_data {
namespace {

using core::Json;

// The client's descriptor factories come with the start-up code; these
// stand-ins build the records the way they will.
std::shared_ptr<PlayerMatchmakingProfile> ProfileFromJson(const Json& e, Team team,
                                                          const IItemConfigCollection& catalogue,
                                                          const IBotsConfig& bots) {
  std::vector<ServerItem> items;
  // The item list is optional: the bot in kMatchFound has none and ends up with an empty set.
  if (const Json* list = core::detail::FindMember(e, "items")) {
    for (const Json& item : *list)
      items.push_back({core::Get<std::string>(item, "id"), core::Get<int32_t>(item, "level")});
  }
  const std::string bot_skill = core::Get<std::string>(e, "botSkill");
  const Json* bot_physics = nullptr;
  // Only the bot's id triggers the spec look-up, so a real player's skill text is never used as a
  // key. The pointer refers into the spec and is used just for the aggregation below.
  if (core::Get<std::string>(e, "id") == kBotPlayerId)
    bot_physics = core::detail::FindMember(bots.GetBotSpec(bot_skill), "physics");
  return std::make_shared<PlayerMatchmakingProfile>(
      core::Get<std::string>(e, "id"), core::Get<std::string>(e, "name"),
      core::GetWithDefault<std::string>(e, "providerUserPicURL", ""), core::Get<int32_t>(e, "trophies"), team,
      AggregateProfileAttributes(catalogue, items, bot_physics), items, core::Get<std::string>(e, "skinId"),
      core::Get<int32_t>(e, "hardCurrency"), bot_skill, core::GetWithDefault<int32_t>(e, "totalMatches", 0),
      core::Get<int32_t>(e, "maxTrophies"), core::Get<int32_t>(e, "mu"), core::Get<int32_t>(e, "sigma"));
}

// The two sides differ in what they leave out. Ann has every field that ProfileFromJson reads,
// except the picture address; the bot also lacks items and totalMatches, which exercises the
// defaults. A slowdownFactor of 2 has to come out as a time scale of 0.5.
const char* kMatchFound = R"({
  "matchId": "m-1", "region": "eu", "slowdownFactor": 2, "matchType": "tournamentMatch", "matchQuality": 80,
  "teamA": [{"id": "p-1", "name": "Ann", "trophies": 10, "maxTrophies": 12, "skinId": "s1", "mu": 25, "sigma": 8,
             "botSkill": "", "hardCurrency": 5, "totalMatches": 3,
             "items": [{"id": "char", "level": 1}, {"id": "coach", "level": 0}, {"id": "string", "level": 0}]}],
  "teamB": [{"id": "00000000-0000-0000-0000-000000000000", "name": "Bot", "trophies": 9, "maxTrophies": 9,
             "skinId": "s2", "mu": 20, "sigma": 5, "botSkill": "easy", "hardCurrency": 0}]
})";

class MatchDataTest : public ::testing::Test {
 protected:
  // The agility of 2 in the bot's physics is what the first test expects back as CharacterSpeed.
  // The points rule covers just "tournamentMatch" on "T1", giving 5.
  MatchDataTest() {
    catalogue_.UpdateConfig(testing::ItemsFile());
    bots_.UpdateConfig(Json::parse(R"({"content": {"botsPerSkill": {"easy": {"physics": {
        "defenseAccuracy": 1, "agility": 2, "forwardSpeedMultiplier": 1, "backwardSpeedMultiplier": 1, "height": 1,
        "reach": 1, "verticalReachFactor": 1, "maxShotSpeed": 1, "servePower": 1, "attackPower": 1, "blocking": 1,
        "setting": 1, "serveAccuracy": 1, "attackAccuracy": 1, "defense": 1, "settingAccuracy": 1}}}}})"));
    points_.UpdateConfig(Json::parse(R"({"content": {"pointsToWinMatch": {"tournamentMatch": {"T1": 5}}}})"));
  }

  // The tour is fixed to "T1" because the answer carries none, and the points look-up needs one.
  // The answer holds a slowdown factor, so it is inverted here, and SlowdownFactor() inverts it
  // back.
  MatchmakingData Matchmaking(const Json& answer) {
    const std::string type = core::GetWithDefault<std::string>(answer, "matchType", "");
    return MatchmakingData(
        core::Get<std::string>(answer, "matchId"), core::Get<std::optional<std::string>>(answer, "region"), type, "T1",
        1 / core::Get<float>(answer, "slowdownFactor"), points_.GetPointsToWinMatch(type, "T1"),
        ProfileFromJson(answer["teamA"][0], Team::A, catalogue_, bots_),
        ProfileFromJson(answer["teamB"][0], Team::B, catalogue_, bots_), core::Get<int32_t>(answer, "matchQuality"));
  }

  // Team A's player becomes P1 with game id 1 and team B's becomes P2 with game id 2; the tests
  // below rely on these ids. The new gameplay profiles wrap the same matchmaking profiles that m
  // holds, without copying them. Forfeiting is disallowed just for "tournamentMatch".
  std::shared_ptr<MatchData> Descriptor(const MatchmakingData& m) {
    return std::make_shared<MatchData>(m.MatchId(), m.Region().value_or(""), m.TourId(), 42, 3, m.TimeScale(),
                                       std::make_shared<PlayerGameplayProfile>(1, m.P1()),
                                       std::make_shared<PlayerGameplayProfile>(2, m.P2()), m.Points(),
                                       m.MatchType() != "tournamentMatch", m.MatchType());
  }

  ItemConfigCollection catalogue_;
  BotsConfig bots_;
  MatchesConfig points_;
};

TEST_F(MatchDataTest, MatchFoundBuildsMatchmakingDataThenMatchData) {
  const MatchmakingData m = Matchmaking(Json::parse(kMatchFound));
  EXPECT_FLOAT_EQ(m.TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(m.SlowdownFactor(), 2);
  EXPECT_EQ(m.Points(), 5);
  EXPECT_EQ(m.GetOpponentProfile("p-1"), m.P2());
  // An unknown id counts as "not P1", so the opponent is P1 and the player, on the next line, is
  // P2. Neither call reports the mismatch.
  EXPECT_EQ(m.GetOpponentProfile("stranger"), m.P1());
  EXPECT_EQ(m.GetPlayerProfile("stranger"), m.P2());
  EXPECT_EQ(m.P2()->NumberOfMatches(), 0);
  EXPECT_EQ(m.P2()->ProviderUserPicUrl(), "");
  EXPECT_TRUE(m.P2()->EquippedItems().empty());
  EXPECT_FLOAT_EQ(m.P2()->AttributesWrapper()->Physics->CharacterSpeed, 2);  // the bot's override

  const auto match = Descriptor(m);
  EXPECT_TRUE(match->IsBotMatch());
  EXPECT_FALSE(match->ForfeitAllowed);
  EXPECT_EQ(match->GameIds().at("p-1"), 1);
  EXPECT_EQ(match->GameIdsByTeam().at(Team::B), 2);
  EXPECT_EQ(match->TeamsByGameId().at(1), Team::A);
  EXPECT_EQ(match->MetagameIds().at(2), kBotPlayerId);
  EXPECT_EQ(match->GetPlayerGameplayProfile("p-1")->Name(), "Ann");
  // The throw comes from the first of two look-ups, player id to game id, before any profile is
  // reached.
  EXPECT_THROW(match->GetPlayerGameplayProfile("stranger"), std::out_of_range);
}

TEST_F(MatchDataTest, BotMatchNeedsBothParticipantsAndOneBot) {
  const MatchmakingData m = Matchmaking(Json::parse(kMatchFound));
  auto human = std::make_shared<PlayerGameplayProfile>(1, m.P1());
  auto bot = std::make_shared<PlayerGameplayProfile>(2, m.P2());
  // Two humans make no bot match, while a single bot beside an empty seat does not count either,
  // as the flag needs both participants.
  EXPECT_FALSE(MatchData("m", "", "", 0, 0, 1, human, human, 7, true, "").IsBotMatch());
  EXPECT_TRUE(MatchData("m", "", "", 0, 0, 1, human, bot, 7, true, "").IsBotMatch());
  EXPECT_FALSE(MatchData("m", "", "", 0, 0, 1, bot, nullptr, 7, true, "").IsBotMatch());
  // The same profile sits in both seats, so the two entries share a key and collapse into one.
  EXPECT_EQ(MatchData("m", "", "", 0, 0, 1, human, human, 7, true, "").GameIds().size(), 1u);
  const NullMatchData null;
  EXPECT_EQ(null.MatchId, "");
  EXPECT_EQ(null.P1(), nullptr);
  EXPECT_FALSE(null.IsBotMatch());
}

// The second id differs from a bot-style id in its last character alone, which rules out a prefix
// or loose comparison.
TEST(PlayerProfiles, BotIdMustMatchExactly) {
  for (auto [id, bot] : std::vector<std::pair<std::string, bool>>{
           {kBotPlayerId, true}, {"00000000-0000-0000-0000-00000000000A", false}, {"p-1", false}}) {
    // Null attributes and an empty bot skill are enough here, because the answer is expected to
    // depend on the id.
    auto profile = std::make_shared<PlayerMatchmakingProfile>(id, "n", "", 0, Team::A, nullptr,
                                                              std::vector<ServerItem>{}, "", 0, "", 0, 0, 0, 0);
    EXPECT_EQ(PlayerGameplayProfile(1, profile).IsBot(), bot) << id;
  }
}

TEST_F(MatchDataTest, RenamingReachesEveryHolderOfTheProfile) {
  const MatchmakingData m = Matchmaking(Json::parse(kMatchFound));
  const auto match = Descriptor(m);
  // The rename goes through the gameplay profile but lands in the matchmaking profile it wraps,
  // which m still holds. Copying the profile when the descriptor is built would break this.
  match->P1()->SetName("Zed");
  EXPECT_EQ(m.P1()->Name(), "Zed");
  EXPECT_EQ(match->P1()->P0_w().x, 0);
}

TEST_F(MatchDataTest, UpdateProfileIgnoresUnknownGameIds) {
  const auto match = Descriptor(Matchmaking(Json::parse(kMatchFound)));
  const auto before = match->P1();
  // Game id 9 belongs to neither participant, so the argument is dropped before Rebuild could read
  // it. That is why a profile wrapping null can be passed.
  match->UpdateProfile(9, std::make_shared<PlayerGameplayProfile>(9, nullptr));
  EXPECT_EQ(match->P1(), before);
  EXPECT_EQ(match->Profiles().size(), 2u);
}

TEST_F(MatchDataTest, ChosenStringReplacesEquippedStrings) {
  const auto match = Descriptor(Matchmaking(Json::parse(kMatchFound)));
  // Both game ids ask for "string2", but 2 is the bot's and its pair is skipped. Ann starts with
  // char, coach and string; her String is removed and the choice is appended, so the count stays
  // at 3 and the choice is last.
  match->UpdateMatchdata({{1, "string2"}, {2, "string2"}}, catalogue_);
  const auto& items = match->P1()->EquippedItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.back(), (ServerItem{"string2", 0}));
  // Reads through the maps, not through P1(), to show that they were rebuilt after the swap.
  EXPECT_EQ(match->GetPlayerGameplayProfile("p-1")->EquippedItems().back().Id, "string2");
  EXPECT_TRUE(match->P2()->EquippedItems().empty());  // a bot keeps its set
}

TEST_F(MatchDataTest, ChoiceThatIsNotAStringIsIgnored) {
  const auto match = Descriptor(Matchmaking(Json::parse(kMatchFound)));
  // Holding the old pointer keeps that profile alive, so an equal pointer later means that no
  // replacement took place.
  const auto before = match->P1();
  // "coach" is in the catalogue but has type 1, so being known is not enough to be accepted.
  match->UpdateMatchdata({{1, "coach"}, {1, "no-such-item"}}, catalogue_);
  EXPECT_EQ(match->P1(), before);
  match->UpdateMatchdata({{1, ""}}, catalogue_);  // rebuilt with strings kept
  // An empty choice still creates a new profile with fresh attributes; the pointer changes while
  // the items compare equal.
  EXPECT_NE(match->P1(), before);
  EXPECT_EQ(match->P1()->EquippedItems(), before->EquippedItems());
}

// Game id 1 is handled first and succeeds. For id 2 the choice itself is fine, but the equipped
// "ghost" is not in the catalogue and the rebuild throws. The checks after it show that the first
// change stays and that the maps already point at the new P1, which holds because they are
// refreshed after each pair and not once at the end.
TEST_F(MatchDataTest, FailingChoiceKeepsMapsInStepWithParticipants) {
  const MatchmakingData m = Matchmaking(Json::parse(kMatchFound));
  auto stale = std::make_shared<PlayerMatchmakingProfile>("p-2", "Bo", "", 0, Team::B, nullptr,
                                                          std::vector<ServerItem>{{"ghost", 0}}, "", 0, "", 0, 0, 0, 0);
  MatchData match("m", "", "T1", 0, 0, 1, std::make_shared<PlayerGameplayProfile>(1, m.P1()),
                  std::make_shared<PlayerGameplayProfile>(2, stale), 7, true, "normalMatch");
  EXPECT_THROW(match.UpdateMatchdata({{1, "string2"}, {2, "string2"}}, catalogue_), std::out_of_range);
  EXPECT_EQ(match.P1()->EquippedItems().back().Id, "string2");
  EXPECT_EQ(match.Profiles().at(1), match.P1());
  EXPECT_EQ(match.GetPlayerGameplayProfile("p-1"), match.P1());
}

// The game id follows from the team: 1 for Team::A and 2 for any other, whichever seat the profile
// later takes. Attributes are null and no items are equipped, so these profiles suit tests of ids,
// tokens and order, not of stats.
std::shared_ptr<PlayerServerGameplayProfile> ServerProfile(const std::string& id, const std::string& token, Team team,
                                                           const std::string& skill) {
  auto mm = std::make_shared<PlayerServerMatchmakingProfile>(id, token, "T1", "n", "", 0,
                                                             std::vector<std::string>{"default"}, team, nullptr,
                                                             std::vector<ServerItem>{}, "", 0, skill, 0, 0, 0, 0, "");
  return std::make_shared<PlayerServerGameplayProfile>(team == Team::A ? 1 : 2, mm);
}

TEST(ServerMatchData, ClientFormSharesProfilesAndDropsRematchCount) {
  ServerMatchData server("m", "eu", "T1", 7, 0, 1, ServerProfile("p-1", "tok-1", Team::A, ""),
                         ServerProfile(kBotPlayerId, "tok-2", Team::B, "easy"), 7, true, "normalMatch");
  // Set on the server form so that the 0 read from the client form below proves the count was left
  // behind.
  server.RematchCount = 3;
  EXPECT_TRUE(server.IsBotMatch());
  EXPECT_EQ(server.AccessTokensByMetagameId().at("p-1"), "tok-1");
  EXPECT_EQ(server.MetagameIdsByAccessToken().at("tok-2"), kBotPlayerId);
  const auto client = server.MatchData();
  EXPECT_EQ(client->RematchCount, 0);
  // The two pointers have different static types, so the server one is converted to the client
  // interface before the addresses are compared. Equality means one shared object, not an equal
  // copy.
  EXPECT_EQ(client->P1().get(), static_cast<IPlayerGameplayProfile*>(server.P1().get()));
  EXPECT_TRUE(client->IsBotMatch());
  EXPECT_EQ(client->Seed, 7);
}

TEST(ServerMatchData, BotIsTheAllZeroIdNotTheBotSkill) {
  // A replay rebuilds its participants with an empty bot skill: its bot stays a bot.
  const ServerMatchData replayed("m", "eu", "", 7, 0, 1, ServerProfile("p-1", "p-1", Team::A, ""),
                                 ServerProfile(kBotPlayerId, kBotPlayerId, Team::B, ""), 7, true, "normalMatch");
  EXPECT_TRUE(replayed.P2()->IsBot());
  EXPECT_TRUE(replayed.IsBotMatch());
  EXPECT_TRUE(replayed.MatchData()->IsBotMatch());
  // The reverse case: a player with a bot skill but an ordinary id is not a bot.
  EXPECT_FALSE(ServerProfile("p-2", "t", Team::B, "easy")->IsBot());
}

TEST(ServerMatchData, ParticipantMapsEnumerateTheFirstPlayerFirst) {
  // "bob" would come first in a hash map; the maps keep P1 then P2.
  const auto alice = ServerProfile("alice", "tok-a", Team::A, "");
  const auto bob = ServerProfile("bob", "tok-b", Team::B, "");
  const ServerMatchData match("m", "eu", "T1", 7, 0, 1, alice, bob, 7, true, "normalMatch");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Copies a map into a vector in enumeration order. Looking keys up with at() would pass in any
  // order, so it could not check this.
  const auto entries = [](const auto& map) { return Entries(map.begin(), map.end()); };
  EXPECT_EQ(entries(match.AccessTokensByMetagameId()), (Entries{{"alice", "tok-a"}, {"bob", "tok-b"}}));
  EXPECT_EQ(entries(match.MetagameIdsByAccessToken()), (Entries{{"tok-a", "alice"}, {"tok-b", "bob"}}));
  // GameIds has int16_t values, which the Entries type cannot hold, hence the separate vector.
  const std::vector<std::pair<std::string, int16_t>> game_ids(match.GameIds().begin(), match.GameIds().end());
  EXPECT_EQ(game_ids, (std::vector<std::pair<std::string, int16_t>>{{"alice", 1}, {"bob", 2}}));
  // Keyed by game id too: P1 first even when its id is the larger one.
  const ServerMatchData swapped("m", "eu", "T1", 7, 0, 1, ServerProfile("alice", "tok-a", Team::B, ""),
                                ServerProfile("bob", "tok-b", Team::A, ""), 7, true, "normalMatch");
  // Here alice is P1 on Team::B with game id 2, and bob is P2 on Team::A with game id 1. A map
  // sorted by key would start with 1 and Team::A; these must start with 2 and Team::B, because P1
  // is entered first.
  EXPECT_EQ(swapped.MetagameIds().begin()->second, "alice");
  EXPECT_EQ(swapped.Profiles().begin()->first, 2);
  EXPECT_EQ(swapped.GameIdsByTeam().begin()->first, Team::B);
  EXPECT_EQ(swapped.TeamsByGameId().begin()->first, 2);
  // Reuses the matchmaking profiles inside alice and bob, so the tokens must match those seen
  // through the match descriptor.
  const ServerMatchmakingData matchmaking("m", "T1", 1, 7, alice->MatchmakingProfile(), bob->MatchmakingProfile(), {},
                                          0, "normalMatch");
  EXPECT_EQ(entries(matchmaking.GetAccessTokens()), (Entries{{"tok-a", "alice"}, {"tok-b", "bob"}}));
}

// Both profiles carry player id "a" with game ids 1 and 2. GameIds therefore holds a single entry,
// the later 2, while MetagameIds is keyed by the distinct game ids and keeps both.
TEST(BasicMatchData, MapsFollowProfileOrder) {
  BasicMatchData basic;
  basic.profiles.push_back({});
  basic.profiles.back().id = 1;
  basic.profiles.back().playerId = "a";
  basic.profiles.push_back({});
  basic.profiles.back().id = 2;
  basic.profiles.back().playerId = "a";
  EXPECT_EQ(basic.GameIds().at("a"), 2);
  EXPECT_EQ(basic.GameIds().size(), 1u);
  EXPECT_EQ(basic.MetagameIds().size(), 2u);
  // Team::None has an opposing team as well: it is treated like Team::A and gives Team::B.
  EXPECT_EQ(GetOpposingTeam(Team::None), Team::B);
  EXPECT_EQ(GetOpposingTeam(Team::B), Team::A);
}

}  // namespace
}  // namespace gameplay_data
