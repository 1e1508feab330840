// The bag opening screen on the screen bench over the real bags client on
// the fake backend: a scripted run from the fall to the close (markers
// fired by the test, taps by the driver) with a reroll sent and answered,
// what each presentation does to the hub camera and the banners, the bag's
// look, the league line, and a reroll the server refuses.

#include "ui/screens/economy/bag_open_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/view_templates.h"

namespace economy {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;

// Shared rig of every test here: a logged-in fake backend, a screen bench with its own world, two
// bag looks, a hub camera and a piggy bank at 60 points. The callbacks handed to a screen write to
// `log_` and `closed_`, so a test can check their order and the credited prize.
class BagOpenScreenTest : public ::testing::Test {
 protected:
  BagOpenScreenTest() {
    backend_.Login().LoadAll();
    RegisterViewBuilders(bench_.World());
    // Both looks share one timeline and differ only in the material's name, so that name tells a
    // test which look was picked.
    for (const char* type : {"wooden", "gold"}) {
      auto look = std::make_shared<assets::BagAssets>();
      look->bagType = type;
      look->bagTimelineTemplate = kBagTimelineBuilder;
      look->bagMaterialOverride = engine::Material::Create(std::string("Bag_") + type);
      bagAssets_.bagAssets.push_back(look);
    }
    // The camera component is wired to its rig by hand; the presentation test reads its active
    // state through `hubCamera_`.
    engine::GameObject* rig = bench_.World().CreateGameObject("HubCamera");
    hubCamera_ = rig->AddComponent<main_hub::MainHubCamera>();
    hubCamera_->_camera = rig->AddComponent<engine::Camera>();
    // A bank the fixture player already fills: gold bags add 5 points.
    piggyConfig_.SetMinTourID("Tour1");
    // Starting at 60 makes both outcomes readable: 65 after a gold bag, still 60 when nothing is
    // earned.
    piggyBank_.UpdateCache({{"piggyBank",
                             {{"points", 60},
                              {"level", 1},
                              {"resets", 0},
                              {"tourID", "Tour3"},
                              {"startedAt", "2025-12-01T00:00:00Z"},
                              {"expiresAt", "2099-12-31T00:00:00Z"}}}});
  }

  const metagame::CacheCollection& Caches() { return backend_.Caches(); }
  // Filled by position, so the order must follow the fields of BagOpenServices. Most entries are
  // references to fixture members or backend objects, so a screen must not outlive the fixture.
  BagOpenServices Services() {
    return {*Caches().InventoryCache,
            *Caches().LeagueCache,
            *Caches().PlayerCache,
            piggyBank_,
            *backend_.Configs().LeaguesConfig(),
            *backend_.Configs().ItemsConfig(),
            bags_,
            art_,
            attributes_,
            bagAssets_,
            banners_,
            bench_.AudioPlayer(),
            backend_.Analytics()};
  }
  // A new screen set up with an open callback of `bag`, recording its callbacks.
  std::shared_ptr<BagOpenViewController> Open(main_hub::BagData bag) {
    auto screen =
        std::make_shared<BagOpenViewController>(bench_.World(), bench_.Builder(kBagOpenViewTemplate), Services());
    screen->Setup(
        [this, bag] {
          log_.push_back("Open");
          return bag;
        },
        [this](const metagame::BagPrize& prize) {
          log_.push_back("Close");
          closed_.push_back(prize);
        },
        [this] { log_.push_back("PostPresent"); });
    return screen;
  }
  // Dereferences without a check: call it only once the screen has built its presenter.
  BagPresenter& Presenter(BagOpenViewController& screen) { return *screen.TView()->Presenter(); }
  // Fires a timeline marker by hand. A failed ASSERT in this helper, as in Tap, leaves only the
  // helper, and the test itself runs on.
  void Mark(BagOpenViewController& screen, const char* method) {
    ui::SequenceMarker marker;
    marker.method = method;
    ASSERT_TRUE(Presenter(screen).director->FireMarker(marker)) << method;
  }
  void Tap() { ASSERT_TRUE(bench_.Tap("BagNextButton")); }
  // A tap that opens the bag or throws a prize, the card out and the segment over, the card landed.
  void Throw(BagOpenViewController& screen) {
    // The wait after the markers matters: a tap while the card still animates would only force it
    // into place instead of starting the next throw.
    Tap();
    Mark(screen, "OnPrizeShown");
    Mark(screen, "CheckStateChange");
    bench_.RunSeconds(1.2f);
  }
  // An item without a key shows up as "?", so it still takes its place in the compared order.
  std::vector<std::string> Keys(const metagame::BagPrize& prize) {
    std::vector<std::string> keys;
    for (const metagame::BagItemPrize& item : prize.Items()) keys.push_back(item.Key().value_or("?"));
    return keys;
  }
  int Events(const std::string& name) {
    int count = 0;
    for (const auto& event : backend_.AnalyticsEvents()) count += event.event_id == name;
    return count;
  }

  // Members are built in the order declared and destroyed in reverse. The backend comes first
  // because the initializers of the attribute factory, the piggy bank and the bags client all read
  // from it.
  testing_support::FakeBackend backend_;
  testing_screens::ScreenBench bench_;
  testing_screens::FakeItemAssetsFactory art_{bench_.World()};
  assets::testing::FakeLocalization texts_;
  assets::testing::FakeAttributesConfig attributesConfig_;
  assets::ItemAttributeFactory attributes_{*backend_.Configs().ItemsConfig(), attributesConfig_, nullptr, texts_};
  assets::BagAssetsFactory bagAssets_;
  testing_main_hub::RecordingNotificationBannerHandler banners_;
  // A copy, so the constructor's change of the minimum tour stays inside this fixture. The
  // reference cast throws std::bad_cast if the backend holds another config type.
  metagame::PiggyBankConfig piggyConfig_ =
      dynamic_cast<const metagame::PiggyBankConfig&>(*backend_.Configs().PiggyBankConfig());
  // The last argument drops the callback it is given, so nothing handed to it runs later during a
  // test.
  metagame::PiggyBankCache piggyBank_{backend_.Login().Clock(),
                                      piggyConfig_,
                                      *backend_.Configs().ToursConfig(),
                                      *Caches().PlayerCache,
                                      *Caches().BagCache,
                                      backend_.Login().Runtime(),
                                      [](float, std::function<void()>) {}};
  std::shared_ptr<metagame::BagsClient> bags_ = std::make_shared<metagame::BagsClient>(
      backend_.Queue(), Caches().BagCache, Caches().PlayerCache, Caches().InventoryCache,
      backend_.Configs().BagsConfig(), backend_.Analytics());
  main_hub::MainHubCamera* hubCamera_ = nullptr;
  std::vector<std::string> log_;
  std::vector<metagame::BagPrize> closed_;
};

// Follows one gold bag with one reroll through fall, three throws, reroll, summary and close,
// checking the request sent and the prize handed back.
TEST_F(BagOpenScreenTest, AScriptedRunFromTheFallToTheCloseRerollsACardOverTheBagsClient) {
  auto screen = Open(main_hub::BagData("gold", 1));
  screen->PresentImplementation();
  ASSERT_NE(screen->TView()->Presenter(), nullptr);
  // With the marker track muted, running the clock fires no markers of its own, so the state moves
  // only where the test says.
  Presenter(*screen).director->SetTrackMuted(kBagMarkerTrack, true);
  Mark(*screen, "CheckStateChange");  // the fall ends: the bag idles closed
  EXPECT_EQ(Presenter(*screen).CurrentState(), BagState::ClosedIdle);

  // The caller's request answers: 100 coins and two cards.
  screen->ShowDrawnPrizes(metagame::BagPrize("opening-7", 100, 0, {{"coach_1", 2}, {"glasses", 1}}),
                          [this] { log_.push_back("Dismiss"); });
  // 3 is one prize for the coins plus two cards; the 100 coins and the quantity 2 of coach_1 do
  // not raise it.
  EXPECT_EQ(bench_.TextOf("CardSpawnerCountLabel"), "3");
  // Coins go first, then coach_1, then glasses; revealing the third leaves nothing due and sets
  // Empty.
  for (int i = 0; i < 3; ++i) Throw(*screen);
  EXPECT_EQ(Presenter(*screen).CurrentState(), BagState::Empty);
  // In Empty this tap sends the last card away and enters Reroll; the panel appears only when no
  // card shows, hence the wait.
  Tap();
  bench_.RunSeconds(0.6f);
  ASSERT_EQ(Presenter(*screen).CurrentState(), BagState::Reroll);

  // The player rerolls coach_1; the server draws char_a.
  backend_.AnswerOnce(metagame::BagsClient::kRerollItemRoute, Reply::Success({{"itemID", "char_a"}, {"quantity", 3}}));
  PrizeReroll& reroll = *Presenter(*screen).prizeReroll.Get();
  ItemCardView* coach = nullptr;
  // Searched by display name, so the test does not depend on the order in which the panel lists
  // its cards.
  for (ItemCardView* card : reroll.Cards()) {
    if (card->Name() == "name_coach_1") coach = card;
  }
  ASSERT_NE(coach, nullptr);
  // The tap runs the panel's reroll callback down to the bags client; the scripted answer arrives
  // only with Deliver.
  bench_.Driver().Tap(coach->_button->GetGameObject());
  backend_.Deliver();
  const std::vector<testing_support::FakeBackend::Sent> sent = backend_.SentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().route, metagame::BagsClient::kRerollItemRoute);
  EXPECT_EQ(sent.back().body["openingChestId"], "opening-7");
  EXPECT_EQ(sent.back().body["itemID"], "coach_1");
  // The new card is held back until the reroll animation is over, so the clock runs past its whole
  // length and a little more.
  bench_.RunSeconds(kRerollAnimationSeconds + 0.6f);
  Mark(*screen, "OnPrizeShown");
  bench_.RunSeconds(1.2f);
  Tap();  // the throw ends
  Tap();  // the card goes; no reroll left: the summary
  // Also lets the summary stay up long enough for the next tap to close it; an earlier tap would
  // be ignored.
  bench_.RunSeconds(1.5f);
  EXPECT_EQ(Presenter(*screen).CurrentState(), BagState::Summarize);
  EXPECT_TRUE(bench_.IsVisible("PrizeSummaryTitle"));
  // Reaching the summary must not close anything yet: the prize is credited only after the final
  // tap.
  EXPECT_TRUE(log_ == (std::vector<std::string>{"Open", "PostPresent"}));
  Tap();

  EXPECT_THAT(log_, ElementsAre("Open", "PostPresent", "Close", "Dismiss"));
  ASSERT_EQ(closed_.size(), 1u);
  // The screen's prize drops the old item and appends the new one, unlike the presenter's own
  // list, which replaces the card in place.
  EXPECT_THAT(Keys(closed_[0]), ElementsAre("glasses", "char_a")) << "the old card out, the new one at the end";
  EXPECT_EQ(closed_[0].Items().back().Quantity(), 3);
  EXPECT_EQ(closed_[0].SoftCurrency(), 100);
  // 60 points from the fixture plus 5 for the gold bag.
  EXPECT_EQ(piggyBank_.Score(), 65) << "a gold bag's points";
  EXPECT_EQ(Events("IncrementPiggyBank"), 1);
}

// Presents one screen twice, with the hub camera on and then off beforehand, to show that Dismiss
// restores what it found and that the bag is not opened again.
TEST_F(BagOpenScreenTest, EachPresentationSilencesTheHubButTheBagIsBuiltOnce) {
  // The type only contains "gold", which is enough to pick the gold look; the 2 is the number of
  // rerolls, read back below.
  auto screen = Open(main_hub::BagData("gold_bag_of_tour2", 2));
  ASSERT_TRUE(hubCamera_->GetCameraActive());
  screen->PresentImplementation();
  EXPECT_FALSE(hubCamera_->GetCameraActive());
  EXPECT_THAT(banners_.calls, ElementsAre("Set", "SetEnqueue"));
  EXPECT_NE(std::dynamic_pointer_cast<main_hub::NullNotificationClickBehaviour>(banners_.Current()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<main_hub::NotificationEnqueueOnlyBehaviour>(banners_.CurrentEnqueue()), nullptr);
  BagPresenter* presenter = screen->TView()->Presenter();
  ASSERT_NE(presenter, nullptr) << "the look whose type the bag type contains";
  EXPECT_EQ(presenter->bagModel->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMaterial()->Name(),
            "Bag_gold");
  EXPECT_EQ(presenter->prizeReroll->RerollsLeft(), 2);
  // Must change nothing: the log checked at the end holds no "Close".
  screen->Back();

  screen->DismissImplementation();
  EXPECT_TRUE(hubCamera_->GetCameraActive());
  EXPECT_EQ(banners_.Current(), banners_.Original());
  EXPECT_EQ(banners_.CurrentEnqueue(), banners_.OriginalEnqueue());
  // Second round with the camera already off: a Dismiss that simply switched it on would pass the
  // first round and fail here.
  hubCamera_->SetCameraActive(false);
  screen->PresentImplementation();
  screen->DismissImplementation();
  EXPECT_FALSE(hubCamera_->GetCameraActive()) << "the state it found";
  // One "Open" against two "PostPresent": the request is started by the first presentation only.
  EXPECT_THAT(log_, ElementsAre("Open", "PostPresent", "PostPresent"));
  // The same pointer as before, so the second presentation kept the presenter instead of building
  // another.
  EXPECT_EQ(screen->TView()->Presenter(), presenter);
}

TEST_F(BagOpenScreenTest, ABagTypeWithoutALookIsShownAsWoodenAndNoTypeEarnsNoPoints) {
  // Created before the screen, so the error logged while the look is searched for is captured.
  assets::testing::LogCapture log;
  auto screen = Open(main_hub::BagData("prism_of_nowhere", std::nullopt, 0));
  screen->PresentImplementation();
  BagPresenter* presenter = screen->TView()->Presenter();
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->bagModel->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMaterial()->Name(),
            "Bag_wooden");
  ASSERT_FALSE(log.Events().empty());
  EXPECT_EQ(log.Events()[0].level, core::LogEventLevel::Error);
  presenter->director->SetTrackMuted(kBagMarkerTrack, true);
  // Five gems and no cards make a single prize, so one throw empties the bag. ShowPrize sets
  // Prepare, from which a tap may already throw; no marker for the end of the fall is needed.
  screen->ShowFinalPrizes(metagame::BagPrize(0, 5, {}), [this] { log_.push_back("Dismiss"); });
  Throw(*screen);
  Tap();
  bench_.RunSeconds(1.5f);
  Tap();
  EXPECT_THAT(log_, ElementsAre("Open", "PostPresent", "Close", "Dismiss"));
  EXPECT_EQ(piggyBank_.Score(), 60);
  EXPECT_EQ(Events("IncrementPiggyBank"), 0);
}

// The percentage is the multiplier's part above one: 1.5 gives +50%, while 1.0 gives 0 and hides
// the line. The third case has a bonus but the caller switches the line off.
TEST_F(BagOpenScreenTest, TheLeagueLineShowsABonusAboveZeroWhenTheCallerWantsIt) {
  struct Case {
    float multiplier;
    bool show;
    std::string line;  // empty: hidden
  };
  for (const Case& c :
       std::vector<Case>{{1.5f, true, "+50% for the league_gold league"}, {1.0f, true, ""}, {1.5f, false, ""}}) {
    SCOPED_TRACE(c.multiplier);
    // Built anew for each case and referred to by the screen's services, so it is declared before
    // the screen and outlives it within the round.
    metagame::LeaguesConfig leagues;
    leagues.SetLeaguesInfo(std::vector<metagame::LeagueInfoHolder>{});
    leagues.UpdateConfig({{"hash", "l"},
                          {"content",
                           {{"duration", "7.00:00:00"},
                            {"types",
                             {{"gold",
                               {{"total", 30},
                                {"difficulty", 3},
                                {"rewardMultiplier", c.multiplier},
                                {"type", "gold"},
                                {"nameKey", "league_gold"},
                                {"rewards", core::Json::array()}}}}}}}});
    BagOpenServices services = Services();
    // The services are listed again because a reference member cannot be pointed elsewhere after
    // construction; only the leagues config differs.
    auto screen = std::make_shared<BagOpenViewController>(
        bench_.World(), bench_.Builder(kBagOpenViewTemplate),
        BagOpenServices{services.inventoryCache, services.leagueCache, services.playerCache, services.piggyBankCache,
                        leagues, services.itemsConfig, services.bagsClient, services.itemAssetsFactory,
                        services.itemAttributeFactory, services.bagAssetsFactory, services.bannerHandler,
                        services.audioPlayer, services.analytics});
    screen->SetShowLeagueRewards(c.show);
    // The screen is never presented here: setting up without a bag is enough to have a presenter
    // with its card spawner.
    screen->SetupWithoutBag();
    screen->ShowFinalPrizes(metagame::BagPrize(10, 0, {}), nullptr);
    CardSpawner& spawner = *screen->TView()->Presenter()->cardSpawner.Get();
    EXPECT_EQ(IsVisible(spawner._panelLeaguePerk), !c.line.empty());
    if (!c.line.empty()) {
      EXPECT_EQ(spawner._labelLeaguePerk->GetText(), c.line);
    }
    screen->Destroy();
    // Destruction takes effect at the end of a frame, so one frame must pass before the search.
    // The search includes inactive objects, so a merely hidden presenter would be found.
    bench_.RunFrames(1);
    EXPECT_EQ(bench_.World().FindObjectOfType<BagPresenter>(true), nullptr) << "gone with its view";
  }
}

// The count goes 1, 0, 1: the tap spends the reroll before the answer comes, and the refusal
// returns it.
TEST_F(BagOpenScreenTest, ARerollTheServerRefusesIsGivenBack) {
  auto screen = Open(main_hub::BagData("gold", 1));
  screen->PresentImplementation();
  Presenter(*screen).director->SetTrackMuted(kBagMarkerTrack, true);
  screen->ShowDrawnPrizes(metagame::BagPrize("opening-8", 0, 0, {{"coach_1", 1}}), nullptr);
  Throw(*screen);
  Tap();
  bench_.RunSeconds(0.6f);
  ASSERT_EQ(Presenter(*screen).CurrentState(), BagState::Reroll);
  backend_.AnswerOnce(metagame::BagsClient::kRerollItemRoute, Reply::Error("ZET-400", "no"));
  PrizeReroll& reroll = *Presenter(*screen).prizeReroll.Get();
  bench_.Driver().Tap(reroll.Cards().front()->_button->GetGameObject());
  ASSERT_EQ(reroll.RerollsLeft(), 0);
  // No time passes between tap and answer, so the refusal arrives while the reroll animation is
  // still running and has to cancel it.
  backend_.Deliver();
  EXPECT_EQ(reroll.RerollsLeft(), 1);
  EXPECT_FALSE(reroll.IsRerollAnimationHappening());
  EXPECT_EQ(Presenter(*screen).CurrentState(), BagState::Reroll);
  EXPECT_THAT(Keys(*screen->Prize()), ElementsAre("coach_1")) << "the prize is unchanged";
}

}  // namespace
}  // namespace economy
