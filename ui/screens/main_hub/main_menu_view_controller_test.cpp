// The home tab in a hub over the fixture login on the screen bench, with
// the real view, the hub's real tour selection and popup chooser, and
// recording stand-ins for what the tab opens: the popup lists of the first
// and later presentations, the post-presentation step with the season
// points' flight, Play with the one-time full-slots popup, the tour
// selection and the way back, the back key, and the entrance's timings.

#include "ui/screens/main_hub/main_menu_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/bags_client.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/player_lifetime_events.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/main_hub/recording_hub_events.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/main_hub/tour_unlock_memory.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/view_templates.h"

namespace main_hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The season track's switch, set by the test.
class SwitchedPremium final : public core::MetagameCache<metagame::IPremiumCacheReadonly> {
 public:
  // Left empty so that a payload pushed through the cache interface cannot change the switch. Only
  // a direct write to `enabled` does, which keeps the value a test has set in force for its whole
  // run.
  void UpdateCache(const core::Json&) override {}
  bool IsEnabled() const override { return enabled; }
  bool enabled = true;
};

// Writes its lines into the same log as the popups, so a test can check where a measurement starts
// or completes relative to a popup's present and dismiss. Stop leaves no line, so tests that match
// the log exactly with ElementsAre would not see one.
class Monitor final : public telemetry::IGameMonitor {
 public:
  explicit Monitor(testing_main_hub::TabLog log) : log_(std::move(log)) {}
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override { log_->push_back("Monitor(" + source + ")"); }
  void Stop() override {}
  void Complete() override { log_->push_back("Monitor.Complete"); }

 private:
  testing_main_hub::TabLog log_;
};

// A mailbox with four unread mails.
class UnreadMailbox final : public services::IMailbox {
 public:
  services::Mailbox* News() override { return nullptr; }
  services::Mailbox* Inbox() override { return nullptr; }
  int32_t UnreadNewsCount() const override { return 4; }
  int32_t UnreadInboxCount() const override { return 0; }
  // Has to stay the sum of the two counts above, here 4 + 0. The inbox test expects the text "4"
  // once a match has been played.
  int32_t UnreadCount() const override { return 4; }
  engine::Event<>& UpdatedMetadata() override { return updated; }
  void ReadNews() override {}
  void ReadInbox() override {}
  void Initialize() override {}
  void RequestMetadata() override {}
  void Dispose() override {}
  engine::Event<> updated;
};

// The constructor wires the services but builds no tab: `menu` is null until OpenHome runs. A test
// therefore sets switches, caches and score first, calls OpenHome, and then usually plays the
// popup presenter's part by calling FinishPopups.
class MainMenuTest : public testing::HubBenchTest {
 protected:
  MainMenuTest() {
    // Must come before the request pool's setup, which dereferences this optional. Reading an
    // empty optional is undefined behaviour.
    memory.emplace(*Caches().PlayerCache, Tours(), fx.Backend().Login().Preferences());
    const metagame::CacheCollection& c = Caches();
    requestPool.Setup({Bench().Wireframe(), *c.PlayerCache, *c.ShopCache, *c.LeagueCache, *c.BagCache,
                       *c.TournamentCache, *c.PiggyBankCache, *c.SeasonCache, *c.ChampionBadgeCache, events, Tours(),
                       inbox, tournament, *memory, *c.MaxedCardTradeCache});
    menuScreens.texts = &texts;
    // Builds the real season button controller but first puts the recording bar into its view, so
    // the "Bar." lines come from the controller's own calls. The closure captures the fixture and
    // is valid only during the fixture's lifetime.
    menuScreens.season = [this](SeasonButtonView* view, const framework::ViewController& owner) {
      view->SetProgressBar(bar);
      return std::make_shared<SeasonButtonViewController>(
          view, owner,
          SeasonButtonViewController::Services{*Caches().SeasonCache, *Caches().QuestsCache, battlePass, states,
                                               assetLoader, Bench().AudioPlayer()});
    };
  }

  // The hub goes while the tab's services still exist.
  ~MainMenuTest() override {
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "End", log),
                                              nullptr);
  }

  // The hub with this home tab as its initial tab, presented, and the tour selection handed over.
  void OpenHome() {
    // The hub must exist before the tab, whose dependencies take a reference to it. The presenter
    // is set before anything is presented, because the first presentation already asks it for a
    // popup list.
    BuildHub();
    hub->SetPresenter(&presenter);
    hub->SetFriendlyMatchPopupViewController(friendly);
    // Every service is bound at this moment. The shop pointer is read here, so a derived fixture
    // has to redirect it before calling OpenHome. The configuration is an aliasing shared_ptr
    // built over an empty owner: it points at the login's runtime without owning it, and the login
    // must outlive the tab. Designated initializers have to follow the declaration order of the
    // struct, so a new dependency goes at its matching place in this list.
    menu = std::make_shared<MainMenuViewController>(
        World(), MainMenuViewControllerDependencies{
                     .hub = *hub,
                     .presentRequestPool = &requestPool,
                     .viewControllerFactory = menuScreens,
                     .hubScreens = hubScreens,
                     .basicScreens = Bench().Screens(),
                     .sceneWireframe = Bench().Wireframe(),
                     .wallet = wallet,
                     .playerCache = *Caches().PlayerCache,
                     .bagCache = *Caches().BagCache,
                     .inventory = *Caches().InventoryCache,
                     .leagueCache = *Caches().LeagueCache,
                     .questsCache = *Caches().QuestsCache,
                     .tutorialCache = *Caches().TutorialCache,
                     .championBadgeCache = *Caches().ChampionBadgeCache,
                     .pictureCache = *Caches().PictureCache,
                     .premiumCache = premium,
                     .seasonCache = *Caches().SeasonCache,
                     .battlePassStateHandler = battlePass,
                     .configuration = std::shared_ptr<const core::IRuntimeConfiguration>(
                         std::shared_ptr<void>(), &fx.Backend().Login().Runtime()),
                     .ads = ads,
                     .analytics = fx.Backend().Analytics(),
                     .gameMonitor = monitor,
                     .mailbox = &mailbox,
                     .externalRequestHandler = &external,
                     .audioPlayer = Bench().AudioPlayer(),
                     .texts = texts,
                     .bagsClient = bagsClient.get(),
                     .bagsConfig = fx.Backend().Configs().BagsConfig().get(),
                     .toursConfig = &Tours(),
                     .bagAssets = &bagArt,
                     .clock = &fx.Backend().Login().Clock(),
                     .offers = &offers,
                     .shopCache = shopCache,
                     .piggyBankCache = Caches().PiggyBankCache.get(),
                     .oneTimeOfferCache = Caches().OneTimeOfferCache.get(),
                     .viewAssets = &viewArt,
                     .championBadgeAssets = &badgeArt,
                     .devicePreferences = &fx.Backend().Login().Preferences(),
                     .viewTemplate = kMainMenuViewBuilder,
                 });
    // The tab is presented inside this call, before the tour selection is built. The first
    // presentation thus runs without a selection, and Play can be tried only after the hand-over
    // below.
    AddTabsAndPresent(menu);
    BuildSelection();
    menu->SetTourSelectionViewController(selection);
  }

  MainMenuView& View() { return *menu->TView(); }
  // Returns the recorded calls and empties the record in one step, so each use sees only what came
  // since the previous one. A bare call throws the earlier calls away.
  std::vector<std::string> Presented() { return std::exchange(presenter.calls, {}); }
  // Takes the callback out of the presenter before running it, so a new callback stored during the
  // run is not wiped afterwards. It works once per request: with no callback waiting, an empty
  // std::function is called, which throws std::bad_function_call.
  void FinishPopups() { std::exchange(presenter.finished, nullptr)(); }
  // The bag cache with those slots, one pending bag and no interrupted opening.
  void LoadBags(int32_t filledSlots) {
    // The same bag fills the slots and the pending list. The pending one is there even with no
    // filled slot, so LoadBags(0) still gives the first presentation something to show.
    const core::Json bag = {{"occupied", true},      {"tour", "Tour1"}, {"lockedUntil", "0001-01-01T00:00:00Z"},
                            {"subType", "silver"},   {"isNew", false},  {"speedUpCount", 0},
                            {"todaySpeedUpCount", 0}};
    core::Json slots = core::Json::array();
    // Filled slots come first and there are four in total: 0 leaves all empty, 4 fills all of
    // them, and a larger number acts like 4.
    for (int32_t i = 0; i < 4; ++i) {
      slots.push_back(i < filledSlots ? bag : core::Json{{"occupied", false}, {"todaySpeedUpCount", 0}});
    }
    // Only the first slot carries the refresh time. Taking front() is valid because the loop above
    // has added four entries whatever the argument.
    slots.front()["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
    Caches().BagCache->UpdateCache(
        {{"matchChests", slots},
         {"victoryChests", core::Json::array()},
         {"freeChests", core::Json::array()},
         {"pendingChests", core::Json::array({bag})},
         {"questChests", core::Json::array({core::Json{
                             {"tour", "Tour1"}, {"pointsFilled", 0}, {"subType", "q_small"}, {"positionInCycle", 1}}})},
         {"openingChestQueue", core::Json::array()}});
  }

  // Dereferences the lookup without a check, so the index has to name one of the four cells.
  BagViewCell& Cell(int32_t index) { return *View().GetMatchBagViewAtIndex(index); }
  // Lists the routes sent since the fixture was made. OpenHomeOver clears the logs and analytics
  // but not these, so tests look for a route with Contains instead of matching the whole list.
  std::vector<std::string> Routes() {
    std::vector<std::string> routes;
    for (const auto& sent : fx.Backend().SentRequests()) routes.push_back(sent.route);
    return routes;
  }
  // The home tab shown over these slots, its popups over and the logs cleared.
  void OpenHomeOver(const std::vector<core::Json>& slots) {
    // The slots go in before the tab is built, so the first presentation already lays its cells
    // out from them.
    LoadSlots(slots);
    OpenHome();
    // Running the post-presentation step comes before the clearing, because that step can write
    // lines and events of its own. The three statements after it drop those, and the test starts
    // from empty records.
    FinishPopups();
    Presented();
    Take();
    fx.Backend().AnalyticsEvents().clear();
  }

  UnreadMailbox mailbox;
  testing_main_hub::RecordingMainMenuScreens menuScreens{World(), log};
  MainHubPresentRequestPool requestPool;
  metagame::PlayerLifetimeEvents events{fx.Backend().Login().Player(), fx.Backend().Login().Preferences()};
  testing_main_hub::RecordingInboxPopupEvent inbox;
  testing_main_hub::RecordingTournamentEvent tournament;
  // An optional because it can be built only in the constructor's body, from the caches and
  // preferences the base fixture provides.
  std::optional<TourUnlockMemory> memory;
  testing_main_hub::RecordingMainHubPresenter presenter;
  testing_main_hub::RecordingOfferPresenter offers;
  // Points at the login's shop by default. OpenHome copies the pointer into the dependencies, so
  // assigning it later does not reach a tab that is already open.
  const metagame::IShopCacheReadonly* shopCache = Caches().ShopCache.get();
  shared::ViewAssetsFactory viewArt{nullptr};
  assets::ChampionBadgeAssetsFactory badgeArt{{std::make_shared<assets::ChampionBadgeAssets>()}};
  testing_main_hub::RecordingBattlePassStateHandler battlePass{log};
  // Held by the fixture as well as by the season button's view, so the bar outlives the view if
  // the hub is destroyed first.
  std::shared_ptr<testing_main_hub::RecordingBattlePassProgressBar> bar =
      std::make_shared<testing_main_hub::RecordingBattlePassProgressBar>(log);
  testing_main_hub::ScriptedProgressionStates states;
  shared::AssetLoader assetLoader{World(), *Bench().Library()};
  SwitchedPremium premium;
  Monitor monitor{log};
  // Starts with the two null handlers, which lets a test tell by the handler's type that the tab
  // has installed its own replay handler.
  services::ExternalRequestHandler external{std::make_shared<services::NullReplayRequestHandler>(),
                                            std::make_shared<services::NullFriendInviteRequestHandler>()};
  std::shared_ptr<testing_main_hub::RecordingFriendlyMatchPopup> friendly =
      std::make_shared<testing_main_hub::RecordingFriendlyMatchPopup>(World(), log);
  std::shared_ptr<MainMenuViewController> menu;
};

// Follows the finished flag through two presentations: false while popups are pending, true after
// the presenter's callback, and false again once the tab is shown anew.
TEST_F(MainMenuTest, TheFirstPresentationAsksForTheLongListAndLaterOnesForTheShortOne) {
  // No slot is filled, but the payload still holds one pending bag, and that is what the first
  // presentation asks to show.
  LoadBags(0);
  OpenHome();
  EXPECT_THAT(*log, Contains("Monitor(Home)"));
  EXPECT_EQ(menuScreens.replayPlayers, 1);
  // The handler began as the null one, so the cast succeeds only if opening the tab replaced it
  // with a real replay handler.
  EXPECT_NE(dynamic_cast<services::ReplayRequestHandler*>(external.CurrentReplayRequestHandler().get()), nullptr);
  EXPECT_THAT(Presented(), ElementsAre("PresentPendingChests"));
  EXPECT_FALSE(menu->FinishedPresentingRequestPool());
  FinishPopups();
  EXPECT_TRUE(menu->FinishedPresentingRequestPool());

  // Pending bags are for the first presentation only, intrusive offers for later ones.
  hub->Show(1);
  // Going to another tab and back starts a new presentation. The pending bag is still in the
  // cache, yet the list now begins with intrusive offers, so the choice depends on which
  // presentation it is and not on the bags.
  hub->Show(0);
  EXPECT_THAT(Presented(), ElementsAre("PresentIntrusiveOffers"));
  EXPECT_FALSE(menu->FinishedPresentingRequestPool());
}

// The flag was true after the first list finished. Reading false at the end shows that a
// suppressed presentation resets it too, although no callback will follow to set it again.
TEST_F(MainMenuTest, ASuppressedPresentationAsksForNothingAndRunsNoStep) {
  LoadBags(0);
  OpenHome();
  FinishPopups();
  Presented();
  hub->Show(1);
  // Set while the home tab is hidden, because the decision to ask for popups is taken when the tab
  // is shown.
  hub->SetSuppressPresentRequestPool(true);
  hub->Show(0);
  EXPECT_THAT(Presented(), IsEmpty());
  EXPECT_FALSE(menu->FinishedPresentingRequestPool()) << "no popups asked for, no step run";
}

// The two calls to Take separate the phases. The first one holds the seen-state line written when
// the flight starts, and the second holds what happens while time runs, so finding the friendly
// request there places it after the start.
TEST_F(MainMenuTest, TheSeasonPointsFlyToTheBarThenTheFriendlyRequestFollowsOrAtOnceWithoutPoints) {
  battlePass.scoreDelta = 3;
  OpenHome();
  friendly->requestsWaiting = true;
  Take();
  FinishPopups();
  // Three points make one flight: the count is of running animations, not of points.
  EXPECT_EQ(View().RunningFlights(), 1u);
  EXPECT_THAT(Take(), Contains(::testing::StartsWith("Handler.SeenState(")));
  // Longer than the whole flight, so the bar's steps, the landing and whatever waits for the
  // landing all fall within it.
  Bench().RunSeconds(5.0f);
  const std::vector<std::string> lines = Take();
  EXPECT_THAT(lines, Contains("Bar.Step(1)"));
  EXPECT_THAT(lines, Contains("Friendly.SetupRequest"));
  EXPECT_EQ(View().RunningFlights(), 0u);

  // No points: no flight, the request at once.
  battlePass.scoreDelta = 0;
  friendly->requestsWaiting = true;
  hub->Show(1);
  hub->Show(0);
  EXPECT_EQ(View().RunningFlights(), 0u);
}

TEST_F(MainMenuTest, WithTheSeasonTrackOffTheQuestsEntryShowsAndTheRequestFollowsAtOnce) {
  premium.enabled = false;
  // Points are waiting here as well. The absence of a flight is thus due to the switch and not to
  // a lack of points.
  battlePass.scoreDelta = 3;
  OpenHome();
  friendly->requestsWaiting = true;
  EXPECT_EQ(menu->SeasonButton(), nullptr);
  // With the track off there is no season controller, but the view object still exists and is only
  // inactive.
  EXPECT_FALSE(View().GetSeasonButtonView()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(View().GetQuestsButtonView()->GetGameObject().ActiveSelf());
  Take();
  FinishPopups();
  EXPECT_EQ(View().RunningFlights(), 0u);
  // No time is run between finishing the popups and reading the log, so the request must come from
  // the same call.
  EXPECT_THAT(Take(), Contains("Friendly.SetupRequest"));
}

TEST_F(MainMenuTest, TheFullSlotsPopupShowsAtTheFirstPlayOnlyAndItsConfirmOpensTheTourSelection) {
  // All four slots are filled, which is the condition for the popup.
  LoadBags(4);
  OpenHome();
  FinishPopups();
  Take();
  fx.Backend().AnalyticsEvents().clear();

  View().Play();
  // An exact match: while the popup is up, the measurement has not moved on to the tour selection.
  EXPECT_THAT(Take(), ElementsAre("SlotsFull.Present"));
  EXPECT_THAT(Events(), ElementsAre("PressedPlayOnMain"));
  menuScreens.slotsFull->close();
  EXPECT_FALSE(menu->IsPresenting()) << "closing stays on the home tab";

  // The slots are still full, so only the remembered popup makes this second Play go through to
  // the selection.
  View().Play();
  EXPECT_TRUE(menu->IsPresenting()) << "the popup shows once per login";
  EXPECT_TRUE(selection->IsPresenting());
  EXPECT_FALSE(View()._topPanel->ActiveSelf());
  EXPECT_FALSE(View()._bottomPanel->ActiveSelf());
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kSelectTour);
  EXPECT_THAT(Take(), Contains("Monitor(TourSelection)"));

  // Drops the event of the Play that opened the selection, so the empty list below speaks for the
  // third press alone.
  fx.Backend().AnalyticsEvents().clear();
  View().Play();
  EXPECT_THAT(Events(), IsEmpty()) << "Play does nothing while the tour selection is up";
  EXPECT_EQ(menu->DisplayTourSelection(), nullptr);
}

// Play is pressed before the first popup list has finished, and the confirm callback is run
// directly in place of a tap on the popup.
TEST_F(MainMenuTest, ConfirmingTheFullSlotsPopupOpensTheTourSelection) {
  LoadBags(4);
  OpenHome();
  View().Play();
  menuScreens.slotsFull->confirm();
  EXPECT_TRUE(menu->IsPresenting());
  EXPECT_TRUE(selection->IsPresenting());
}

TEST_F(MainMenuTest, TheBackKeyLeavesTheTourSelectionAndOtherwiseAsksToQuit) {
  OpenHome();
  FinishPopups();
  ads.canGetFreeCoins = false;
  ads.canGetFreeStrings = true;
  // Goes straight to the callback and does not depend on the view's button. The assertion that
  // follows is fatal because the first Back has nothing to leave unless the selection is up.
  menu->PlayCallback();
  ASSERT_TRUE(menu->IsPresenting());
  Take();

  menu->Back();
  EXPECT_FALSE(menu->IsPresenting());
  EXPECT_FALSE(selection->IsPresenting());
  EXPECT_TRUE(View()._topPanel->ActiveSelf());
  EXPECT_TRUE(View()._bottomPanel->ActiveSelf());
  EXPECT_THAT(Take(), Contains("Monitor(Home)"));

  // Nothing is on top of the tab now, so the same key asks to quit. The frame run afterwards lets
  // the popup appear before its texts are read.
  menu->Back();
  Bench().RunFrames(1);
  EXPECT_EQ(Bench().TextOf("PopupTitle"), "quit_confirmation_title");
  EXPECT_EQ(Bench().TextOf("PopupMessage"), "quit_game_message(game_name)");
}

TEST_F(MainMenuTest, TheEntranceGrowsTheCellsOneAfterAnotherAndPlayLast) {
  OpenHome();
  MainMenuView& view = View();
  // Reads the x scale only. It is generic because the cells and the Play button are of different
  // types.
  const auto scale = [](auto* element) { return element->GetTransform().LocalScale().x; };
  // The last cell starts 0.3 s after the first and grows for 0.3 s; Play starts at 0.5 s.
  Bench().RunSeconds(0.29f);
  // At 0.29 s the third cell has begun to grow, while the fourth, due at 0.3 s, and Play, due at
  // 0.5 s, are still at zero.
  EXPECT_GT(scale(view.bagCells[2].Get()), 0.0f);
  EXPECT_EQ(scale(view.bagCells[3].Get()), 0.0f);
  EXPECT_EQ(scale(view._buttonPlay.Get()), 0.0f);
  // Brings the clock to 0.29 + 0.36 = 0.65 s. The fourth cell ended at 0.3 + 0.3 = 0.6 s, and Play
  // is 0.15 s into its growth.
  Bench().RunSeconds(0.36f);
  EXPECT_NEAR(scale(view.bagCells[3].Get()), 1.0f, 1e-3f);
  EXPECT_GT(scale(view._buttonPlay.Get()), 0.0f);
  // Now at 0.75 s. Play has reached full size, so its growth takes no more than 0.25 s from its
  // start at 0.5 s.
  Bench().RunSeconds(0.1f);
  EXPECT_NEAR(scale(view._buttonPlay.Get()), 1.0f, 1e-3f);
}

TEST_F(MainMenuTest, AnOfferAddedWithoutAnimationSitsAtItsAnchorAndStaysSixSecondsBeforeItHides) {
  OpenHome();
  MainMenuView& view = View();
  // The size matters for sliding buttons, whose starting place depends on their width. This one is
  // placed without a slide, so its 120 units have no effect on the checks.
  engine::GameObject* offer = shared::UiChild(view.GetGameObject(), "Offer", {0.0f, 0.0f}, {120.0f, 80.0f});
  ui::RectTransform* rect = ui::RectTransform::Of(*offer);
  view.AddOfferButton(rect, false, true);
  const engine::Vector3 anchor = view._offerButtonTransform->GetTransform().Position();
  // No frame has run since the button was added, so an exact match shows that it was put at its
  // anchor at once.
  EXPECT_EQ(rect->GetTransform().Position().x, anchor.x);
  const MainMenuButtonCycle* cycle = view.ButtonCycle(MainMenuView::KOfferButtonCycle);
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(cycle->CurrentState(), MainMenuButtonCycleState::Exposed);
  // The state's whole time is still left because nothing has advanced the clock.
  EXPECT_FLOAT_EQ(cycle->CurrentStateTimeLeft(), MainMenuView::kOfferExposedSeconds);

  // A free-coins button slides in from its own width left of the left anchor in 0.8 s.
  engine::GameObject* coins = shared::UiChild(view.GetGameObject(), "Coins", {0.0f, 0.0f}, {100.0f, 80.0f});
  view.AddFreeCoinsButton(ui::RectTransform::Of(*coins), true);
  const engine::Vector3 left = view._leftOfferButtonTransform->GetTransform().Position();
  // The button is 100 wide, so with the anchor at x it starts at x - 100.
  EXPECT_NEAR(coins->GetTransform().Position().x, left.x - 100.0f, 1e-3f);
  // The extra 0.05 s carries the clock past the end of the slide, so the last position has been
  // applied when it is read.
  Bench().RunSeconds(MainMenuView::kButtonSlideSeconds + 0.05f);
  EXPECT_NEAR(coins->GetTransform().Position().x, left.x, 1e-3f);
}

TEST_F(MainMenuTest, ASecondFlightWaitsHalfTheFirstOnesTimeLeft) {
  premium.enabled = true;
  OpenHome();
  MainMenuView& view = View();
  int completions = 0;
  view.RunRewardTrackPointsAnimation(2, 0.0f, nullptr, [&] { ++completions; });
  // Read before any frame runs, so this is the first flight's full length.
  const float firstLeft = view.GetAnimatorsTimeLeft();
  EXPECT_GT(firstLeft, 0.0f);
  // Still no time has passed. If the first flight has 2 s left, this one waits 1 s and then runs
  // for 2 s, and the time left reads 3 s. That is the end of the later flight, since adding both
  // flights together would give 5 s.
  view.RunRewardTrackPointsAnimation(2, 0.0f, nullptr, [&] { ++completions; });
  // The second one's full time is its delay plus the same run as the first.
  EXPECT_NEAR(view.GetAnimatorsTimeLeft(), firstLeft * 0.5f + firstLeft, 1e-3f);
  // Long enough for both to end. Two completions show that starting the second flight neither
  // cancels the first nor takes over its callback.
  Bench().RunSeconds(10.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(MainMenuTest, ANewsCountOfZeroShowsTheCounterWithTheBadgeHidden) {
  OpenHome();
  // Zero is the edge case: the text is still written as "0" and only the badge around it is
  // hidden.
  for (const auto& [count, badge] : {std::pair{0, false}, {3, true}}) {
    View().SetupInboxButton([] {}, count);
    EXPECT_EQ(View()._txNewsCounter->GetText(), std::to_string(count));
    EXPECT_EQ(View()._pnNewsBadge->ActiveSelf(), badge) << count;
  }
}

TEST_F(MainMenuTest, TheHomeIconJumpsTwelveBeatsFromItsPlace) {
  OpenHome();
  ui::RectTransform* icon = ui::RectTransform::Of(hub->TView()->GetItemViewAtIndex(0)->GetIconImage()->GetGameObject());
  // Taken before any time runs. The expected positions are offsets from it, so the test does not
  // depend on where the tab bar puts the icon.
  const float rest = icon->AnchoredPosition().y;
  float total = 0.0f;
  // Summed from the step table, so a changed timing is followed by the test. Equality with the
  // sequence's duration means the steps run end to end, with no gap or overlap.
  for (const auto& step : MainMenuViewController::BallJumpSteps()) total += step.seconds;
  EXPECT_NEAR(menu->BallJumpSequence().Duration(), total, 1e-4f);
  Bench().RunSeconds(0.3f);
  EXPECT_NEAR(icon->AnchoredPosition().y, rest + 22.0f, 0.5f);
  // Added to the 0.3 s already run, this goes past the end. The icon has to be back at its height
  // with its vertical scale restored, so that a further jump would not start from a shifted place.
  Bench().RunSeconds(total);
  EXPECT_NEAR(icon->AnchoredPosition().y, rest, 1e-3f);
  EXPECT_NEAR(icon->GetTransform().LocalScale().y, 1.0f, 1e-3f);
}

TEST_F(MainMenuTest, ThePostPresentationStepAndTheFlightsDoNothingOnceTheHubIsGone) {
  battlePass.scoreDelta = 3;
  OpenHome();
  friendly->requestsWaiting = true;
  // Kept as a copy because it is called twice, once with the hub up and once after it has gone.
  // FinishPopups would use it up on the first call.
  const std::function<void()> finished = std::exchange(presenter.finished, nullptr);
  finished();
  // Fatal, because without a running flight the rest of the test would pass without proving
  // anything.
  ASSERT_EQ(View().RunningFlights(), 1u);
  Take();
  // A new root: the hub is dismissed and destroyed with its tabs' views.
  Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                            nullptr);
  Bench().RunSeconds(5.0f);
  EXPECT_THAT(Take(), Not(Contains("Friendly.SetupRequest")));

  // The fixture gives up its own references to the selection and the hub but keeps `menu`. The
  // controller is therefore still alive when the callback runs again, and the callback has to
  // notice that the hub is missing.
  selection.reset();
  hub.reset();
  finished();
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace main_hub

namespace main_hub {
namespace {

using Reply = testing_support::FakeBackend::Reply;

// The layout depends on the neighbours too: a bag that has not started offers its unlock panel
// only if no other slot is unlocking, and slot 1 is.
TEST_F(MainMenuTest, EachSlotTakesTheLayoutOfItsStateAndANewBagTheEarnLookOnce) {
  OpenHomeOver({Slot(kUnlocked, true), Slot(kInAnHour), Slot(kNotStarted), EmptySlot()});
  EXPECT_FALSE(Cell(0).HasTapAction()) << "a new collectable bag still plays the earn look first";
  EXPECT_TRUE(Cell(1).HasTimer());
  EXPECT_FALSE(Cell(2).PanelTapToUnlock()->GetGameObject().ActiveSelf()) << "another bag unlocks";
  EXPECT_TRUE(Cell(3).panelEmptySlot->GetGameObject().ActiveSelf());
  // Showing the new bag also tells the server it has been seen. The reload below brings the same
  // slot without its new mark, and the cell turns to the plain collect layout.
  EXPECT_THAT(Routes(), Contains(metagame::BagsClient::kMatchChestSeenRoute));

  LoadSlots({Slot(kUnlocked), Slot(kInAnHour), Slot(kNotStarted), EmptySlot()});
  EXPECT_TRUE(Cell(0).panelCollect->GetGameObject().ActiveSelf()) << "the next rebuild follows the state";
  EXPECT_TRUE(Cell(0).HasTapAction());

  Cell(3).OnClick();
  EXPECT_EQ(Message(), "overlay_empty_match_bag");
}

TEST_F(MainMenuTest, SpeedUpNeedsTheAdsAndBothLimitsAndTheContentPopupsCloseShowsTheRibbonOnlyWhileOpening) {
  // Copies the record in force, changes the copy and publishes it, so every other remote setting
  // stays as the login delivered it. This comes before the tab opens.
  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  core::BagsSpeedUpRemoteConfiguration limits;
  // Far above anything the test uses, so the limit that decides here is the bag's own limit of 3.
  limits.SetDailyAdsLimit(1000);
  limits.SetChestAdsLimit(3);
  record->SetBagsSpeedUp(limits);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(record);
  // Slot 0 unlocks with no speed-ups used, slot 1 has not started, and slot 2 unlocks with 3 used,
  // which already reaches the limit of 3.
  OpenHomeOver({Slot(kInAnHour), Slot(kNotStarted), Slot(kInAnHour, false, 3)});
  EXPECT_FALSE(menu->CanSpeedUpChestAt(0)) << "ads cannot speed up";
  // The ads' answer is read at each call: the result for slot 0 changes without a reload.
  ads.canSpeedUpBags = true;
  EXPECT_TRUE(menu->CanSpeedUpChestAt(0));
  EXPECT_FALSE(menu->CanSpeedUpChestAt(2)) << "at the bag's own limit";

  for (const auto& [slot, ribbon] : {std::pair{0, true}, std::pair{1, false}}) {
    fx.Backend().AnalyticsEvents().clear();
    menu->ClickLockedMatchBag(slot);
    auto popup = menuScreens.bagContent;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->slot, slot);
    EXPECT_EQ(popup->info.TourName, "Tour_label(1)");
    EXPECT_TRUE(popup->another);
    // Sets the ribbon to the opposite of what is expected, so the check passes only if closing the
    // popup really updates it.
    Cell(slot).SetSpeedUpVisibility(!ribbon);
    popup->close();
    EXPECT_EQ(Cell(slot)._rectSpeedUp->GetGameObject().ActiveSelf(), ribbon) << slot;
    EXPECT_THAT(Events(), ElementsAre("ShowSpeedUpButton")) << slot;
  }
}

TEST_F(MainMenuTest, ACollectableBagOpensThroughTheQueueAndItsPrizeFliesInOnceDismissed) {
  OpenHomeOver({Slot(kUnlocked), Slot(kUnlocked)});
  // Another popup goes up first to keep the hub's queue busy. The opening then has to wait, which
  // gives the second tap something to be refused for.
  auto shown = std::make_shared<testing_main_hub::RecordingPopup>(World(), "Shown", log);
  hub->PresentViewController(shown);
  Cell(0).OnClick();
  auto screen = menuScreens.bagOpen;
  ASSERT_NE(screen, nullptr);
  Cell(1).OnClick();
  EXPECT_EQ(menuScreens.bagOpen, screen) << "no second opening while one waits in the queue";
  shown->DismissViewController();
  // The order shows that the measurement changes at the tap, while the first popup is still up,
  // and that the opening is presented only after that popup is dismissed.
  EXPECT_THAT(Take(),
              ElementsAre("Shown.Present", "Monitor.Complete", "Monitor(OpenBag)", "Shown.Dismiss", "BagOpen.Present"));

  // The answer is prepared before open() sends the request, and Deliver hands it over later. In
  // between, open() has already returned the bag's type, so the screen can show the bag without
  // waiting for the server.
  fx.Backend().Answer(metagame::BagsClient::kOpenMatchChestRoute, Reply::Success(Prize()));
  EXPECT_EQ(screen->open().AssetBagType(), "silver");
  fx.Backend().Deliver();
  EXPECT_EQ(fx.Backend().SentRequests().back().body, (core::Json{{"position", 0}, {"forceOpen", false}}));
  // The sink's names: the opened-bag count is a user property; OpenBag also logs the currency and card changes.
  EXPECT_THAT(Events(), ElementsAre("SoftCurrencyVar", "HardCurrencyVar", "OpenBag", "CardVar"));
  ASSERT_TRUE(screen->drawn.has_value());
  Take();
  // Stands for the player leaving the prizes. The currency flights come after the screen is
  // dismissed and the measurement is back on the home tab.
  screen->LeavePrizes();
  EXPECT_THAT(Routes(), Contains(metagame::BagsClient::kApplyOpeningChestRewardsRoute));
  EXPECT_THAT(Take(),
              ElementsAre("BagOpen.Dismiss", "Monitor.Complete", "Monitor(Home)", "Wallet.Coins", "Wallet.Gems"));
}

TEST_F(MainMenuTest, AForcedOpeningNeedsTheWholeCostInGems) {
  OpenHomeOver({Slot(kNotStarted)});
  const metagame::IBagsConfig& config = *fx.Backend().Configs().BagsConfig();
  // The price comes from the same rules and clock as the fixture's login, not from a fixed number,
  // so a changed bag configuration does not break the test.
  const int32_t cost = metagame::MetagameUtils::GetHardCurrencyAmountToForceOpen(
      config, metagame::MatchBagState::ReadyToOpen, metagame::MetagameUtils::kZeroDateUnixSeconds,
      *config.GetMatchBagConfigWithType("silver"), fx.Backend().Login().Clock());
  // A price of zero would make the balance below -1 and leave nothing to refuse, so the test stops
  // here in that case.
  ASSERT_GT(cost, 0);
  // One gem short: with a price of 30 the player has 29. The promotion is still given the full
  // price of 30, not the single missing gem.
  Caches().PlayerCache->SetHardCurrency(cost - 1);
  menu->ForceOpenMatchBag(0);
  // CancelBuyBagForcedOpen is logged as "BuyItem", CancelBuyOpenBagNow as "BuyOpenBagNow", both with the reason.
  EXPECT_THAT(Events(), ElementsAre("BuyItem", "BuyOpenBagNow"));
  EXPECT_THAT(Take(),
              ElementsAre("GemsPromotion.SetupView(" + std::to_string(cost) + ", Menu)", "GemsPromotion.Present"));
  EXPECT_EQ(menuScreens.bagOpen, nullptr);
  menuScreens.gemsPromotion->close();

  // Exactly the price is enough, which fixes the comparison at its boundary and explains the
  // balance of zero at the end.
  Caches().PlayerCache->SetHardCurrency(cost);
  fx.Backend().AnalyticsEvents().clear();
  menu->ForceOpenMatchBag(0);
  ASSERT_NE(menuScreens.bagOpen, nullptr);
  fx.Backend().Answer(metagame::BagsClient::kOpenMatchChestRoute, Reply::Success(Prize()));
  menuScreens.bagOpen->open();
  fx.Backend().Deliver();
  EXPECT_EQ(fx.Backend().SentRequests().back().body, (core::Json{{"position", 0}, {"forceOpen", true}}));
  // BuyBagForcedOpen, OpenBag, BuyOpenBagNow, GemsVariation.
  EXPECT_THAT(Events(), ElementsAre("BuyItem", "SoftCurrencyVar", "HardCurrencyVar", "OpenBag", "CardVar",
                                    "BuyOpenBagNow", "HardCurrencyVar"));
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 0);
}

TEST_F(MainMenuTest, AFailedCollectionShowsTheCodeAndLetsTheQueueGoOn) {
  OpenHomeOver({Slot(kNotStarted)});
  // Plenty of gems, so the opening gets past the balance check and the failure can come only from
  // the server's answer.
  Caches().PlayerCache->SetHardCurrency(100000);
  menu->ForceOpenMatchBag(0);
  auto screen = menuScreens.bagOpen;
  ASSERT_NE(screen, nullptr);
  fx.Backend().Answer(metagame::BagsClient::kOpenMatchChestRoute, Reply::Error("500"));
  screen->open();
  fx.Backend().Deliver();
  EXPECT_THAT(Events(), ElementsAre("BuyOpenBagNow", "BuyItem")) << "the two cancel events";
  EXPECT_THAT(Take(), Contains("BagOpen.Dismiss"));
  // The failed opening must leave the queue. If it stayed scheduled, later taps on a bag would be
  // refused, as they are while one is waiting.
  EXPECT_FALSE(menu->HasScheduledBagOpening());
  EXPECT_EQ(Message(), "generic_error(500)");
}

TEST_F(MainMenuTest, TheFreeBagWaitsForItsTimeThenOpensAsSponsorBag) {
  OpenHomeOver({Slot(kNotStarted)});
  // The interval is in seconds and integer division cuts it to whole hours, so 14400 would give 4
  // and 16200 would give 4 as well.
  const int32_t hours = fx.Backend().Configs().BagsConfig()->GetFreeBagConfig().ClaimInterval() / 3600;
  View().GetFreeBagView()->ClickedFreeBag();
  EXPECT_EQ(Message(), "overlay_sponsor_bag(" + std::to_string(hours) + ")");
  EXPECT_EQ(menuScreens.bagOpen, nullptr);

  // The free bag's time is now in the past, which makes it available. The match slot stays the
  // same, so the free bag is the only change.
  LoadSlots({Slot(kNotStarted)}, core::Json::array({core::Json{{"unavailableUntil", kUnlocked}, {"isNew", false}}}));
  View().GetFreeBagView()->ClickedFreeBag();
  auto screen = menuScreens.bagOpen;
  ASSERT_NE(screen, nullptr);
  core::Json answer = Prize();
  // The reply to a free bag carries its next waiting time next to the prize. It is added here
  // because the shared prize payload is also used for the other bags.
  answer["nextUnavailableUntil"] = kInAnHour;
  fx.Backend().Answer(metagame::BagsClient::kOpenFreeChestRoute, Reply::Success(answer));
  EXPECT_EQ(screen->open().AssetBagType(), "sponsor");
  fx.Backend().Deliver();
  EXPECT_THAT(Events(), Contains("OpenFreeBag"));
  Take();
  screen->LeavePrizes();
  EXPECT_THAT(Take(),
              ElementsAre("BagOpen.Dismiss", "Monitor.Complete", "Monitor(Home)", "Wallet.Coins", "Wallet.Gems"));
}

TEST_F(MainMenuTest, TheInboxButtonFollowsItsSwitchAndCountsNothingBeforeTheFirstMatch) {
  OpenHomeOver({Slot(kNotStarted)});
  EXPECT_FALSE(View()._inboxButtonView->GetGameObject().ActiveSelf()) << "the inbox is off remotely";

  auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
  record->SetEnableInbox(true);
  fx.Backend().Login().Runtime().UpdateRemoteConfiguration(record);
  // Matches are wins plus losses. Before the first one the counter reads 0 although the mailbox
  // reports 4 unread, and a single loss is enough to show the real count.
  for (const auto& [matches, shown] : {std::pair{0, "0"}, std::pair{1, "4"}}) {
    Caches().PlayerCache->SetWins(0);
    Caches().PlayerCache->SetLosses(matches);
    menu->SetupInboxButton();
    EXPECT_TRUE(View()._inboxButtonView->GetGameObject().ActiveSelf());
    EXPECT_EQ(View()._txNewsCounter->GetText(), shown) << matches;
  }
}

}  // namespace
}  // namespace main_hub

namespace main_hub {
namespace {

using Reply = testing_support::FakeBackend::Reply;

// Gives the tab a shop of its own that a test can rebuild at any point. The constructor redirects
// the shop pointer before OpenHome binds it.
class HomeButtonsTest : public MainMenuTest {
 protected:
  HomeButtonsTest() {
    // The store has to be loaded first, since the address taken on the next line is that of the
    // value inside the optional.
    LoadStore(Special(), HomeRemote());
    shopCache = &*shop;
  }
  // A null transform counts as inactive, so a button that has not been added can be checked in the
  // same way as a hidden one.
  bool Active(ui::RectTransform* button) { return button && button->GetGameObject().ActiveSelf(); }
  // Puts the whole number into losses and clears the wins, so the total is exactly the argument
  // whatever the login had.
  void SetMatches(int32_t matches) {
    Caches().PlayerCache->SetWins(0);
    Caches().PlayerCache->SetLosses(matches);
  }
  // The tab's shop: the fixture's store with these special packs and these segmented (remote) packs.
  void LoadStore(core::Json specialPacks, core::Json segmentedPacks, bool arenaOffer = true) {
    // Starts from the login's store payload and replaces only the offers, so the remaining shop
    // sections stay valid. Removing the tour pack is what takes the arena offer away.
    core::Json store = testing_support::FixtureLogin::Payload("store");
    store["specialPacks"] = std::move(specialPacks);
    store["segmentedPacks"] = std::move(segmentedPacks);
    if (!arenaOffer) store.erase("tourPack");
    testing_support::FixtureLogin& login = fx.Backend().Login();
    // Replaces the shop inside the optional's own storage, so the address held by an open tab now
    // leads to the new one. It starts without a store, which is why the update follows.
    shop.emplace(*Caches().PlayerCache, Tours(), login.Clock(), login.Runtime(), texts);
    shop->UpdateCache(store);
  }
  static core::Json Special() {
    return core::Json::array({core::Json{{"validUntil", "2026-12-31T00:00:00Z"},
                                         {"packInfo",
                                          {{"packId", "starter"},
                                           {"buyInfo", {{"hardCurrency", 99}}},
                                           {"reward", {{"hardCurrency", 500}}},
                                           {"metadata", {{"offerValue", 400}}}}}}});
  }
  static core::Json HomeRemote() {
    // The "Home" hook is what makes this remote pack fit for the tab. Its id, r_home, and not the
    // pack's own id, names the button in the log.
    return core::Json::array({core::Json{{"id", "r_home"},
                                         {"validUntil", "2026-12-29T12:00:00Z"},
                                         {"packInfo",
                                          {{"packId", "seg_h"},
                                           {"buyInfo", {{"hardCurrency", 10}}},
                                           {"reward", {{"softCurrency", 100}}},
                                           {"metadata", {{"hooks", {{{"type", "Home"}}}}}}}}}});
  }
  void AddDoubleLossOffer() {
    networking::MatchEndOfferMessage message;
    message.SoftCurrencyReward = 500;
    message.HardCurrencyCost = 20;
    Caches().OneTimeOfferCache->AddOneTimeOffer("Tour1", &message);
  }
  std::optional<metagame::ShopCache> shop;
  // Makes the tab choose again and names the last button that was built. That button stays
  // recorded when nothing new is chosen, so a test expecting "none" must reset it first.
  std::string OfferShown() {
    menu->SetupOfferButtons();
    return menuScreens.offerButton ? menuScreens.offerButton->Name() : "none";
  }
};

TEST_F(HomeButtonsTest, FreeCoinsBeatFreeStringsWhichShowWithTheirBannerEventOnceCoinsGo) {
  ads.canGetFreeCoins = true;
  ads.canGetFreeStrings = true;
  OpenHomeOver({Slot(kNotStarted)});
  EXPECT_TRUE(Active(View().FreeCoinsTransform()));
  EXPECT_FALSE(Active(View().FreeStringsTransform()));
  EXPECT_THAT(Events(), IsEmpty());

  ads.canGetFreeCoins = false;
  // The balance change is the only thing that happens between the two states besides the ads'
  // flags, so it is what leads the tab to choose between the two buttons again.
  Caches().PlayerCache->SetSoftCurrency(10);
  EXPECT_FALSE(Active(View().FreeCoinsTransform()));
  EXPECT_TRUE(Active(View().FreeStringsTransform()));
  EXPECT_THAT(Events(), ElementsAre("FreeStringsBannerShow"));
}

TEST_F(HomeButtonsTest, AVideoKeepsItsButtonWhileVideosRemainAndHidesAfterTheLastOrTooManyRequests) {
  OpenHomeOver({Slot(kNotStarted)});
  struct Case {
    const char* name;
    std::function<void(testing::ScriptedAds&)> answer;
    bool shown;
  };
  // The first number is the coins earned and the second the videos left. A success keeps the
  // button only while some are left, and an error keeps it unless its code ends in 429.
  const std::vector<Case> cases = {
      {"videos remain", [](testing::ScriptedAds& a) { a.coinsSuccess(25, 2); }, true},
      {"last video", [](testing::ScriptedAds& a) { a.coinsSuccess(25, 0); }, false},
      {"other error", [](testing::ScriptedAds& a) { a.coinsError("ads_error", "ZET-500"); }, true},
      {"too many requests", [](testing::ScriptedAds& a) { a.coinsError("ads_error", "ZET-429"); }, false},
  };
  for (const Case& c : cases) {
    // Shown again before each case, so a button hidden by the previous one cannot pass for the
    // current result.
    View().SetFreeCoinsButtonVisibility(true);
    menu->WatchCoinsVideo([this](bool keep) { View().SetFreeCoinsButtonVisibility(keep); });
    Take();
    c.answer(ads);
    EXPECT_EQ(Active(View().FreeCoinsTransform()), c.shown) << c.name;
  }
  // Runs the success callback left from the last request once more, this time to look at the
  // wallet flight and the message instead of the button.
  ads.coinsSuccess(25, 1);
  EXPECT_THAT(Take(), Contains("Wallet.Coins"));
  EXPECT_EQ(Message(), "popup_coins_description(25)");
}

TEST_F(HomeButtonsTest, AStringsVideoReportsItsStringsWithoutAWalletFlight) {
  OpenHomeOver({Slot(kNotStarted)});
  // An optional tells a callback that was not called from one called with false: an empty optional
  // does not equal false.
  std::optional<bool> kept;
  menu->WatchStringsVideo([&](bool keep) { kept = keep; });
  EXPECT_THAT(Events(), ElementsAre("ClickedGetFreeStrings"));
  fx.Backend().AnalyticsEvents().clear();
  Take();
  ads.stringsSuccess(gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID, 3, 0);
  EXPECT_EQ(kept, false) << "the last video";
  EXPECT_THAT(Events(), ElementsAre("FreeStringsBannerClick", "CardVar"));
  EXPECT_THAT(Take(), Not(Contains("Wallet.Coins")));
  EXPECT_EQ(Message(), "popup_strings_description(3)");
}

TEST_F(HomeButtonsTest, TheLeagueEntryShowsAnEndedLeaguesChangeElseTheRanking) {
  OpenHomeOver({Slot(kNotStarted)});
  // Makes sure the fixture's league is still running, since the first tap has to take the ranking
  // path.
  ASSERT_FALSE(Caches().LeagueCache->LeagueExpired());
  menu->ClickedOnLeague();
  EXPECT_THAT(Presented(), IsEmpty());
  ASSERT_NE(hubScreens.lastLeagueHub, nullptr);
  EXPECT_THAT(Take(), Contains("League(0).Show(0)"));

  // Keeps the league's type and moves only its end into the past, so the expiry alone changes what
  // the next tap does.
  Caches().LeagueCache->UpdateCache({{"type", Caches().LeagueCache->GetCurrentLeague().Type()},
                                     {"validUntil", "2025-12-01T00:00:00Z"},
                                     {"rank", 3},
                                     {"leaderboardId", "lb"}});
  // Cleared so that a null pointer at the end means the second tap created no ranking screen.
  hubScreens.lastLeagueHub.reset();
  menu->ClickedOnLeague();
  EXPECT_THAT(Presented(), ElementsAre("PresentChangeLeague"));
  EXPECT_EQ(hubScreens.lastLeagueHub, nullptr);
}

TEST_F(HomeButtonsTest, TheOfferButtonFollowsTheRulesInOrder) {
  // Ten matches open the shop. With none, the last check of this test finds no offer at all.
  SetMatches(10);
  OpenHomeOver({Slot(kNotStarted)});
  const std::string arena = Caches().ShopCache->ArenaOffers().begin()->UniqueId();
  struct Case {
    const char* name;
    core::Json special, remote;
    bool arenaOffer, doubleLoss;
    std::string button;
  };
  // The first three rows each take away the winner of the row before, which lets the next rule
  // show. The fourth removes the shop's offers and adds the one-time offer, and the last leaves
  // nothing to pick.
  const std::vector<Case> cases = {
      {"a special offer", Special(), HomeRemote(), true, false, "Offer(starter)"},
      {"a remote offer with the home hook", core::Json::array(), HomeRemote(), true, false, "Offer(r_home)"},
      {"an arena offer", core::Json::array(), core::Json::array(), true, false, "Offer(" + arena + ")"},
      {"only the one-time offer", core::Json::array(), core::Json::array(), false, true, "DoubleLossButton"},
      {"nothing at all", core::Json::array(), core::Json::array(), false, false, "none"},
  };
  for (const Case& c : cases) {
    LoadStore(c.special, c.remote, c.arenaOffer);
    // The one-time offer lives in the login's cache and not in the rebuilt shop, so it has to be
    // cleared separately between the rows.
    Caches().OneTimeOfferCache->ResetOffer();
    if (c.doubleLoss) AddDoubleLossOffer();
    menuScreens.offerButton.reset();
    EXPECT_EQ(OfferShown(), c.button) << c.name;
  }

  // A double-loss offer pending for this login beats a special offer.
  LoadStore(Special(), core::Json::array());
  AddDoubleLossOffer();
  // The table shows the one-time offer only as the last resort. A request waiting in the pool
  // moves it ahead of the special offer.
  requestPool.RequestPresentDoubleOfferLoss();
  EXPECT_EQ(OfferShown(), "DoubleLossButton");

  // A locked shop shows none.
  menuScreens.offerButton.reset();
  SetMatches(0);
  EXPECT_EQ(OfferShown(), "none");
}

TEST_F(HomeButtonsTest, AnExpiredOfferButtonGivesWayToTheNextAndATapShowsItsOffer) {
  SetMatches(10);
  OpenHomeOver({Slot(kNotStarted)});
  auto special = menuScreens.offerButton;
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->Name(), "Offer(starter)");
  EXPECT_THAT(Events(), IsEmpty()) << "the button was shown before the logs were cleared";

  testing_main_hub::RecordingOfferButton::Run(special->clicked);
  EXPECT_THAT(offers.calls, ElementsAre("ShowSpecialOffer(starter, MainScreen, reference)"));

  // The store is changed before the expiry is reported, because the tab chooses the successor from
  // the shop during that callback.
  LoadStore(core::Json::array(), HomeRemote());
  Take();
  testing_main_hub::RecordingOfferButton::Run(special->expired);
  // The old button is dismissed before the new one is presented, so the two are not up together at
  // the anchor.
  EXPECT_THAT(Take(), ElementsAre("Offer(starter).Dismiss", "Offer(r_home).Present"));
  EXPECT_EQ(View().ButtonCycle(MainMenuView::KOfferButtonCycle) != nullptr, true);

  LoadStore(core::Json::array(), core::Json::array(), false);
  // Selling out takes the same path as expiring, but with an empty store: the button goes and no
  // other takes its place.
  testing_main_hub::RecordingOfferButton::Run(menuScreens.offerButton->soldOut);
  EXPECT_THAT(Take(), ElementsAre("Offer(r_home).Dismiss"));
  EXPECT_EQ(menu->OfferButton(), nullptr);
}

// Writes "Badge.<operation>" lines.
class RecordingBadgeButton final : public IChampionBadgeButtonView {
 public:
  explicit RecordingBadgeButton(testing_main_hub::TabLog log) : log_(std::move(log)) {}
  void SetupBase(int32_t gems, int32_t maxGems, const assets::ChampionBadgeAssetsPtr&,
                 const std::optional<engine::Sprite>&, const std::optional<engine::Sprite>&,
                 const std::optional<engine::Sprite>&, const core::IClock&, std::function<void()> open) override {
    log_->push_back("Badge.SetupBase(" + std::to_string(gems) + ", " + std::to_string(maxGems) + ")");
    // Keeps the callback given by the tab, so a test can act out a tap without a real button.
    openAction = std::move(open);
  }
  void SetupNew() override { log_->push_back("Badge.SetupNew"); }
  void SetupGetNow() override { log_->push_back("Badge.SetupGetNow"); }
  void SetupWithTimer(int64_t) override { log_->push_back("Badge.SetupWithTimer"); }
  void PlayAnimations(float) override { log_->push_back("Badge.PlayAnimations"); }
  std::function<void()> openAction;

 private:
  testing_main_hub::TabLog log_;
};

TEST_F(HomeButtonsTest, TheChampionBadgeButtonTakesTheLayoutOfItsGemsAndHidesOnceExpired) {
  OpenHomeOver({Slot(kNotStarted)});
  auto button = std::make_shared<RecordingBadgeButton>(log);
  // Set after the tab is open. From here each update of the badge cache redraws this button, which
  // is how the cases below drive it.
  View().SetChampionBadgeButton(button);
  const auto badge = [this](int32_t gems, const std::string& expiresAt) {
    Caches().ChampionBadgeCache->UpdateCache({{"championBadge",
                                               {{"hardCurrency", gems},
                                                {"level", 2},
                                                {"tourID", "Tour1"},
                                                {"usedLastChance", false},
                                                {"expiresAt", expiresAt},
                                                {"refuseCount", 0}}}});
  };
  // Level 2 of Tour1 holds 2 to 20 gems.
  for (const auto& [gems, layout] : {std::pair{20, "Badge.SetupWithTimer"}, std::pair{2, "Badge.SetupGetNow"}}) {
    // Drops the lines of earlier updates, so the exact match covers one update alone.
    Take();
    badge(gems, "2026-01-02T00:00:00Z");
    EXPECT_THAT(Take(),
                ElementsAre("Badge.SetupBase(" + std::to_string(gems) + ", 20)", layout, "Badge.PlayAnimations"));
    EXPECT_TRUE(Active(View().ChampionBadgeButtonTransform()));
  }
  // One gem is below the minimum of 2: the base layout and the animation still come, but neither
  // the timer nor the claim layout.
  badge(1, "2026-01-02T00:00:00Z");
  EXPECT_THAT(Take(), ElementsAre("Badge.SetupBase(1, 20)", "Badge.PlayAnimations")) << "too few gems to claim";

  // The tap opens the badge screen even with too few gems to claim.
  button->openAction();
  EXPECT_THAT(Take(), ElementsAre("ChampionBadge.Setup(MainScreen)", "ChampionBadge.Present"));
  badge(1, "2025-12-01T00:00:00Z");
  EXPECT_FALSE(Active(View().ChampionBadgeButtonTransform())) << "an expired badge hides its button";
}

TEST_F(HomeButtonsTest, TheChampionBadgeIsReportedOncePerChangeOfItsStoredValues) {
  OpenHomeOver({Slot(kNotStarted)});
  engine::Preferences& preferences = fx.Backend().Login().Preferences();
  // Counts the event and then clears all of them, so each call covers only the time since the last
  // one. The comparison adds 1 when it is true and 0 otherwise.
  const auto received = [this] {
    int count = 0;
    for (const auto& name : Events()) count += name == "ChampionBadgeReceived";
    fx.Backend().AnalyticsEvents().clear();
    return count;
  };
  received();
  menu->CheckChampionBadgeReceived();
  menu->CheckChampionBadgeReceived();
  EXPECT_EQ(received(), 0) << "the presentation already stored this badge";
  EXPECT_EQ(preferences.GetInt(MainMenuViewController::kChampionBadgeLevelKey), Caches().ChampionBadgeCache->Level());

  // Any level other than the cached one would do. The first check sees the difference, reports it
  // and stores the cached values again, which is why the second check stays silent.
  preferences.SetInt(MainMenuViewController::kChampionBadgeLevelKey, 7);
  menu->CheckChampionBadgeReceived();
  menu->CheckChampionBadgeReceived();
  EXPECT_EQ(received(), 1);
}

TEST_F(HomeButtonsTest, AFilledQuestsBagOpensOverTheQuestsPopupAndFliesInFromTheQuestsButton) {
  premium.enabled = false;
  OpenHomeOver({Slot(kNotStarted)});
  menu->ClickedOnQuests(QuestsState::Default);
  auto popup = menuScreens.questsPopup;
  ASSERT_NE(popup, nullptr);
  EXPECT_THAT(Take(), ElementsAre("Quests.SetCurrencyAnimator", "Quests.Present"));

  // With the bag not yet filled, the callback opens nothing, so the popup can pass on each tap
  // without checking the points itself.
  popup->bag();
  EXPECT_EQ(menuScreens.bagOpen, nullptr) << "the quests bag is not filled";

  // Written out in full because the points must be set: 1000 is enough to fill this bag, which is
  // asserted after the update.
  core::Json chests = {
      {"matchChests", core::Json::array({Slot(kNotStarted)})},
      {"victoryChests", core::Json::array()},
      {"freeChests", core::Json::array()},
      {"pendingChests", core::Json::array()},
      {"questChests", core::Json::array({core::Json{
                          {"tour", "Tour1"}, {"pointsFilled", 1000}, {"subType", "q_small"}, {"positionInCycle", 1}}})},
      {"openingChestQueue", core::Json::array()}};
  chests["matchChests"][0]["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
  Caches().BagCache->UpdateCache(chests);
  ASSERT_TRUE(Caches().BagCache->GetQuestChest()->IsFilled());
  popup->bag();
  auto screen = menuScreens.bagOpen;
  ASSERT_NE(screen, nullptr);
  // The opening appears at once although the quests popup is up, and no monitor line is written,
  // unlike for a bag from a slot.
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Present"));
  fx.Backend().Answer(metagame::BagsClient::kOpenQuestChestRoute, Reply::Success(Prize()));
  EXPECT_EQ(screen->open().AssetBagType(), "q_small");
  fx.Backend().Deliver();
  EXPECT_THAT(Take(), ElementsAre("BagOpen.ShowDrawnPrizes"));
  screen->LeavePrizes();
  EXPECT_THAT(Take(), ElementsAre("BagOpen.Dismiss", "Wallet.Coins", "Wallet.Gems")) << "no monitor change";
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(HomeButtonsTest, TheSeasonEntryShowsDuePreviousRewardsElseTheChallengesForQuestsOrTheRewards) {
  OpenHomeOver({Slot(kNotStarted)});
  // Points into the season cache, so it is fetched again after the cache is replaced further down.
  const metagame::PlayerSeason* season = Caches().SeasonCache->CurrentSeason();
  ASSERT_NE(season, nullptr);
  ASSERT_TRUE(requestPool.ShouldShowPreviousSeasonRewards()) << "the fixture's previous season has rewards to claim";
  menu->ClickedOnSeason(season, SeasonState::Default);
  EXPECT_THAT(Presented(), ElementsAre("PresentPreviousSeasonRewards"));
  EXPECT_EQ(menuScreens.battlePass, nullptr);

  core::Json seasons = testing_support::FixtureLogin::Payload("season");
  // Without a previous season there are no rewards due, and the tap goes on to the season screen.
  seasons.erase("previousSeason");
  Caches().UpdateSeasonCache(seasons);
  season = Caches().SeasonCache->CurrentSeason();
  // The number in the name is the opening page: 1 for the challenges when there are unseen quests,
  // 0 for the rewards.
  for (const auto& [state, name] : {std::pair{SeasonState::HasUnseenQuests, "BattlePass(1)"},
                                    std::pair{SeasonState::HasClaimableRewards, "BattlePass(0)"}}) {
    fx.Backend().AnalyticsEvents().clear();
    Take();
    menu->ClickedOnSeason(season, state);
    EXPECT_THAT(Take(), Contains(std::string(name) + ".Present"));
    EXPECT_THAT(Events(), ElementsAre("EnteredBattlePassScreen"));
    menuScreens.battlePass->close();
    const std::vector<std::string> closed = Take();
    EXPECT_THAT(closed, Contains(std::string(name) + ".Dismiss"));
    EXPECT_THAT(closed, Contains(::testing::StartsWith("Bar.SetupProgressBar"))) << "the entry redraws its bar";
  }
}

}  // namespace
}  // namespace main_hub
