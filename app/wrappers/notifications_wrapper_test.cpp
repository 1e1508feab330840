/*
 * Checks which notifications the wrapper builds, in what order, with which texts and at which
 * second. The fixture feeds it mock caches, a settable server clock and a device clock that runs
 * 100 seconds ahead, so an expected date shows which clock a rule is based on. Tests change what
 * the mocks return, build a list and look entries up by tag. One test goes further and drives the
 * notifications module through pause and resume against a recording plugin, and the last one
 * compares two Android levels.
 */
#include "app/wrappers/notifications_wrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/wrappers/notifications_wrapper_test_support.h"
#include "assets/items/bag_assets_factory.h"
#include "core/date_time_extensions.h"
#include "metagame/models/events_config.h"
#include "metagame/models/player.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/preferences.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/native/notifications_plugin.h"
#include "platform/native/protected_store.h"
#include "services/framework/app_date_time.h"

namespace services {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
namespace mt = metagame::testing;

constexpr int64_t kServerNow = mt::kT0 + 3 * mt::kHour / 2;  // inside the qualification round
// The gap tells the two clocks apart: a wait of 600 must give kDeviceNow + 600, whereas a date set
// by the server, such as an offer's end, is expected relative to kServerNow.
constexpr int64_t kDeviceNow = kServerNow + 100;
constexpr int64_t kDay = 24 * 3600;

// Texts are their key with the arguments in brackets: "key(a,b)".
class BracketLocalization final : public metagame::IMetagameLocalization {
 public:
  // Shows key and arguments in the result, so a test can check which arguments were passed and in
  // what order without real translations.
  std::string GetLocalizedString(std::string_view key, const LocalizationArguments& arguments) override {
    std::string text(key);
    // No arguments means no brackets, so a plain text compares equal to its key.
    if (arguments.empty()) return text;
    text += "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
      if (i > 0) text += ",";
      // An argument that is not a string adds nothing, but its comma is already written, so the
      // number of slots can still be read from the text.
      if (const auto* word = std::get_if<std::string>(&arguments[i].Get())) text += *word;
    }
    return text + ")";
  }
  Language SelectedLanguage() override { return Language::English; }
  std::string SelectedCulture() override { return ""; }
};

// Turns a fire date into whole epoch seconds, the unit of the constants above; fractions are cut
// off.
int64_t Seconds(const GameNotification& notification) {
  return std::chrono::duration_cast<std::chrono::seconds>(notification.FireUtcDate.time_since_epoch()).count();
}

// The defaults set in the constructor describe a player past onboarding with no bags, offers,
// tournament or season. The wrapper then builds three entries: shop expiry, league end and quest
// reset. Each test adds to that baseline. NiceMock keeps calls without an expectation from
// printing warnings.
class NotificationsWrapperTest : public ::testing::Test {
 protected:
  // The desktop default matters for the texts: emoji are filtered on Android alone, so the other
  // tests can compare titles with their emoji.
  explicit NotificationsWrapperTest(engine::RuntimePlatform platform = engine::RuntimePlatform::kDesktop)
      : world(Options(platform)) {
    server_clock->now = kServerNow;
    native::InstallDeviceInfoRetriever(world, device);
    auto art = std::make_shared<assets::BagAssets>();
    art->nameKey = "bag_gold_name";
    art->bagType = "gold";
    bag_art->bagAssets.push_back(art);
    events_config.UpdateConfig(mt::EventsFile());

    ON_CALL(*player, Name()).WillByDefault(ReturnRef(name));
    // A tour other than Tour1, since Tour1 would suppress all tournament notifications.
    ON_CALL(*player, HighestUnlockedTour(_))
        .WillByDefault(Return(metagame::TourConfig("Tour3", "tour_3", 3, 0, 0, 0, 0, 0, 0, 0, 0, false)));
    ON_CALL(*shop, RemoteOffers()).WillByDefault(Return(mt::SequenceOf<metagame::RemoteOffer>({})));
    ON_CALL(*shop, SpecialOffers()).WillByDefault(Return(mt::SequenceOf<metagame::SpecialOfferPackData>({})));
    ON_CALL(*shop, ArenaOffers()).WillByDefault(Return(mt::SequenceOf<metagame::ArenaOfferPackData>({})));
    // With the shop already seen, the list has one SHOP_UPDATE entry instead of two, so looking it
    // up by tag is unambiguous.
    ON_CALL(*shop, HasSeenShop()).WillByDefault(Return(true));
    ON_CALL(*shop, ExpirationDate()).WillByDefault(Return(core::FromEpoch(kDeviceNow + 7200)));
    ON_CALL(*league, LeagueSecondsLeft()).WillByDefault(Return(3000));
    ON_CALL(*quests, TimeToExpire()).WillByDefault(Return(7200));
  }
  // Static because the constructor calls it to initialize `world`, before the other members exist.
  static engine::WorldOptions Options(engine::RuntimePlatform platform) {
    engine::WorldOptions options;
    options.platform = platform;
    return options;
  }
  // Built on first use and then kept, so repeated calls in one test work on the same wrapper. It
  // shares the mocks with the fixture, so a later ON_CALL takes effect at the next build.
  NotificationsWrapper& Wrapper() {
    if (!wrapper) {
      wrapper = std::make_unique<NotificationsWrapper>(
          world,
          NotificationsWrapper::Sources{bags, player, shop, league, tutorial, events, season, quests, tours, bag_art,
                                        server_clock, device_clock, std::make_shared<BracketLocalization>()});
    }
    return *wrapper;
  }
  // Keeps the list's order, so comparing the result checks presence, absence and sequence at once.
  static std::vector<std::string> Tags(const std::vector<GameNotification>& list) {
    std::vector<std::string> tags;
    for (const GameNotification& notification : list) tags.push_back(notification.AnalyticsId);
    return tags;
  }
  // Returns the first entry with the tag and throws if there is none, which the tests also use to
  // assert absence. The reference points into `list`, so the list has to be a named variable, not
  // the result of a call made in the same line.
  static const GameNotification& Find(const std::vector<GameNotification>& list, const std::string& tag) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& n) { return n.AnalyticsId == tag; });
    if (found == list.end()) throw std::out_of_range(tag);
    return *found;
  }
  // The date is read against the server clock. The victory bags in these tests are built from the
  // same JSON.
  static core::Json FreeBagJson(int64_t unlock_at) {
    return {{"unavailableUntil", mt::DateText(unlock_at)}, {"isNew", false}, {"tours", core::Json::object()}};
  }
  // A tournament signed in its qualification round, one bracket.
  std::shared_ptr<const metagame::PlayerTournament> SignedTournament() {
    // The player entry uses the id "me", the one tournament_player is constructed with. One
    // bracket is enough to get past the wrapper's check for empty brackets.
    const core::Json bracket = {{"bracketId", "b1"},
                                {"qualificationSize", 2},
                                {"players", core::Json::array({{{"id", "me"}, {"rank", 2}, {"totalMatches", 1}}})}};
    const core::Json data = {
        {"tournament", mt::TournamentJson()}, {"league", "rookie"}, {"brackets", core::Json::array({bracket})}};
    // The tournament is built from the fixture's player, clock and events configuration, so it is
    // meant to be used within the test that asked for it.
    return std::make_shared<metagame::PlayerTournament>(&tournament_player, data, *server_clock, events_config);
  }

  // Declared first so that it is destroyed last: the wrapper keeps a reference to it.
  engine::World world;
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  std::string name = "Ana";
  std::shared_ptr<NiceMock<mt::FakeBagCache>> bags = std::make_shared<NiceMock<mt::FakeBagCache>>();
  std::shared_ptr<NiceMock<mt::FakePlayerCache>> player = std::make_shared<NiceMock<mt::FakePlayerCache>>();
  std::shared_ptr<NiceMock<mt::FakeShopCache>> shop = std::make_shared<NiceMock<mt::FakeShopCache>>();
  std::shared_ptr<NiceMock<mt::FakeLeagueCache>> league = std::make_shared<NiceMock<mt::FakeLeagueCache>>();
  std::shared_ptr<NiceMock<mt::FakeTutorialCache>> tutorial = std::make_shared<NiceMock<mt::FakeTutorialCache>>();
  std::shared_ptr<NiceMock<mt::FakeTournamentCache>> events = std::make_shared<NiceMock<mt::FakeTournamentCache>>();
  std::shared_ptr<NiceMock<mt::FakeSeasonCache>> season = std::make_shared<NiceMock<mt::FakeSeasonCache>>();
  std::shared_ptr<NiceMock<mt::FakeQuestsCache>> quests = std::make_shared<NiceMock<mt::FakeQuestsCache>>();
  std::shared_ptr<metagame::ToursConfigs> tours = std::make_shared<metagame::ToursConfigs>();
  std::shared_ptr<assets::BagAssetsFactory> bag_art = std::make_shared<assets::BagAssetsFactory>();
  std::shared_ptr<mt::SetClock> server_clock = std::make_shared<mt::SetClock>();
  // The device clock counts in milliseconds, while the constants are in seconds.
  std::shared_ptr<core::ManualDeviceClock> device_clock = std::make_shared<core::ManualDeviceClock>(kDeviceNow * 1000);
  metagame::EventsConfig events_config;
  engine::Preferences tournament_preferences;
  native::MemoryProtectedStore store;
  // Constructed from the preferences and the store, which therefore have to be declared above it.
  metagame::Player tournament_player{{tournament_preferences, store}, "test", "token", "me"};
  // Declared last and so destroyed first, while the world and the caches still exist.
  std::unique_ptr<NotificationsWrapper> wrapper;
};

TEST_F(NotificationsWrapperTest, OnboardingGetsFourRemindersWithFourDifferentTitles) {
  ON_CALL(*tutorial, IsOnboardingTutorial()).WillByDefault(Return(true));
  const std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
  EXPECT_EQ(Tags(list), (std::vector<std::string>{"TUTORIAL_UNFINISHED_5", "TUTORIAL_UNFINISHED_60",
                                                  "TUTORIAL_UNFINISHED_120", "TUTORIAL_UNFINISHED_3600"}));
  // Which title goes with which delay is random, so the titles are compared as a set. Four entries
  // giving four distinct titles also proves that none was drawn twice.
  std::set<std::string> titles;
  const int64_t minutes[] = {5, 60, 120, 3600};
  for (size_t i = 0; i < list.size(); ++i) {
    titles.insert(list[i].Title);
    EXPECT_EQ(Seconds(list[i]), kDeviceNow + minutes[i] * 60);
    EXPECT_EQ(list[i].Message, "notification_play_now(Ana)");
  }
  EXPECT_EQ(titles, (std::set<std::string>{"notification_tutorial_1(🏋)", "notification_tutorial_2(👊)",
                                           "notification_tutorial_3(🏆,🎾)", "notification_tutorial_4(💪)"}));
  // The retention list takes the same onboarding path, so it has four entries too.
  EXPECT_EQ(Tags(Wrapper().GetRetentionNotifications()).size(), 4u);
}

TEST_F(NotificationsWrapperTest, AfterOnboardingTheListFollowsTheCaches) {
  const metagame::VictoryBag closest(10, FreeBagJson(kServerNow - 50));  // already unlocked: a past date
  const metagame::VictoryBag farthest(10, FreeBagJson(kServerNow + 600));
  // Returned below as both the closest and the farthest free bag, which is why one bag leads to
  // SPONSOR_BAG_1 and SPONSOR_BAG_2.
  const metagame::FreeBag free_bag(FreeBagJson(kServerNow + 60));
  const metagame::MatchBag unlocking(0, "gold_chest", "Tour3");
  ON_CALL(*bags, ClosestToOpenVictoryBag()).WillByDefault(Return(&closest));
  ON_CALL(*bags, FarthestToOpenVictoryBag()).WillByDefault(Return(&farthest));
  ON_CALL(*bags, ClosestToOpenFreeBag()).WillByDefault(Return(&free_bag));
  ON_CALL(*bags, FarthestToOpenFreeBag()).WillByDefault(Return(&free_bag));
  // No free chests are set up, so available match bags alone trigger FORGOT_TO_UNLOCK_BAG, and
  // FORGOT_TO_OPEN_BAG is missing from the expected tags.
  ON_CALL(*bags, AvailableMatchBags()).WillByDefault(Return(true));
  ON_CALL(*bags, IsAlreadyUnlocking()).WillByDefault(Return(true));
  ON_CALL(*bags, GetUnlockingMatchBag()).WillByDefault(Return(&unlocking));
  ON_CALL(*bags, SecondsToNextMatchBagUnlock()).WillByDefault(Return(900));
  // An unseen shop adds the five-minute reminder, so SHOP_UPDATE is expected twice, the reminder
  // first.
  ON_CALL(*shop, HasSeenShop()).WillByDefault(Return(false));

  const std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
  EXPECT_EQ(Tags(list), (std::vector<std::string>{"VICTORY_BAG_1", "VICTORY_BAG_2", "SPONSOR_BAG_1", "SPONSOR_BAG_2",
                                                  "FORGOT_TO_UNLOCK_BAG", "BAG_UNLOCKED", "SHOP_UPDATE", "SHOP_UPDATE",
                                                  "LEAGUE_ENDED", "QUESTS_RESET_NOTIFICATION"}));
  // Device now plus the server seconds left.
  EXPECT_EQ(Seconds(list[0]), kDeviceNow - 50);
  EXPECT_EQ(Seconds(list[1]), kDeviceNow + 600);
  // One emoji is drawn for both victory bags. Which of the two it is cannot be predicted, so the
  // next check accepts either.
  EXPECT_EQ(list[0].Title, list[1].Title);
  EXPECT_TRUE(list[0].Title == "notification_victory_bag(🔥)" || list[0].Title == "notification_victory_bag(💰)");
  EXPECT_EQ(Seconds(list[4]), kDeviceNow + 180);
  EXPECT_EQ(list[4].Message, "notification_forgotten_bag_message(Ana)");
  // The emoji on both sides is random, so just the middle argument is checked. Finding the art's
  // name key there, and not the bag's type, shows that the art was found.
  EXPECT_NE(list[5].Title.find(",bag_gold_name,"), std::string::npos) << list[5].Title;
  EXPECT_EQ(Seconds(list[5]), kDeviceNow + 900);
  EXPECT_EQ(Seconds(list[6]), kDeviceNow + 300);
  EXPECT_EQ(list[7].Message, "notification_shop_update_message2");
  // The shop's expiry is an absolute date that the fixture placed two hours after the device's
  // now; no wait is added to it.
  EXPECT_EQ(Seconds(list[7]), kDeviceNow + 7200);
  EXPECT_EQ(list[8].Title, "notification_league_ended(👑,🥇,🏆,🎾)");
  EXPECT_EQ(Seconds(list[8]), kDeviceNow + 3000);
  // Retention reuses the bag notifications.
  EXPECT_EQ(Tags(Wrapper().GetRetentionNotifications()).front(), "VICTORY_BAG_1");
}

TEST_F(NotificationsWrapperTest, FirstOfferThatCanStillBeBoughtWarnsAnHourBeforeItEnds) {
  BracketLocalization texts;
  // Builds an offer that differs from the others in id and end date alone, so its place in the
  // sequence and its end decide the outcome.
  auto offer = [&](const std::string& id, int64_t valid_until) {
    return std::make_shared<const metagame::RemoteOffer>(
        core::Json{{"id", id}, {"validUntil", mt::DateText(valid_until)}, {"packInfo", core::Json::object()}},
        *server_clock, texts);
  };
  // The order separates two possible rules. "open" comes before "later" but ends after it (10,800
  // against 9,000 seconds), so a warning at kServerNow + 7200 proves that the first purchasable
  // offer is taken, not the one that ends soonest, which would give 5,400.
  ON_CALL(*shop, RemoteOffers())
      .WillByDefault(Return(mt::SequenceOf<metagame::RemoteOffer>({offer("expired", kServerNow - 10),
                                                                   offer("open", kServerNow + 3 * 3600),
                                                                   offer("later", kServerNow + 9000)})));
  const std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
  EXPECT_EQ(std::ranges::count(Tags(list), "OFFER_EXPIRATION"), 1);
  const GameNotification& expiring = Find(list, "OFFER_EXPIRATION");
  EXPECT_EQ(Seconds(expiring), kServerNow + 2 * 3600);
  // The JSON carries no title, so the offer's default name key appears as the argument.
  EXPECT_EQ(expiring.Title, "notification_offer_expiration_title(segmented_offer_default_name)");
}

TEST_F(NotificationsWrapperTest, TournamentDeadlinesUnlessTheHighestTourIsTheFirst) {
  // HasSignedTournament stays false at first, which is the state the enrolment warning needs.
  ON_CALL(*events, HasAvailableTournament()).WillByDefault(Return(true));
  ON_CALL(*events, NextTournament())
      .WillByDefault(
          Return(std::make_shared<metagame::Tournament>(mt::TournamentJson(), *server_clock, events_config)));
  std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
  const GameNotification& enroll = Find(list, "TOURNAMENT_ENROLL_ENDING");
  // The expected date comes from the end of the qualification round alone; neither clock's now
  // enters into it.
  EXPECT_EQ(Seconds(enroll), mt::kQualification.end - kDay);
  EXPECT_EQ(enroll.Title, "notification_tournament_enroll_ending_title(cup_name,👑,🥇,🏆,🎾)");

  // The available tournament remains set, so the missing enrolment entry below is caused by the
  // signed tournament and by nothing else.
  const auto signed_up = SignedTournament();
  ON_CALL(*events, HasSignedTournament()).WillByDefault(Return(true));
  ON_CALL(*events, SignedTournament()).WillByDefault(Return(signed_up));
  list = Wrapper().GetLocalNotifications();
  EXPECT_THROW(Find(list, "TOURNAMENT_ENROLL_ENDING"), std::out_of_range);
  EXPECT_EQ(Seconds(Find(list, "TOURNAMENT_ROUND_ENDING")), mt::kQualification.end - kDay);
  // The tournament is in its qualification round, and the results message is built for a final
  // alone.
  EXPECT_THROW(Find(list, "TOURNAMENT_ROUND_RESULTS"), std::out_of_range);

  // The signed tournament is still in place, so what silences the tournament entries now is the
  // change of tour.
  ON_CALL(*player, HighestUnlockedTour(_))
      .WillByDefault(Return(metagame::TourConfig("Tour1", "tour_1", 1, 0, 0, 0, 0, 0, 0, 0, 0, false)));
  list = Wrapper().GetLocalNotifications();
  // rfind with position 0 can match only at the start of the tag, so npos means that the tag does
  // not begin with TOURNAMENT.
  for (const std::string& tag : Tags(list)) EXPECT_EQ(tag.rfind("TOURNAMENT", 0), std::string::npos) << tag;
}

TEST_F(NotificationsWrapperTest, QuestRemindersAroundTheLastHour) {
  ON_CALL(*quests, HasAnyIncompleteQuest()).WillByDefault(Return(true));
  // The two cases sit on either side of the one-hour threshold: exactly 3600 seconds left gives no
  // early warning, one second more does.
  const struct {
    int64_t time_to_expire;
    bool almost_resetting;
  } cases[] = {{3600, false}, {3601, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time_to_expire);
    ON_CALL(*quests, TimeToExpire()).WillByDefault(Return(c.time_to_expire));
    const std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
    EXPECT_EQ(Seconds(Find(list, "QUESTS_RESET_NOTIFICATION")), kDeviceNow + c.time_to_expire);
    const bool built = std::ranges::count(Tags(list), "QUESTS_UNCOMPLETED_ALMOST_RESETTING") == 1;
    EXPECT_EQ(built, c.almost_resetting);
    if (built) {
      // 3601 seconds left less the 3600 of the threshold leaves a wait of one second.
      EXPECT_EQ(Seconds(Find(list, "QUESTS_UNCOMPLETED_ALMOST_RESETTING")), kDeviceNow + 1);
    }
  }
  // The almost-completed reminder is built once: the cache remembers it.
  bool scheduled = false;
  ON_CALL(*quests, HasAnyAlmostCompletedQuest()).WillByDefault(Return(true));
  // Reads the local variable at each call, so the mock behaves like a cache that remembers the
  // flag set through the expectation below.
  ON_CALL(*quests, HasScheduledAlmostCompletedQuestNotification()).WillByDefault([&] { return scheduled; });
  // WillOnce also limits the call to one: if the second build set the flag again, the test would
  // fail.
  EXPECT_CALL(*quests, SetScheduledAlmostCompletedQuestNotification(true)).WillOnce([&](bool) { scheduled = true; });
  const std::vector<GameNotification> first = Wrapper().GetLocalNotifications();
  EXPECT_EQ(Seconds(Find(first, "QUESTS_RESET_ALMOST_COMPLETED")), kDeviceNow + 60);
  EXPECT_EQ(std::ranges::count(Tags(Wrapper().GetLocalNotifications()), "QUESTS_RESET_ALMOST_COMPLETED"), 0);
}

TEST_F(NotificationsWrapperTest, SeasonEndsAreComparedAsInstants) {
  NiceMock<mt::FakeLifetimeEvents> lifetime;
  // The season ends the given number of seconds after the device's now, because the wrapper
  // compares season ends with that clock. The rest of the JSON is an empty rewards track.
  auto season_ending_in = [&](int64_t seconds) {
    const core::Json data = {{"season",
                              {{"id", "S7"},
                               {"start", mt::DateText(kDeviceNow - 10 * kDay)},
                               {"end", mt::DateText(kDeviceNow + seconds)},
                               {"metadata", {{"currentSeasonNameKey", "season_7"}}}}},
                             {"rewardsTrack",
                              {{"lastClaimedMilestone", {{"free", -1}, {"premium", -1}}},
                               {"lastUnlockedMilestone", {{"free", -1}, {"premium", -1}}},
                               {"milestones", {{"free", core::Json::array()}, {"premium", core::Json::array()}}}}}};
    return std::make_unique<metagame::PlayerSeason>(data, *server_clock, lifetime, [] { return std::string("Tour3"); });
  };
  // The mock cache hands out a raw pointer, so the test has to own the season until the build is
  // done. With 12 hours left, the day-before instant is already 12 hours in the past.
  const auto soon = season_ending_in(12 * 3600);
  ON_CALL(*season, CurrentSeason()).WillByDefault(Return(soon.get()));
  std::vector<GameNotification> list = Wrapper().GetLocalNotifications();
  // The message for the next season comes 1800 seconds after this one ends: 43,200 + 1,800 =
  // 45,000 seconds from now.
  EXPECT_EQ(Seconds(Find(list, "SEASON_STARTED")), kDeviceNow + 12 * 3600 + 1800);
  EXPECT_THROW(Find(list, "SEASON_ENDED"), std::out_of_range);

  // Two days left puts the day-before instant one day ahead, so now the SEASON_ENDED entry is
  // built as well.
  const auto later = season_ending_in(2 * kDay);
  ON_CALL(*season, CurrentSeason()).WillByDefault(Return(later.get()));
  list = Wrapper().GetLocalNotifications();
  const GameNotification& ended = Find(list, "SEASON_ENDED");
  EXPECT_EQ(Seconds(ended), kDeviceNow + kDay);
  EXPECT_EQ(ended.Title, "season_ended_notification_title(season_7)");
  EXPECT_EQ(ended.Message, "season_ended_notification(🦄,season_7)");
  // Season entries are appended after all the others, and the day-before message is the later of
  // the two.
  EXPECT_EQ(Tags(list).back(), "SEASON_ENDED");
}

TEST_F(NotificationsWrapperTest, InitializedWrapperFeedsTheModuleThroughPauseAndResume) {
  auto plugin = std::make_shared<native::DesktopNotificationsPlugin>();
  native::InstallNotificationsPlugin(world, plugin);
  // The world's app time gets the same manual clock as the wrapper, so that both sides count from
  // one now and the expected wait comes out exactly.
  AppDateTimeSettings::Of(world).device_clock = device_clock;
  const metagame::FreeBag free_bag(FreeBagJson(kServerNow + 60));
  ON_CALL(*bags, ClosestToOpenFreeBag()).WillByDefault(Return(&free_bag));
  Wrapper().Initialize();
  world.RunFrame(0.0f);
  // Whatever the start and the first frame sent to the plugin is dropped, so the checks below see
  // the calls made by the pause alone.
  plugin->calls.clear();

  world.SetApplicationPause(true);
  std::vector<std::string> tags;
  // Scheduling calls are named by their first argument, the tag; a call without arguments, such as
  // Clear, is named by its operation.
  for (const auto& call : plugin->calls) tags.push_back(call.arguments.empty() ? call.operation : call.arguments[0]);
  // SHOP_UPDATE, LEAGUE_ENDED and the quest reset are in the future; the retention series reuses the sponsor bag.
  EXPECT_EQ(tags, (std::vector<std::string>{"Clear", "SPONSOR_BAG_1", "SHOP_UPDATE", "LEAGUE_ENDED",
                                            "QUESTS_RESET_NOTIFICATION", "retention1", "retention2", "retention3",
                                            "retention4", "retention5", "retention6", "retention7", "retention8"}));
  // The bag opens 60 seconds after the server's now, and the wait reaches the plugin as those same
  // 60 seconds, untouched by the 100-second gap between the clocks.
  EXPECT_EQ(plugin->calls[1].arguments[3], "60");
  plugin->calls.clear();
  world.SetApplicationPause(false);
  EXPECT_EQ(plugin->calls.size(), 9u);

  // A wrapper gone before the module answers nothing.
  wrapper.reset();
  plugin->calls.clear();
  world.SetApplicationPause(true);
  EXPECT_EQ(plugin->Operations(), std::vector<std::string>{"Clear"});
}

class AndroidNotificationsWrapperTest : public NotificationsWrapperTest {
 protected:
  AndroidNotificationsWrapperTest() : NotificationsWrapperTest(engine::RuntimePlatform::kAndroid) {}
};

TEST_F(AndroidNotificationsWrapperTest, OldAndroidTextsLoseTheirEmoji) {
  // 22 is the last level that loses its emoji and 23 the first that keeps them, so the pair pins
  // the boundary.
  for (const int32_t sdk : {22, 23}) {
    SCOPED_TRACE(sdk);
    // Each level gets its own world with its own device info, so nothing from the first round can
    // reach the second.
    engine::World phone(Options(engine::RuntimePlatform::kAndroid));
    auto retriever = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    retriever->sdk_int = sdk;
    native::InstallDeviceInfoRetriever(phone, retriever);
    // Constructed directly because Wrapper() is tied to the fixture's world. It is declared after
    // `phone` and is therefore destroyed before it.
    NotificationsWrapper on_phone(
        phone,
        NotificationsWrapper::Sources{bags, player, shop, league, tutorial, events, season, quests, tours, bag_art,
                                      server_clock, device_clock, std::make_shared<BracketLocalization>()});
    const std::vector<GameNotification> list = on_phone.GetLocalNotifications();
    const GameNotification& ended = Find(list, "LEAGUE_ENDED");
    // The emoji are removed from the finished text, so the brackets and the three commas between
    // the four arguments remain.
    EXPECT_EQ(ended.Title,
              sdk == 22 ? "notification_league_ended(,,,)" : "notification_league_ended(👑,🥇,🏆,🎾)");
  }
}

}  // namespace
}  // namespace services
