// The hub's events tab on the screen bench: the fixture login's caches with
// tournaments set by hand, recording tournament screens, a scripted bundle
// library and a recording hub around the tab.

#include "ui/screens/progression/events_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/camera.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_hub_events.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/tour_unlock_memory.h"
#include "ui/screens/progression/progression_test_support.h"
#include "ui/screens/progression/view_templates.h"

namespace progression {
namespace {

using metagame::testing::kHour;
using metagame::testing::kT0;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The arguments of one RefreshedTournament call. The round name is held by value because the call
// passes it by reference, and it may be gone by the time a test reads the entry.
struct Refreshed {
  int32_t matches;
  std::string round;
  bool qualifying;
  int64_t remaining;
};

// Overrides the one report these tests check and leaves the rest to the null base. Entries are
// appended in call order, so the vector's size counts the reports and back() is the latest.
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void RefreshedTournament(int32_t total_matches, const std::string& round_type, bool qualifying,
                           int64_t remaining_time) override {
    refreshed.push_back({total_matches, round_type, qualifying, remaining_time});
  }
  std::vector<Refreshed> refreshed;
};

// Writes each call as text in a single list, so a test checks the calls and their order together.
// The source is part of the entry: presenting the tab gives "Start(Events)".
class RecordingMonitor final : public telemetry::IGameMonitor {
 public:
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override { calls.push_back("Start(" + source + ")"); }
  void Stop() override { calls.push_back("Stop"); }
  void Complete() override { calls.push_back("Complete"); }
  std::vector<std::string> calls;
};

// The smallest events config with a minimum tour. The hash is built from the tour id, so files for
// different tours never share one.
core::Json EventsFile(const std::string& min_tour) {
  return {{"code", "200"}, {"hash", "events-" + min_tour}, {"content", {{"tournaments", {{"minTourId", min_tour}}}}}};
}

class EventsTabTest : public ::testing::Test {
 protected:
  // The order matters here. The login loads first because the later steps read its caches and
  // configs, the templates are registered before the tabs are built from them, and the unlock
  // memory exists before the pool takes a reference to it.
  EventsTabTest() {
    login.LoadAll();
    // The tests set the tournaments themselves.
    Cache().SetSignedTournament(nullptr);
    Cache().SetNextTournament(nullptr);
    RegisterViewBuilders(bench.World());
    testing_progression::RegisterRecordingScreenTemplate(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // Without this the remote switch would decide every case as coming soon, and no test could
    // reach the later rules.
    bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableTournaments(true); });
    // Tour1 is a tour the fixture player has unlocked, so tournaments start out open. Tests that
    // need the lock raise it to Tour4.
    SetMinTour("Tour1");
    // Defined but not downloaded, which is the state that calls for the loading screen. Only
    // tournaments that name this bundle are affected.
    library.AddRemote("cup_bundle", 1000);
    memory.emplace(*Caches().PlayerCache, Tours(), login.Preferences());
    pool.Setup({bench.Wireframe(), *Caches().PlayerCache, *Caches().ShopCache, *Caches().LeagueCache,
                *Caches().BagCache, *Caches().TournamentCache, *Caches().PiggyBankCache, *Caches().SeasonCache,
                *Caches().ChampionBadgeCache, lifetime, Tours(), inbox, tournamentEvent, *memory,
                *Caches().MaxedCardTradeCache});
    engine::GameObject* rig = bench.World().Instantiate(
        [](engine::GameObject& root) {
          root.AddComponent<main_hub::MainHubCamera>()->_camera = root.AddComponent<engine::Camera>();
        },
        "HubCamera");
    camera = rig->GetComponent<main_hub::MainHubCamera>();
    shop = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Shop", tabLog);
    mainMenu = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "MainMenu", tabLog);
    lineUp = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "LineUp", tabLog);
  }

  const metagame::CacheCollection& Caches() const { return login.Caches(); }
  const metagame::IToursConfig& Tours() const { return *login.Configs().ToursConfig(); }
  metagame::TournamentCache& Cache() { return *Caches().TournamentCache; }
  // Changes the config alone. The tab keeps what it shows until a cache notification, a
  // presentation or a direct UpdateTabBarItem makes it read the config again.
  void SetMinTour(const std::string& tour) { eventsConfig.UpdateConfig(EventsFile(tour)); }

  // A tournament "cup-N" read at `now`, its art in `bundle` (none: the default art).
  std::shared_ptr<metagame::Tournament> Next(const std::string& id, std::optional<std::string> bundle = {}) {
    // The tournament works from the fixture's clock, so moving clock.now later changes its phase
    // without building a new one. The tab button test takes the same "cup-2" from teaser to open
    // registration this way.
    return std::make_shared<metagame::Tournament>(TournamentJson(id, bundle), clock, eventsConfig);
  }
  // The signed entry with one bracket per object (the player "me" of the
  // fixture id), each bracket ranking the player `rank` with `matches` played.
  std::shared_ptr<metagame::PlayerTournament> Signed(const std::string& id, int brackets, int rank, int matches,
                                                     std::optional<std::string> bundle = {}) {
    // The number of brackets stands for the rounds the player has reached: one for the
    // qualification, two for the intermediate round.
    core::Json list = core::Json::array();
    for (int i = 0; i < brackets; ++i) {
      // With a qualification size of 2, rank 2 is the last qualifying place and rank 3 just misses
      // it. The rival holds rank 1 in each bracket.
      list.push_back(
          {{"bracketId", "b" + std::to_string(i)},
           {"qualificationSize", 2},
           {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 4}},
                                          {{"id", login.Player().Id()}, {"rank", rank}, {"totalMatches", matches}}})}});
    }
    return std::make_shared<metagame::PlayerTournament>(
        &login.Player(),
        core::Json{{"tournament", TournamentJson(id, bundle)}, {"league", "rookie"}, {"brackets", list}}, clock,
        eventsConfig);
  }
  static core::Json TournamentJson(const std::string& id, const std::optional<std::string>& bundle) {
    core::Json json = metagame::testing::TournamentJson(id);
    // Without a bundle the override is left out altogether, so the tournament asks for no download
    // and its own screen is hosted directly.
    if (bundle) json["metadata"]["customization"] = {{"bundle", *bundle}, {"name", "CupAssets"}};
    return json;
  }

  // The hub: "Shop", "MainMenu", "LineUp", then the events tab, shown.
  void OpenTab() {
    // Set the clock, the config and the tournaments before calling OpenTab: the constructor
    // already reports the signed tournament, and the presentation below already chooses a screen.
    tab = std::make_shared<EventsViewController>(
        bench.World(), kEventsViewBuilder,
        EventsServices{factory, bench.Wireframe(), analytics, *Caches().PlayerCache, Cache(), eventsConfig, Tours(),
                       pool, monitor, loader, bench.Configuration(), texts},
        EventsHub{presenter, mainMenu, camera});
    hub = std::make_shared<testing_main_hub::RecordingTabBar>(bench.World(), tabLog);
    // The order of adding fixes the indices used throughout: Shop 0, MainMenu 1, LineUp 2 and the
    // events tab 3.
    for (const auto& other : {shop, mainMenu, lineUp}) hub->AddTab(other);
    hub->AddTab(tab);
    bench.Wireframe().ShowOnWindow(*hub);
    // The hub starts on the main menu and then switches, so the events tab is presented by a real
    // tab change. This also leaves a "MainMenu.Present" in the tab log.
    hub->ShowInitial(1);
    hub->Show(3);
  }
  // Usable only after OpenTab, since the tab is null before it and its button arrives when the tab
  // joins the hub.
  main_hub::MainHubTabBarItemView& Button() { return *tab->TabItemView(); }
  // The name of the hosted recording screen, or the teaser's title and message.
  std::string Hosted() {
    // Turns whatever is hosted into one comparable string: "SignUp(cup-2)" for a recording screen,
    // "title / message" for a teaser, "none" for no screen. "unknown" makes an unexpected type
    // fail the comparison instead of crashing.
    const auto& hosted = tab->HostedViewController();
    if (!hosted) return "none";
    if (auto* screen = dynamic_cast<testing_progression::RecordingScreen*>(hosted.get())) return screen->Name();
    auto* teaser = dynamic_cast<EventTeaserViewController*>(hosted.get());
    if (!teaser) return "unknown";
    return teaser->TView()->_title->GetText() + " / " + teaser->TView()->_message->GetText();
  }
  // Empties the shared vector but keeps the vector itself, so the factory's screens go on writing
  // to the same log and the next call returns only newer entries.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }

  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  testing::ArgumentTexts texts;
  testing_progression::Log log = std::make_shared<std::vector<std::string>>();
  // Members initialize in declaration order, so the bench and the log must stay above the factory,
  // just as the library must stay above the loader.
  testing_progression::RecordingProgressionFactory factory{bench.World(), log};
  RecordingAnalytics analytics;
  RecordingMonitor monitor;
  testing_main_hub::ScriptedBundleLibrary library;
  shared::AssetLoader loader{bench.World(), library};
  metagame::PlayerLifetimeEvents lifetime{login.Player(), login.Preferences()};
  testing_main_hub::RecordingInboxPopupEvent inbox;
  testing_main_hub::RecordingTournamentEvent tournamentEvent;
  std::optional<main_hub::TourUnlockMemory> memory;
  main_hub::MainHubPresentRequestPool pool;
  testing_main_hub::RecordingMainHubPresenter presenter;
  main_hub::MainHubCamera* camera = nullptr;
  testing_main_hub::TabLog tabLog = std::make_shared<std::vector<std::string>>();
  // Built once the templates are registered.
  std::shared_ptr<testing_main_hub::RecordingTab> shop, mainMenu, lineUp;
  std::shared_ptr<testing_main_hub::RecordingTabBar> hub;
  // Declared last so that it is destroyed first. Together with the hub above it, it lets go of the
  // tab before the services, presenter and camera that the tab refers to are destroyed.
  std::shared_ptr<EventsViewController> tab;
};

// Walks one open tab through the rules by changing a single input at a time and notifying the
// cache. Earlier inputs stay in place, so each step also proves which rule wins over those already
// satisfied.
TEST_F(EventsTabTest, TheHostedScreenFollowsEveryCacheNotificationFirstRuleWinning) {
  clock.now = kT0 + 3 * kHour / 2;
  OpenTab();
  EXPECT_EQ(Hosted(), "events_coming_soon_title / events_coming_soon_message") << "no tournament at all";
  EXPECT_EQ(factory.teasers.back()->TView()->_header->GetText(), "events_label");
  EXPECT_EQ(factory.teasers.back()->TView()->_character->GetSprite(), engine::Sprite::Named("card-1"));

  Cache().SetNextTournament(Next("cup-2"));
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "SignUp(cup-2)");
  // "cup-2" is still the next tournament, so the cache now holds both and the expectation tests
  // their priority.
  Cache().SetSignedTournament(Signed("cup-1", 1, 2, 1));
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "Tournament(cup-1)") << "the signed tournament wins over the next one";
  Cache().NotifyObservers();
  EXPECT_THAT(TakeLog(), ElementsAre("SignUp(cup-2).Present", "SignUp(cup-2).Dismiss", "Tournament(cup-1).Present",
                                     "Tournament(cup-1).Dismiss", "Tournament(cup-1).Present"))
      << "a new screen on every decision";
  // One sign-up and two tournament screens: the repeated notification built a second "cup-1"
  // screen though nothing had changed. Teasers are kept in a separate list and do not count.
  EXPECT_EQ(factory.eventScreens.size(), 3u);

  // The fixture player (512 trophies) has not unlocked Tour4.
  SetMinTour("Tour4");
  Cache().NotifyObservers();
  // The tour number is read from the config, so the expected text keeps matching if the fixture's
  // tours are renumbered.
  const int32_t tour4 = Tours().GetTourById("Tour4").TourNumber();
  EXPECT_EQ(Hosted(), "events_locked_title / events_locked_message(" + std::to_string(tour4) + ")");
  SetMinTour("NoSuchTour");
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "events_coming_soon_title / events_coming_soon_message") << "logged, drawn as coming soon";

  // Unlocks tournaments again first. With "cup-1" still signed, the remote switch is then the only
  // possible reason for the teaser.
  SetMinTour("Tour1");
  // The empty edit does not set EnableTournaments, and the expectation relies on the switch then
  // being off.
  bench.ChangeRemoteConfig([](core::RemoteConfig&) {});
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "events_coming_soon_title / events_coming_soon_message") << "EnableTournaments off";

  // A factory that returns no screen must leave the tab hosting nothing, with the previous teaser
  // gone.
  factory.buildNothing = true;
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "none");
}

TEST_F(EventsTabTest, AMissingBundleShowsTheLoadingScreenWhichLeadsToTheTournamentOrTheMainMenu) {
  clock.now = kT0 + 3 * kHour / 2;
  Cache().SetSignedTournament(Signed("cup-1", 1, 2, 1, "cup_bundle"));
  OpenTab();
  EXPECT_EQ(Hosted(), "Loading(cup_bundle)");
  EXPECT_THAT(library.calls, ElementsAre("load cup_bundle"));

  library.Finish("cup_bundle");
  auto loading = factory.eventScreens.back();
  // Stands in for the loading screen reporting that it is done. This notifies the cache, and the
  // new choice finds the bundle downloaded, so the tournament's own screen takes over.
  loading->onComplete();
  EXPECT_EQ(Hosted(), "Tournament(cup-1)");

  // Leaving a loading screen shows the main menu, by identity: index 2 is the line-up here.
  library.AddRemote("other_bundle", 1000);
  Cache().SetSignedTournament(Signed("cup-3", 1, 2, 1, "other_bundle"));
  Cache().NotifyObservers();
  EXPECT_EQ(Hosted(), "Loading(other_bundle)");
  // Opening the hub already logged a "MainMenu.Present". Clearing the log ensures that the one
  // found below comes from leaving the loading screen.
  tabLog->clear();
  factory.eventScreens.back()->onExit();
  EXPECT_EQ(hub->ShownIndex(), 1);
  EXPECT_THAT(*tabLog, ::testing::Contains("MainMenu.Present"));

  // A bundle the library does not define: the tournament with its default art.
  Cache().SetSignedTournament(Signed("cup-4", 1, 2, 1, "undefined_bundle"));
  // No notification is needed after the tournament changes: the tab was dismissed, and presenting
  // it again chooses the screen afresh.
  hub->Show(3);
  EXPECT_EQ(Hosted(), "Tournament(cup-4)");
}

TEST_F(EventsTabTest, TheTabButtonShowsTheTeaserBadgeTheRegistrationTextOrTheHighlight) {
  // Before the qualification: the next tournament is a teaser.
  clock.now = kT0;
  Cache().SetNextTournament(Next("cup-2"));
  // "cup-2" is an unseen teaser that would earn the badge, so an untouched button shows that the
  // lock is checked first.
  SetMinTour("Tour4");
  OpenTab();
  EXPECT_FALSE(Button().ShouldShowBadge()) << "locked: untouched";
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::None);

  SetMinTour("Tour1");
  // Called directly because a config change sends no cache notification.
  tab->UpdateTabBarItem();
  EXPECT_TRUE(Button().ShouldShowBadge());
  EXPECT_EQ(Button().textBadge->GetText(), "!");
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::None);

  // Registration open and unseen: the text; seen: the highlight; a signed tournament with matches left: the highlight.
  clock.now = kT0 + 3 * kHour / 2;
  Cache().NotifyObservers();
  EXPECT_FALSE(Button().ShouldShowBadge());
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::Message);
  EXPECT_EQ(Button().textMsg->GetText(), "tab_bar_event_available");
  Cache().SeenTournament(*Cache().NextTournament());
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::Highlight) << "SeenTransition updates it";
  // The next tournament is already seen and gave the highlight above. Once a signed one exists its
  // matches decide instead: 5 played clears the highlight, 1 played brings it back.
  Cache().SetSignedTournament(Signed("cup-1", 1, 2, 5));
  Cache().NotifyObservers();
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::None) << "all matches played";
  Cache().SetSignedTournament(Signed("cup-1", 1, 2, 1));
  Cache().NotifyObservers();
  EXPECT_EQ(Button().GetNotificationType(), main_hub::NotificationType::Highlight);
}

// Follows the side effects of being shown and hidden, then checks that a destroyed tab leaves
// nothing behind in the cache.
TEST_F(EventsTabTest, PresentingMeasuresOffersTheRoundEndAndTurnsTheCameraOff) {
  clock.now = kT0 + 7 * kHour / 2;
  // Two brackets: the player reached the intermediate round, not celebrated yet.
  Cache().SetSignedTournament(Signed("cup-1", 2, 2, 1));
  OpenTab();
  EXPECT_THAT(monitor.calls, ElementsAre("Start(Events)"));
  EXPECT_THAT(presenter.calls, ElementsAre("PresentTournamentTransition"));
  EXPECT_FALSE(camera->GetCameraActive());

  hub->Show(1);
  EXPECT_THAT(monitor.calls, ElementsAre("Start(Events)", "Complete"));
  EXPECT_TRUE(camera->GetCameraActive());
  const size_t screens = factory.eventScreens.size();
  Cache().NotifyObservers();
  EXPECT_EQ(factory.eventScreens.size(), screens) << "not presented: nothing rebuilt";

  hub->Destroy();
  // Counted after Destroy but before the last references go. An equal count afterwards means
  // Destroy had already removed the tab's observers, and the final notification must not reach the
  // freed tab.
  const size_t observers = Cache().ObserverCount();
  tab.reset();
  hub.reset();
  EXPECT_EQ(Cache().ObserverCount(), observers);
  Cache().NotifyObservers();
}

TEST_F(EventsTabTest, EveryCacheChangeReportsTheSignedTournament) {
  clock.now = kT0 + 3 * kHour / 2;
  Cache().SetSignedTournament(Signed("cup-1", 1, 2, 3));
  OpenTab();
  // Exactly one, although OpenTab also presents the tab: construction reports, presentation does
  // not.
  ASSERT_EQ(analytics.refreshed.size(), 1u) << "at construction";
  EXPECT_EQ(analytics.refreshed[0].matches, 3);
  EXPECT_EQ(analytics.refreshed[0].round, "Qualification");
  EXPECT_TRUE(analytics.refreshed[0].qualifying) << "rank 2 of a zone of 2";
  EXPECT_EQ(analytics.refreshed[0].remaining, kHour / 2);

  Cache().SetSignedTournament(Signed("cup-1", 1, 3, 3));
  Cache().NotifyObservers();
  EXPECT_FALSE(analytics.refreshed.back().qualifying);

  clock.now = kT0;  // before the first round: none active, waiting to start
  // Rank 1 would qualify in a running round, so the false below comes from no round being active.
  // The remaining time is then the lowest int64 value, not zero.
  Cache().SetSignedTournament(Signed("cup-1", 1, 1, 0));
  hub->Show(1);
  Cache().NotifyObservers();
  // One from construction, one for rank 3 and one for this notification. Removing the signed
  // tournament afterwards adds none.
  EXPECT_EQ(analytics.refreshed.size(), 3u) << "also while not presented";
  EXPECT_FALSE(analytics.refreshed.back().qualifying);
  EXPECT_EQ(analytics.refreshed.back().remaining, std::numeric_limits<int64_t>::min());

  Cache().SetSignedTournament(nullptr);
  Cache().NotifyObservers();
  EXPECT_EQ(analytics.refreshed.size(), 3u);
}

}  // namespace
}  // namespace progression
