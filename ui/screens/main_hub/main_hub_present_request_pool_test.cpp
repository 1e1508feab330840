// The popup chooser over the fixture login's caches with a recording hub:
// the first trigger whose condition holds opens its popup, each trigger's
// condition read from its cache (a table, each row turned off and on), the
// requests the match flow files and what their callbacks clear, the tour
// unlock, the inbox message consumed on the way, the maxed-card trade's
// seen flag, PresentAll, the match warning, and the device-wide sync flag.

#include "ui/screens/main_hub/main_hub_present_request_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/remote_config.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_hub_events.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/gamecenter_sync.h"

namespace main_hub {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::FixtureLogin;
using T = MainHubTrigger;

// Seconds in a day, the unit the fixture's clock is moved in.
constexpr int64_t kDay = 86400;

// Records the texts and drops the callback; the rest of the wireframe is inherited from the null
// implementation.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// One login with its hub: the fixture's caches, loaded, and a pool set up over them.
struct Hub {
  // The order matters. The memory takes the tours already unlocked when it is built, so the caches
  // must be loaded first, and Dependencies() dereferences the memory, so Setup must follow it. The
  // finished action captures `this`; the pool member cannot be copied, which keeps the hub from
  // being copied away from under it.
  Hub() {
    login.LoadAll();
    memory.emplace(*login.Caches().PlayerCache, Tours(), login.Preferences());
    pool.Setup(Dependencies());
    pool.SetOnPresentationFinished([this] { ++finished_runs; });
  }
  // The values are matched to the struct by position, so they must follow its declaration order.
  // They refer to this hub's own members and caches, so a pool set up with them must not be used
  // after the hub is gone.
  MainHubPresentRequestPoolDependencies Dependencies() {
    const metagame::CacheCollection& c = login.Caches();
    return {wireframe,         *c.PlayerCache, *c.ShopCache,          *c.LeagueCache, *c.BagCache, *c.TournamentCache,
            *c.PiggyBankCache, *c.SeasonCache, *c.ChampionBadgeCache, events,         Tours(),     inbox,
            tournament,        *memory,        *c.MaxedCardTradeCache};
  }
  const metagame::IToursConfig& Tours() const { return *login.Configs().ToursConfig(); }
  const metagame::CacheCollection& Caches() const { return login.Caches(); }

  bool Present(const std::vector<MainHubTrigger>& triggers) { return pool.PresentAny(&presenter, triggers); }
  // Hands over the recorded calls and empties the list, so each check sees only what was opened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(presenter.calls, {}); }
  // Moves the callback out before running it, so the slot is empty afterwards and cannot be run a
  // second time by mistake. A popup that was given a callback must have been presented first.
  void RunCallback() { std::exchange(presenter.callback, nullptr)(); }
  void RunFinished() { std::exchange(presenter.finished, nullptr)(); }
  // Starts from a default-constructed record, not from the one in force: settings that `change`
  // leaves alone get their defaults.
  void ChangeRemoteConfig(const std::function<void(core::RemoteConfig&)>& change) {
    auto record = std::make_shared<core::RemoteConfig>();
    change(*record);
    login.Runtime().UpdateRemoteConfiguration(std::move(record));
  }

  // Declared first because `events` is initialised from it; members are built in declaration
  // order.
  FixtureLogin login;
  MessageWireframe wireframe;
  metagame::PlayerLifetimeEvents events{login.Player(), login.Preferences()};
  testing_main_hub::RecordingInboxPopupEvent inbox;
  testing_main_hub::RecordingTournamentEvent tournament;
  // Built over the loaded caches.
  std::optional<TourUnlockMemory> memory;
  // Declared after the objects it refers to, so it is destroyed before them.
  MainHubPresentRequestPool pool;
  testing_main_hub::RecordingMainHubPresenter presenter;
  // Counts runs of the finished action, whether the pool runs it itself or a test runs the
  // presenter's copy.
  int finished_runs = 0;
};

// Ranking(2) holds the entries p0 and p1. The recorded call prints just the number of rows, which
// is enough to tell one request from another.
metagame::LeagueRanking Ranking(int rows) {
  std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> entries;
  for (int i = 0; i < rows; ++i) {
    entries.push_back(
        std::make_shared<metagame::LeaguePlayerEntry>("p" + std::to_string(i), "name", i + 1, 10, false, std::nullopt));
  }
  return metagame::LeagueRanking(3, 3, std::move(entries));
}

// ---- The chooser ----

TEST(HubPopupChooser, TheFirstTriggerWhoseConditionHoldsOpensAndTheOthersWaitForTheNextCall) {
  // In the fixture the league has not expired and a chest is pending, so of the three triggers
  // below Rating and PendingChests hold, and Rating comes first.
  Hub hub;
  hub.pool.RequestPresentRating();
  hub.pool.RequestPresentLeagueRankUp(Ranking(2), 4, 2);
  EXPECT_TRUE(hub.Present({T::LeagueChange, T::Rating, T::PendingChests}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentRating"));
  EXPECT_EQ(hub.finished_runs, 0);
  hub.RunFinished();
  EXPECT_EQ(hub.finished_runs, 1) << "the presenter is handed the finished action";

  // Running the callback removes the rating key. Without this step the next call would open the
  // rating again and never reach the chest.
  hub.RunCallback();
  EXPECT_TRUE(hub.Present({T::LeagueChange, T::Rating, T::PendingChests}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentPendingChests"));
  // The rank-up was filed before the first call, whose list did not even name it; that call
  // cleared it all the same.
  EXPECT_FALSE(hub.Present({T::LeagueRankUp})) << "the opened popup's call dropped the rank-up";
}

TEST(HubPopupChooser, WhenNothingHoldsTheRankUpIsDroppedTheFinishedActionRunsAndTheAnswerIsFalse) {
  Hub hub;
  // Three ways for nothing to hold: an empty list, two triggers whose conditions are false, and
  // the value 99, which matches no case of the switch.
  for (const std::vector<MainHubTrigger>& list :
       {std::vector<MainHubTrigger>{}, {T::LeagueChange, T::Rating}, {static_cast<MainHubTrigger>(99)}}) {
    hub.pool.RequestPresentLeagueRankUp(Ranking(1), 2, 1);
    // The last check of each round is itself a call that opens nothing and so runs the finished
    // action again; without the reset the next round would count from there.
    hub.finished_runs = 0;
    EXPECT_FALSE(hub.Present(list));
    EXPECT_EQ(hub.finished_runs, 1);
    EXPECT_THAT(hub.Take(), IsEmpty());
    EXPECT_FALSE(hub.Present({T::LeagueRankUp})) << "dropped at the end of the call";
  }
}

TEST(HubPopupChooser, WithoutAPresenterTheAnswerIsTrueAndNothingIsClearedOrRun) {
  Hub hub;
  hub.pool.RequestPresentLeagueRankUp(Ranking(1), 2, 1);
  hub.pool.RequestPresentRating();
  // Both triggers hold, yet the null check answers before the list is read.
  EXPECT_TRUE(hub.pool.PresentAny(nullptr, {T::Rating, T::LeagueRankUp}));
  // With a presenter an empty list would run the finished action; the count of 0 shows that the
  // null check comes first here too.
  hub.pool.PresentAll(nullptr, {});
  EXPECT_EQ(hub.finished_runs, 0);
  EXPECT_TRUE(hub.pool.ShouldShowRating());
  // The rank-up still opens, so neither call without a presenter cleared the fire-and-forget
  // requests.
  EXPECT_TRUE(hub.Present({T::LeagueRankUp}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentLeagueRankUp(2, 1, 1 rows)"));
}

TEST(HubPopupChooser, BeforeItsFirstSetupNoConditionHolds) {
  // A bare pool has an empty finished action as well, so this call also covers the test that
  // PresentAny makes before running it.
  MainHubPresentRequestPool pool;
  testing_main_hub::RecordingMainHubPresenter presenter;
  EXPECT_FALSE(pool.PresentAny(&presenter, {T::InterruptedBagOpening, T::TourUnlock, T::ChampionBadge}));
  // With no lifetime events to write to, the text is lost at once; PresentWarnings then returns
  // before it touches a wireframe.
  pool.RequestPresentMatchWarning("dropped");
  pool.PresentWarnings();
  EXPECT_THAT(presenter.calls, IsEmpty());
}

// ---- Each trigger's condition ----

struct TriggerCase {
  MainHubTrigger trigger;
  // The exact text the recording presenter logs for this popup.
  const char* line;
  // A pointer to the public condition, so that each row checks it next to what PresentAny does.
  bool (MainHubPresentRequestPool::*property)() const;
  // Each from the fixture's state: turns the condition off, or on; empty where the fixture already is so.
  std::function<void(Hub&)> off;
  std::function<void(Hub&)> on;
};

// Demands 1000 matches, more than the fixture's player has. Both offer triggers ask for an
// unlocked shop first, so this one change turns off either of them.
void LockTheShop(Hub& hub) {
  hub.ChangeRemoteConfig([](core::RemoteConfig& record) { record.SetMinimumMatchesToUnlockShop(1000); });
}

// Adds Tour3 to the player's payload, not relocked and with no trophies, and reloads the cache.
// That makes it the highest unlocked tour, which the tour memory has not seen.
void UnlockTour3(Hub& hub) {
  core::Json player = FixtureLogin::Payload("player");
  player["tours"]["Tour3"] = {{"trophies", 0}, {"relocked", false}};
  hub.Caches().UpdatePlayerCache(player);
}

// Changes two caches: the tour through the player's payload, the points through the store's. The
// piggy-bank condition is false in the fixture and holds after both.
void FillThePiggyBankOnItsTour(Hub& hub) {
  UnlockTour3(hub);
  core::Json store = FixtureLogin::Payload("store");
  store["piggyBank"]["points"] = 100;
  hub.Caches().UpdateShopCache(store);
}

// Signed up and left behind in the qualification round.
void DisqualifyFromTheTournament(Hub& hub) {
  // Builds the signed tournament from the payload's own next tournament and puts the player in a
  // single bracket with no matches played.
  core::Json tournament = FixtureLogin::Payload("event_tournament");
  core::Json bracket = {
      {"bracketId", "q"},
      {"promoted", true},
      {"qualificationSize", 1},
      {"players", core::Json::array({{{"id", hub.login.PlayerId()}, {"rank", 1}, {"totalMatches", 0}}})}};
  tournament["signedTournament"] = {
      {"tournament", tournament["nextTournament"]}, {"league", "rookie"}, {"brackets", core::Json::array({bracket})}};
  // Moves the clock three hours, 10800 seconds, past the fixture's time before the cache is
  // updated, so the new payload is taken in at the later time.
  hub.login.Clock().Set(FixtureLogin::kNow + 3 * 3600);
  hub.Caches().UpdateTournamentCache(tournament);
}

// 10 * 86400 - 60 = 863940 seconds after the fixture's time, one minute short of ten days.
void NearTheSeasonsEnd(Hub& hub) { hub.login.Clock().Set(FixtureLogin::kNow + 10 * kDay - 60); }

// A null `off` means the condition is false in the fixture as loaded, a null `on` that it already
// holds. The champion badge has two rows because two separate occasions open it. Triggers that
// depend on filed requests, the tour memory, the inbox or the maxed-card flag have tests of their
// own below.
const TriggerCase kTriggerCases[] = {
    {T::InterruptedBagOpening, "PresentInterruptedBag", &MainHubPresentRequestPool::ShouldShowInterruptedBagOpening,
     [](Hub& hub) { hub.Caches().BagCache->UpdateOpeningChestQueue(core::Json::array()); }, nullptr},
    {T::IntrusiveOffers, "PresentIntrusiveOffers", &MainHubPresentRequestPool::ShouldShowIntrusiveOffers, LockTheShop,
     nullptr},
    {T::Offers, "PresentOffers", &MainHubPresentRequestPool::ShouldShowOffers, LockTheShop, nullptr},
    {T::PiggyBank, "PresentPiggyBank", &MainHubPresentRequestPool::ShouldShowPiggyBank, nullptr,
     FillThePiggyBankOnItsTour},
    {T::PendingChests, "PresentPendingChests", &MainHubPresentRequestPool::ShouldShowPendingChests,
     [](Hub& hub) { hub.Caches().BagCache->UpdatePendingChests({}); }, nullptr},
    {T::TournamentEvent, "PresentTournamentEvent", &MainHubPresentRequestPool::ShouldShowTournamentEvent, nullptr,
     [](Hub& hub) { hub.tournament.due = true; }},
    {T::LeagueChange, "PresentChangeLeague", &MainHubPresentRequestPool::ShouldShowLeagueChange, nullptr,
     [](Hub& hub) { hub.login.Clock().Advance(hub.Caches().LeagueCache->LeagueSecondsLeft() + 1); }},
    {T::TournamentTransition, "PresentTournamentTransition", &MainHubPresentRequestPool::ShouldShowTournamentTransition,
     nullptr, DisqualifyFromTheTournament},
    {T::SeasonStart, "PresentSeasonStart", &MainHubPresentRequestPool::ShouldShowSeasonStart,
     [](Hub& hub) { hub.Caches().SeasonCache->CurrentSeason()->SetSeenSeasonStart(true); }, nullptr},
    {T::SeasonEnd, "PresentSeasonEnd", &MainHubPresentRequestPool::ShouldShowSeasonEnd, nullptr, NearTheSeasonsEnd},
    {T::PreviousSeasonRewards, "PresentPreviousSeasonRewards",
     &MainHubPresentRequestPool::ShouldShowPreviousSeasonRewards,
     [](Hub& hub) {
       // Reloads the season without its previous one, which leaves no past rewards to claim.
       core::Json season = FixtureLogin::Payload("season");
       season.erase("previousSeason");
       hub.Caches().UpdateSeasonCache(season);
     },
     nullptr},
    // Expired on its first level, last chance not used.
    {T::ChampionBadge, "PresentChampionBadgePopup", &MainHubPresentRequestPool::ShouldShowChampionBadgePopup, nullptr,
     [](Hub& hub) { hub.login.Clock().Advance(kDay + 1); }},
    // Filled by the last match, its full notice not seen.
    {T::ChampionBadge, "PresentChampionBadgePopup", &MainHubPresentRequestPool::ShouldShowChampionBadgePopup, nullptr,
     [](Hub& hub) { hub.Caches().ChampionBadgeCache->UpdateAfterMatch(100000); }},
};

TEST(HubPopupChooser, EachCacheTriggerOpensItsPopupExactlyWhileItsConditionHolds) {
  for (const TriggerCase& c : kTriggerCases) {
    SCOPED_TRACE(c.line);
    // Each half of a row gets a fresh hub, so a change made for one state cannot leak into the
    // other. It also keeps the finished action that this failing call runs out of the count
    // checked at the end.
    Hub off;
    if (c.off) c.off(off);
    EXPECT_FALSE((off.pool.*c.property)());
    EXPECT_FALSE(off.Present({c.trigger}));
    EXPECT_THAT(off.Take(), IsEmpty());
    Hub hub;
    if (c.on) c.on(hub);
    EXPECT_TRUE((hub.pool.*c.property)());
    // An ASSERT, since the callbacks run below exist only if the popup was opened.
    ASSERT_TRUE(hub.Present({c.trigger}));
    EXPECT_THAT(hub.Take(), ElementsAre(c.line));
    hub.RunCallback();
    hub.RunFinished();
    EXPECT_EQ(hub.finished_runs, 1) << "the finished callback is the finished action";
  }
}

TEST(HubPopupChooser, AFullBadgeWhoseNoticeWasSeenOpensNothing) {
  Hub hub;
  // Same step as the table's second badge row, where the condition holds; marking the notice as
  // seen is the only difference.
  hub.Caches().ChampionBadgeCache->UpdateAfterMatch(100000);
  hub.Caches().ChampionBadgeCache->SetCurrentBadgeFullAsSeen();
  EXPECT_FALSE(hub.pool.ShouldShowChampionBadgePopup());
}

// ---- Requests of the match flow ----

TEST(HubPopupChooser, RatingAndDoubleLossRequestsOpenOncePerKeyAndGoWhenThePresenterTakesThem) {
  // Both are session requests with the same life, so one body covers them through member pointers.
  const struct {
    MainHubTrigger trigger;
    const char* line;
    void (MainHubPresentRequestPool::*request)();
    bool (MainHubPresentRequestPool::*property)() const;
  } cases[] = {
      {T::Rating, "PresentRating", &MainHubPresentRequestPool::RequestPresentRating,
       &MainHubPresentRequestPool::ShouldShowRating},
      {T::DoubleLossOffers, "PresentDoubleLossOffer", &MainHubPresentRequestPool::RequestPresentDoubleOfferLoss,
       &MainHubPresentRequestPool::ShouldShowDoubleLossOffers},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Hub hub;
    EXPECT_FALSE((hub.pool.*c.property)());
    (hub.pool.*c.request)();
    (hub.pool.*c.request)();
    EXPECT_TRUE(hub.Present({c.trigger}));
    EXPECT_THAT(hub.Take(), ElementsAre(c.line));
    // Throws the callback away without running it, as a presenter would that never took the popup
    // in hand. The key therefore stays and the next call opens the popup again.
    hub.presenter.callback = nullptr;
    EXPECT_TRUE((hub.pool.*c.property)()) << "not taken in hand: offered again";
    EXPECT_TRUE(hub.Present({c.trigger}));
    // One run is enough although the request was filed twice, because the set holds the key once.
    hub.RunCallback();
    EXPECT_FALSE((hub.pool.*c.property)()) << "one key: two requests open one popup";
    EXPECT_FALSE(hub.Present({c.trigger}));
  }
  // Withdrawing is checked for the rating alone; the pool offers no such method for the
  // double-loss offer.
  Hub hub;
  hub.pool.RequestPresentRating();
  hub.pool.ForgetPresentRating();
  EXPECT_FALSE(hub.pool.ShouldShowRating());
}

TEST(HubPopupChooser, ACallbackThatOutlivesThePoolDoesNothing) {
  Hub hub;
  // A pool apart from the hub's own, so it can be destroyed while the presenter still holds its
  // callback.
  auto pool = std::make_unique<MainHubPresentRequestPool>();
  pool->Setup(hub.Dependencies());
  pool->RequestPresentRating();
  ASSERT_TRUE(pool->PresentAny(&hub.presenter, {T::Rating}));
  pool.reset();
  // There is no expectation to check: the callback must find its weak pointer expired and return
  // without touching the destroyed pool's keys.
  hub.RunCallback();
}

TEST(HubPopupChooser, TheRankUpOpensWithItsLatestRequestUntilForgotten) {
  Hub hub;
  hub.pool.RequestPresentLeagueRankUp(Ranking(1), 9, 8);
  // Replaces the request for 9 to 8, so the popup shows 4 to 2 with five rows.
  hub.pool.RequestPresentLeagueRankUp(Ranking(5), 4, 2);
  EXPECT_TRUE(hub.Present({T::LeagueRankUp}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentLeagueRankUp(4, 2, 5 rows)"));
  // Filed anew because the call above already dropped the earlier one; otherwise the check would
  // pass without the Forget.
  hub.pool.RequestPresentLeagueRankUp(Ranking(1), 4, 2);
  hub.pool.ForgetPresentLeagueRankUpRequest();
  EXPECT_FALSE(hub.Present({T::LeagueRankUp}));
}

TEST(HubPopupChooser, ATourUnlockOpensForANewHighestTourAndStaysSeenOnceTaken) {
  Hub hub;
  // The memory was built over the loaded caches, so the tour it last saw and the highest one agree
  // until Tour3 is added.
  EXPECT_FALSE(hub.pool.ShouldShowTourUnlock()) << "the first memory takes the tours already unlocked";
  UnlockTour3(hub);
  EXPECT_TRUE(hub.Present({T::TourUnlock}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentTourUnlock(Tour3)"));
  EXPECT_EQ(hub.presenter.finished, nullptr) << "no finished callback";
  EXPECT_TRUE(hub.pool.ShouldShowTourUnlock()) << "offered again until the hub takes it";
  // Runs MarkLastSeen with the copied id, which stores Tour3 in the lifetime events and turns the
  // condition off.
  hub.RunCallback();
  EXPECT_FALSE(hub.pool.ShouldShowTourUnlock());
  EXPECT_EQ(hub.events.GetStringData(TourUnlockMemory::_kLastSeen), "Tour3");
  // Each call opened something and the popup got no finished callback, so nothing ran the action.
  EXPECT_EQ(hub.finished_runs, 0);
}

TEST(HubPopupChooser, TheInboxMessageIsConsumedOnTheWayAndOpensOnlyWhenThePlayerMaySeeIt) {
  Hub hub;
  hub.pool.RequestPresentRating();
  hub.inbox.has_message = true;
  // ConsumeMessage then answers false: the message is used up, no inbox popup opens, and the list
  // goes on to the rating.
  hub.inbox.may_see = false;
  EXPECT_TRUE(hub.Present({T::InboxPopup, T::Rating}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentRating"));
  EXPECT_EQ(hub.inbox.consumed, 1);

  // A new message is needed, since the first was consumed unseen.
  hub.inbox.has_message = true;
  hub.inbox.may_see = true;
  EXPECT_TRUE(hub.pool.ShouldShowInboxPopup());
  EXPECT_TRUE(hub.Present({T::InboxPopup}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentInboxPopup"));
  EXPECT_EQ(hub.inbox.consumed, 2);
  // Off although the popup's callbacks have not run: consuming the message is what ends the
  // condition.
  EXPECT_FALSE(hub.pool.ShouldShowInboxPopup());
}

TEST(HubPopupChooser, TheMaxedCardTradeMarksItsFlagSeenBeforeTheFinishedAction) {
  Hub hub;
  // The fixture's player already meets the trade conditions and has not seen the popup, so no
  // set-up is needed.
  EXPECT_TRUE(hub.Present({T::MaxedCardTradeAvailable}));
  EXPECT_THAT(hub.Take(), ElementsAre("PresentMaxedTradeCardAvailablePopup"));
  // This popup takes a single callback, which the recorder keeps as the finished one.
  EXPECT_EQ(hub.presenter.callback, nullptr);
  EXPECT_TRUE(hub.pool.ShouldShowMaxedCardTradeAvailablePopup()) << "seen only once its flow is over";
  bool seen_first = false;
  // Replaces the action while the popup is open. The popup's wrapper still holds the earlier one,
  // so the run below raises the counter and `seen_first` stays false.
  hub.pool.SetOnPresentationFinished(
      [&] { seen_first = hub.events.HasSeen(MainHubPresentRequestPool::kMaxedTradeAvailableLifetimeEvent); });
  hub.RunFinished();
  EXPECT_EQ(hub.finished_runs, 1) << "the finished action of the call";
  EXPECT_FALSE(seen_first) << "the later action is not the one handed out";
  EXPECT_FALSE(hub.pool.ShouldShowMaxedCardTradeAvailablePopup());
}

TEST(HubPopupChooser, PresentAllOpensEveryHoldingPopupInOrderThenDropsTheRankUp) {
  Hub hub;
  hub.pool.RequestPresentLeagueRankUp(Ranking(1), 2, 1);
  // LeagueChange does not hold and is skipped without ending the walk; the other three open in
  // list order, not in the order of the enumeration.
  hub.pool.PresentAll(&hub.presenter, {T::LeagueChange, T::LeagueRankUp, T::PendingChests, T::InterruptedBagOpening});
  EXPECT_THAT(hub.Take(),
              ElementsAre("PresentLeagueRankUp(2, 1, 1 rows)", "PresentPendingChests", "PresentInterruptedBag"));
  // The three popups were handed the action, but none has finished, and PresentAll runs it itself
  // only for an empty list.
  EXPECT_EQ(hub.finished_runs, 0);
  EXPECT_FALSE(hub.Present({T::LeagueRankUp}));
  // The check above opened nothing and so ran the finished action; the count starts over for the
  // empty list.
  hub.finished_runs = 0;
  hub.pool.PresentAll(&hub.presenter, {});
  EXPECT_EQ(hub.finished_runs, 1);
}

TEST(HubPopupChooser, ASecondSetupKeepsTheRequestsAndTheFinishedAction) {
  Hub hub;
  hub.pool.RequestPresentRating();
  // Setup fills in its do-nothing action only when none is set, so the counting action must
  // survive this second call.
  hub.pool.Setup(hub.Dependencies());
  // An empty list makes the pool run its action, which shows which one it still holds.
  EXPECT_FALSE(hub.Present({}));
  EXPECT_EQ(hub.finished_runs, 1);
  EXPECT_TRUE(hub.pool.ShouldShowRating());
}

// ---- Warnings and the sync flag ----

TEST(HubPopupChooser, AStoredWarningShowsOnceAndAnEmptyOneStaysUnshown) {
  Hub hub;
  // The preference key behind the lifetime event: the player's id, an underscore and the event's
  // name, so each player has their own warning.
  const std::string key = hub.login.PlayerId() + "_" + MainHubPresentRequestPool::kMessageWarning;
  hub.pool.RequestPresentMatchWarning("old");
  hub.pool.RequestPresentMatchWarning("Match cancelled");
  EXPECT_EQ(hub.login.Preferences().GetString(key), "Match cancelled");
  hub.pool.PresentWarnings();
  // The first call deleted the text, so this one shows nothing and the wireframe has a single
  // message.
  hub.pool.PresentWarnings();
  EXPECT_THAT(hub.wireframe.messages, ElementsAre("Match cancelled"));
  EXPECT_FALSE(hub.login.Preferences().HasKey(key));

  hub.pool.RequestPresentMatchWarning("");
  hub.pool.PresentWarnings();
  EXPECT_THAT(hub.wireframe.messages, ElementsAre("Match cancelled"));
  // PresentWarnings returns on an empty text before it reaches the deletion, so the key remains.
  EXPECT_TRUE(hub.login.Preferences().HasKey(key));
}

// Each line builds a new GamecenterSync over the same preferences, so the flag has to live there
// and not in the object. Its key carries no player id, unlike the warning's key above.
TEST(GamecenterSync, TheSyncPromptIsShownOncePerDeviceWhoeverIsLoggedIn) {
  engine::Preferences preferences;
  EXPECT_TRUE(GamecenterSync(preferences).ShouldShowGamecenterSync());
  GamecenterSync(preferences).GamecenterSyncShown();
  EXPECT_EQ(preferences.GetInt("gamecenter_sync_shown"), 1);
  EXPECT_FALSE(GamecenterSync(preferences).ShouldShowGamecenterSync());
  // A stored 0 counts the same as a missing key: the prompt is due again.
  preferences.SetInt("gamecenter_sync_shown", 0);
  EXPECT_TRUE(GamecenterSync(preferences).ShouldShowGamecenterSync());
}

}  // namespace
}  // namespace main_hub
