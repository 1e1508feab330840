// The tour selection over the fixture login on the screen bench, presented
// by the home tab of a hub that is the wireframe's root, with the real view
// and cards: the cards' data, every way a card's Play ends (its message, a
// popup, the practice match or the matchmaking stand-in), the entry fee and
// its conversion, the unlock preview that cannot run, and the tour info
// popup's rows.

#include "ui/screens/main_hub/tour_selection_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/task_barrier.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/screens/recording_reward_handler.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_main_hub::RecordingPopup;
using Payment = metagame::MatchPaymentMethod;

// Keeps the free-coins request's answers for the test to run.
class ScriptedAds final : public services::IAds {
 public:
  void Initialize(const std::string&) override {}
  void GetFreeCoins(services::FreeCoinsSuccess success, services::AdsError error) override {
    coinsSuccess = std::move(success);
    coinsError = std::move(error);
  }
  void GetFreeStrings(services::FreeStringsSuccess, services::AdsError) override {}
  void BagSpeedUp(int32_t, services::BagSpeedUpSuccess, services::AdsError) override {}
  bool CanGetFreeCoins(int64_t) override { return canGetFreeCoins; }
  bool CanGetFreeStrings(int32_t) override { return false; }
  bool CanSpeedUpBags() override { return false; }
  void Dispose() override {}
  int32_t GetSpeedUpMinutes() override { return 0; }

  bool canGetFreeCoins = true;
  services::FreeCoinsSuccess coinsSuccess;
  services::AdsError coinsError;
};

// The out-of-strings popup as the shared handler hands it out: its success and close first close it.
class StringsPopup final : public RecordingPopup, public shared::IOutOfStringsPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(std::function<void()> successAction, std::function<void()> closeAction) override {
    success = std::move(successAction);
    close = std::move(closeAction);
  }
  std::function<void()> success, close;
};

class Strings final : public shared::IOutOfStringsHandler {
 public:
  Strings(engine::World& world, testing_main_hub::TabLog log) : world_(world), log_(std::move(log)) {}
  bool IsLacking() const override { return lacking; }
  shared::OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t, shared::IWalletViewController*,
                                        std::function<void()> success, std::function<void()> close) override {
    popup = std::make_shared<StringsPopup>(world_, "OutOfStrings(" + location + ")", log_);
    popup->Setup(std::move(success), std::move(close));
    return popup;
  }
  bool lacking = false;
  std::shared_ptr<StringsPopup> popup;

 private:
  engine::World& world_;
  testing_main_hub::TabLog log_;
};

// A bag row that shows what it was given as "<sprite>: <cards>".
class TextRow final : public engine::Component, public IBagRewardRow {
 public:
  void SetSprite(const assets::SpriteField& sprite) override { shown = sprite ? sprite->name : "none"; }
  void SetSummary(const metagame::BagSummary& summary) override { shown += ": " + std::to_string(summary.TotalItems); }
  std::string shown;
};

class TourSelectionTest : public ::testing::Test {
 protected:
  TourSelectionTest() {
    RegisterViewBuilders(World());
    World().RegisterTemplate("TestBagRow", [](engine::GameObject& root) { root.AddComponent<TextRow>(); });
    World().RegisterTemplate("TestTourInfo", [](engine::GameObject& root) { BuildTourInfoView(root, "TestBagRow"); });
    // Every tour of the fixture has art, with no arena to load.
    std::vector<assets::TourCourtAssetsPair> art;
    for (const metagame::TourConfig& tour : Tours().GetTours()) {
      auto assets = std::make_shared<assets::TourCourtAssets>();
      assets->tourSelectionBg = std::make_shared<engine::Sprite>(engine::Sprite::Named(tour.TourId() + "_bg"));
      art.push_back({tour.TourId(), std::move(assets)});
    }
    tourArt.emplace(std::move(art));
    Caches().PlayerCache->SetSeenCapLevel(true);
    screens.tourInfo = [this](const metagame::TourConfig& tour) {
      return std::make_shared<TourInfoViewController>(World(), "TestTourInfo", bagArt,
                                                      *fx.Backend().Configs().BagsConfig(), texts, tour);
    };
  }

  ~TourSelectionTest() override {
    selection.reset();
    Bench().Wireframe().PresentViewController(std::make_shared<RecordingPopup>(World(), "End", log), nullptr);
  }

  testing_screens::ScreenBench& Bench() { return fx.Bench(); }
  engine::World& World() { return Bench().World(); }
  const metagame::CacheCollection& Caches() { return fx.Backend().Caches(); }
  const metagame::IToursConfig& Tours() { return *fx.Backend().Configs().ToursConfig(); }
  metagame::TourConfig Tour(const std::string& id) { return Tours().GetTourById(id); }
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  MainHubViewControllerDependencies HubDependencies() {
    return MainHubViewControllerDependencies{
        .inventory = *Caches().InventoryCache,
        .playerCache = *Caches().PlayerCache,
        .bagCache = *Caches().BagCache,
        .shopCache = *Caches().ShopCache,
        .piggyBankCache = *Caches().PiggyBankCache,
        .questsCache = *Caches().QuestsCache,
        .ticketsCache = *Caches().TicketsCache,
        .maxedCardTradeCache = *Caches().MaxedCardTradeCache,
        .shopClient = *shopClient,
        .bagsClient = *bagsClient,
        .questsClient = *questsClient,
        .ticketsClient = *ticketsClient,
        .maxedCardTradeClient = *maxedClient,
        .eventsClient = fx.Clients().CreateEventsClient(),
        .createSyncClient = nullptr,
        .createPlayerClient = nullptr,
        .createHealthcheckClient = nullptr,
        .toursConfig = Tours(),
        .viewControllerFactory = hubFactory,
        .screens = hubScreens,
        .sceneWireframe = Bench().Wireframe(),
        .routineHost = Bench().RoutineHost(),
        .configuration = fx.Backend().Login().Runtime(),
        .analytics = fx.Backend().Analytics(),
        .texts = texts,
        .bannerHandler = fx.Banners(),
        .rewardHandler = rewards,
        .restartAction = [] {},
        .devicePreferences = fx.Backend().Login().Preferences(),
        .assetBundleLibrary = library,
        .tourAssetsCollection = *tourArt,
        .scenePool = pool,
        .itemAssetsFactory = characters,
        .audioPlayer = Bench().AudioPlayer().get(),
        .viewTemplate = kMainHubViewBuilder,
    };
  }

  // The hub made the root, the tour selection built over it and presented
  // by the home tab, one frame run and the log cleared.
  void Open() {
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(World(), log);
    home = std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log);
    lineup = std::make_shared<testing_main_hub::RecordingLineupTab>(World(), "LineUp", log);
    hub = std::make_shared<MainHubViewController>(World(), HubDependencies());
    hub->SetWallet(wallet);
    hub->AddTab(
        home, [](bool, const std::string&) {}, "MainMenu");
    hub->SetInitialViewController(home);
    hub->AddTab(
        lineup, [this](bool, const std::string&) { log->push_back("LineUp.Action"); }, "LineUp");
    Bench().Wireframe().PresentViewController(hub, nullptr);
    auto buttons = std::make_unique<testing_main_hub::RecordingButtonsStateHandler>();
    buttonState = buttons.get();
    selection = std::make_shared<TourSelectionViewController>(World(), TourSelectionViewControllerDependencies{
                                                                           .hub = *hub,
                                                                           .viewControllerFactory = screens,
                                                                           .practiceFactory = practice,
                                                                           .playerCache = *Caches().PlayerCache,
                                                                           .shopCache = *Caches().ShopCache,
                                                                           .ticketsCache = *Caches().TicketsCache,
                                                                           .inventory = *Caches().InventoryCache,
                                                                           .playerClient = *playerClient,
                                                                           .shopClient = *shopClient,
                                                                           .toursConfig = Tours(),
                                                                           .itemAssetsFactory = nullptr,
                                                                           .tourAssetsCollection = *tourArt,
                                                                           .assetBundleLibrary = library,
                                                                           .scenePool = pool,
                                                                           .bannerHandler = fx.Banners(),
                                                                           .audioPlayer = Bench().AudioPlayer(),
                                                                           .sceneWireframe = Bench().Wireframe(),
                                                                           .analytics = fx.Backend().Analytics(),
                                                                           .ads = ads,
                                                                           .routineHost = Bench().RoutineHost(),
                                                                           .outOfStringsHandler = strings,
                                                                           .wallet = wallet,
                                                                           .clock = clock,
                                                                           .texts = texts,
                                                                           .highscore = highscore,
                                                                           .buttonsStateHandler = std::move(buttons),
                                                                           .viewTemplate = kTourSelectionViewBuilder,
                                                                       });
    hub->SetTourSelectionViewController(selection.get());
    home->PresentViewController(selection);
    Bench().RunFrames(2);
    Take();
    fx.Backend().AnalyticsEvents().clear();
  }

  const std::vector<TourCardData>& Cards() { return selection->TView()->Cards(); }
  const TourCardData& Card(const std::string& tourId) {
    const auto& cards = Cards();
    return *std::find_if(cards.begin(), cards.end(),
                         [&](const TourCardData& card) { return card.TourInfo.TourId() == tourId; });
  }
  void Play(const std::string& tourId) { selection->OnCardPlayClick(Tour(tourId), Card(tourId)); }
  void PlayFree(const std::string& tourId) { selection->OnFreeEntryClicked(Tour(tourId), Card(tourId)); }
  // The last short message on the wireframe.
  // The short message shown, then let it go.
  std::string Message() {
    Bench().RunFrames(1);
    std::string text = Bench().TextOf("ShortLivedMessage");
    Bench().RunSeconds(10.0f);
    return text;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : fx.Backend().AnalyticsEvents()) names.push_back(event.event_id);
    return names;
  }
  bool CarouselShown() { return !selection->TView()->_panelTourCard->IsHidden; }

  testing_factory::FactoryFixture fx;
  const bool registered = (testing_main_hub::RegisterRecordingTabTemplates(fx.Bench().World()), true);
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_support::ArgumentLocalization texts;
  testing_main_hub::ScriptedBundleLibrary library;
  std::optional<assets::TourAssetsCollection> tourArt;
  core::TaskBarrierFactory barriers;
  assets::ScenePool<assets::ArenaSceneType> pool{World(), barriers};
  testing_main_hub::BenchMainHubViewControllerFactory hubFactory{World(), *Bench().Views(), texts};
  testing_main_hub::RecordingMainHubScreens hubScreens{World(), log};
  testing_main_hub::RecordingMenuCharacterFactory characters;
  testing_screens::RecordingRewardHandler rewards;
  testing_main_hub::RecordingTourSelectionScreens screens{World(), log, hubFactory};
  testing_support::RecordingPracticeFactory practice;
  Strings strings{World(), log};
  ScriptedAds ads;
  core::NullClock clock;
  metagame::PlayerHighscore highscore{fx.Backend().Login().Preferences()};
  assets::BagAssetsFactory bagArt;
  std::shared_ptr<metagame::IShopClient> shopClient = fx.Clients().CreateShopClient();
  std::shared_ptr<metagame::IPlayerClient> playerClient = fx.Clients().CreatePlayerClient();
  std::shared_ptr<metagame::IBagsClient> bagsClient = fx.Clients().CreateBagsClient();
  std::shared_ptr<metagame::IQuestsClient> questsClient = fx.Clients().CreateQuestsClient();
  std::shared_ptr<metagame::ITicketsClient> ticketsClient = fx.Clients().CreateTicketsClient();
  std::shared_ptr<metagame::IMaxedCardTradeClient> maxedClient = fx.Clients().CreateMaxedCardTradeClient();
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<testing_main_hub::RecordingHomeTab> home;
  std::shared_ptr<testing_main_hub::RecordingLineupTab> lineup;
  std::shared_ptr<MainHubViewController> hub;
  std::shared_ptr<TourSelectionViewController> selection;
  testing_main_hub::RecordingButtonsStateHandler* buttonState = nullptr;
};

TEST_F(TourSelectionTest, CardsSumTheTrophiesOfEarlierToursAndKeepTheFirstRelockedTour) {
  metagame::TourInfoMap info;
  info["Tour1"] = gameplay_data::TourInfo(400, false);
  info["Tour2"] = gameplay_data::TourInfo(112, true);
  info["Tour3"] = gameplay_data::TourInfo(30, true);
  Caches().PlayerCache->UpdateInfoPerTour(info);
  Open();
  struct Row {
    std::string tour;
    bool locked, relocked;
    int32_t awaiting, toUnlock, inTour;
  };
  // Tour 3 is the highest unlocked tour, tour 1 the highest available one.
  const std::vector<Row> rows = {{"Practice1", false, false, 0, 0, 0},
                                 {"Tour1", false, false, 0, 0, 400},
                                 {"Tour2", false, true, 2, 400 - 400, 112},
                                 {"Tour3", false, true, 2, 400 - 512, 30},
                                 {"Tour4", true, true, 2, 1000 - 542, 0}};
  ASSERT_EQ(Cards().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const TourCardData& card = Cards()[i];
    EXPECT_EQ(card.TourInfo.TourId(), rows[i].tour);
    EXPECT_EQ(card.IsLocked, rows[i].locked) << rows[i].tour;
    EXPECT_EQ(card.IsRelocked, rows[i].relocked) << rows[i].tour;
    EXPECT_EQ(card.AwaitingRelockTourNumber, rows[i].awaiting) << rows[i].tour;
    EXPECT_EQ(card.TrophiesToUnlock, rows[i].toUnlock) << rows[i].tour;
    EXPECT_EQ(card.TrophiesInTour, rows[i].inTour) << rows[i].tour;
  }

  // Each blocked card explains itself and goes no further.
  for (const auto& [tour, message] : {std::pair{"Tour4", "relocked_tour_label(458)"},
                                      {"Tour3", "relocked_tour_depends_label_new(matchlog_tour_label(2))"},
                                      {"Tour2", "relocked_tour_label(0)"}}) {
    Play(tour);
    EXPECT_EQ(Message(), message) << tour;
  }
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TourSelectionTest, PlayPaysInCoinsAndHandsTheTourToMatchmakingWhoseCancelBringsTheScreenBack) {
  Open();
  EXPECT_EQ(selection->CurrentTour().TourId(), "Tour2");
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                                  "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  EXPECT_THAT(Events(), ElementsAre("PressedEnterTour"));
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kSearchingForOpponent);
  EXPECT_FALSE(CarouselShown());

  screens.matchmaking->cancel();
  EXPECT_TRUE(CarouselShown());
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kSelectTour);
}

TEST_F(TourSelectionTest, AFreeEntryNeedsATicketButNoCoins) {
  Open();
  Caches().PlayerCache->SetSoftCurrency(0);
  PlayFree("Tour2");
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour2, FreeEntries)"));
  EXPECT_THAT(Events(), ElementsAre("SubscriptionUsePerk", "PressedEnterTour"));

  fx.Backend().AnalyticsEvents().clear();
  Caches().TicketsCache->UpdateCache(core::Json::object());
  PlayFree("Tour2");
  EXPECT_EQ(Message(), "ticket_expired");
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TourSelectionTest, ShortCoinsAreOfferedForGemsAndTheAcceptedConversionGoesStraightOn) {
  Open();
  Caches().PlayerCache->SetSoftCurrency(49);
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("BuyCoins.SetupView(1, 1)", "BuyCoins.Present"));
  // The conversion is asked for whatever the answer; the popup is closed first.
  screens.buyCoins->buy();
  EXPECT_THAT(Take(),
              ElementsAre("BuyCoins.Dismiss", "Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                          "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  const auto& asked = fx.Backend().AskedRequests();
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& request) {
    return request.route == metagame::ShopClient::kConvertGemsToPayCoinsRoute;
  }));
}

TEST_F(TourSelectionTest, ShortGemsOpenThePromotionAndANegativeBalanceItsOwnPopup) {
  Open();
  Caches().PlayerCache->SetSoftCurrency(49);
  Caches().PlayerCache->SetHardCurrency(0);
  Play("Tour2");
  screens.buyCoins->buy();
  EXPECT_THAT(Take(), ElementsAre("BuyCoins.SetupView(1, 1)", "BuyCoins.Present", "BuyCoins.Dismiss",
                                  "GemsPromotion.SetupView(1, EnterFee)", "GemsPromotion.Present"));
  screens.gemsPromotion->close();
  EXPECT_THAT(Take(), ElementsAre("GemsPromotion.Dismiss"));

  Caches().PlayerCache->SetSoftCurrency(500);
  Caches().PlayerCache->SetHardCurrency(-3);
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("NegativeGems.Present"));
}

TEST_F(TourSelectionTest, TheCapTagOpensTheCapPopupWhoseLineUpSwitchesTheHub) {
  Caches().PlayerCache->SetSeenCapLevel(false);
  Open();
  selection->OnAttributesClick(Tour("Tour3"));
  EXPECT_THAT(Take(), ElementsAre("CapLevel(7).Present"));
  screens.capLevel->openedLineUp();
  EXPECT_THAT(Take(), ElementsAre("CapLevel(7).Dismiss", "LineUp.Action", "Home.Dismiss", "LineUp.Present"));
  // The tag asks nothing of the one-time flag.
  EXPECT_FALSE(Caches().PlayerCache->SeenCapLevel());
}

TEST_F(TourSelectionTest, WithoutStringsThePopupOpensAndAFreeEntryBoughtThroughItKeepsItsTicket) {
  Open();
  strings.lacking = true;
  PlayFree("Tour2");
  EXPECT_THAT(Take(), ElementsAre("OutOfStrings(Tour Selection).Present"));
  strings.popup->success();
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour2, FreeEntries)"));
  EXPECT_THAT(Events(), Contains("SubscriptionUsePerk"));
}

TEST_F(TourSelectionTest, ATourWithoutArtIsLoggedAndPlayDoesNothing) {
  tourArt.emplace();
  Open();
  Play("Tour2");
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TourSelectionTest, PracticeBuildsTheMatchOnTheNextTurnAndItsExitMakesANewHubTheRoot) {
  Open();
  auto match = std::make_shared<RecordingPopup>(World(), "PracticeMatch", log);
  practice.answer.ViewController = match;
  int loadingViews = 0;
  const core::Subscription loading = Bench().Wireframe().PresentedLoading().Subscribe([&] { ++loadingViews; });
  Play("Practice1");
  EXPECT_EQ(loadingViews, 1);
  EXPECT_THAT(practice.calls, IsEmpty());
  Bench().RunFrames(1);
  ASSERT_EQ(practice.calls.size(), 1u);
  EXPECT_EQ(practice.calls[0].operation, "CreatePracticeTimeTrial");
  EXPECT_EQ(Bench().Wireframe().RootViewController(), match);
  practice.calls[0].exit();
  EXPECT_THAT(Take(), Contains("NewHub.Present"));
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kMainMenu);
  EXPECT_EQ(World().ActiveScene(), framework::Framework::RootScene(World()));
}

TEST_F(TourSelectionTest, AnUnlockPreviewThatCannotRunEndsAtOnceAndRunsItsContinuationOnce) {
  Open();
  int skipped = 0;
  // Through the view, as the card asks, on the card in focus: no arena, so no preview.
  selection->TView()->ShowTourPreview(
      Tour("Tour2"), [&skipped] { ++skipped; }, true, 2.5f);
  EXPECT_EQ(skipped, 1);
  EXPECT_THAT(Take(), Contains("Wallet.SetVisible(false)"));
  Bench().RunFrames(40);
  EXPECT_TRUE(CarouselShown());
  EXPECT_FALSE(selection->TView()->_panelTourCard->AnimatingTourUnlock);
  EXPECT_FALSE(selection->TView()->_tourPreviewButton->ActiveSelf());
}

TEST_F(TourSelectionTest, TheUnlockCelebrationRunsTheCardsSequenceThroughAPreviewThatCannotRun) {
  Open();
  buttonState->state = FreeButtonState::FreeCoinsVisible;
  selection->SetUnlockTour("Tour3");
  EXPECT_THAT(Take(), ElementsAre("Wallet.SetVisible(false)"));
  EXPECT_FALSE(selection->TView()->_btFreeCoints->ActiveSelf());
  TourSelectionViewScroll& carousel = *selection->TView()->_panelTourCard;
  Bench().RunSeconds(0.5f);
  EXPECT_EQ(carousel.CardSelected, 3);
  EXPECT_EQ(selection->SelectedTour().TourId(), "Tour3");
  // The sequence starts once the card's cell is next built in focus: here at the next Present.
  home->DismissViewController(selection);
  home->PresentViewController(selection);
  Take();
  Bench().RunFrames(1);
  EXPECT_TRUE(carousel.AnimatingTourUnlock);
  // Unlock (0.69 s) and Unlocking (2 s), then the preview ends at once and the reveal takes 1 s.
  Bench().RunSeconds(0.69f + 2.0f + 0.1f);
  EXPECT_THAT(Take(), Contains("Wallet.PlayEnterAnimation"));
  Bench().RunSeconds(1.1f);
  EXPECT_FALSE(carousel.AnimatingTourUnlock);
  auto* card = dynamic_cast<TourCardView*>(carousel.list->CellAtIndex(3));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetUnlockAnimationState(), TourCardView::UnlockAnimationState::Unlocked);
  // The interface is back, the free buttons with it.
  EXPECT_TRUE(selection->TView()->_btFreeCoints->ActiveSelf());
}

TEST_F(TourSelectionTest, APreviewAskedForFromACardShowsNothingWhilePreviewsLoadNoArenas) {
  Open();
  selection->TView()->ShowTourPreview(
      Tour("Tour2"), [] { FAIL() << "kept"; }, false, 10.0f);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(CarouselShown());
  EXPECT_FALSE(selection->TView()->_tourPreviewButton->ActiveSelf());
}

TEST_F(TourSelectionTest, AStringThatRanOutIsReplacedAndNamedBeforeMatchmaking) {
  const metagame::InventoryCache& inventory = *Caches().InventoryCache;
  const std::string ranOut = *inventory.ActiveString()->ItemId();
  Caches().InventoryCache->Consume(ranOut, inventory.ActiveString()->CopiesOwned());
  const gameplay_data::PlayerItemInfoPtr replacement = inventory.GetReplacementString(*Caches().ShopCache);
  ASSERT_NE(replacement, nullptr);
  Open();
  Play("Tour2");
  EXPECT_EQ(Bench().TextOf("ShortLivedMessage").substr(0, 19), "string_out_message(");
  const auto& asked = fx.Backend().AskedRequests();
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& request) {
    return request.route == metagame::PlayerClient::kEquipItemRoute;
  }));
  EXPECT_THAT(Take(), IsEmpty());
  // Matchmaking follows the message, naming the string that ran out.
  Bench().RunSeconds(10.0f);
  EXPECT_THAT(Take(), Contains("Matchmaking.Setup(50, Tour2, " + ranOut + ")"));
}

TEST_F(TourSelectionTest, TheCapPopupShowsOnceAndItsContinueRunsTheChecksAgain) {
  Caches().PlayerCache->SetSeenCapLevel(false);
  const std::string character = *Caches().InventoryCache->GetEquippedCharacter()->ItemId();
  Caches().InventoryCache->ForceItemLevel(character, 9, gameplay_data::ItemType::Character);
  ASSERT_TRUE(Caches().InventoryCache->ActiveDeck().Cap(Tour("Tour2").CapLevel()).Capped());
  Open();
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("CapLevel(5).Present"));
  EXPECT_TRUE(Caches().PlayerCache->SeenCapLevel());
  screens.capLevel->continued();
  EXPECT_THAT(Take(),
              ElementsAre("CapLevel(5).Dismiss", "Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                          "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  // The next Play on a capped tour goes straight on.
  hub->DismissViewController(screens.matchmaking);
  Take();
  Play("Tour1");
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour1, SoftCurrency)"));
}

TEST_F(TourSelectionTest, TheFreeCoinsButtonStaysUnlessTheVideoWasRefusedForTooManyRequests) {
  Open();
  std::vector<bool> kept;
  const auto watch = [&] { selection->WatchVideo([&kept](bool keep) { kept.push_back(keep); }); };
  watch();
  ads.coinsSuccess(20, 0);
  EXPECT_EQ(Message(), "popup_coins_description(20)");
  EXPECT_THAT(Take(), ElementsAre("Wallet.Coins"));
  watch();
  ads.coinsSuccess(20, 2);
  Message();
  watch();
  ads.coinsError("video_failed", "ZET-500");
  EXPECT_EQ(Message(), "video_failed");
  watch();
  ads.coinsError("video_failed", "ZET-429");
  ads.canGetFreeCoins = false;
  watch();
  ads.coinsSuccess(20, 2);
  EXPECT_THAT(kept, ElementsAre(false, true, true, false, false));
}

TEST_F(TourSelectionTest, DismissLeavesTheScreenAndRunsTheExitCallback) {
  Open();
  int exited = 0;
  selection->SetupExitCallback([&exited] { ++exited; });
  EXPECT_TRUE(selection->IsPresenting());
  home->DismissViewController(selection);
  EXPECT_FALSE(selection->IsPresenting());
  EXPECT_EQ(exited, 1);
  // Ticket changes no longer reach the screen.
  buttonState->state = FreeButtonState::FreeCoinsVisible;
  Caches().TicketsCache->UpdateCache(core::Json::object());
  EXPECT_FALSE(selection->TView()->_btFreeCoints->ActiveSelf());
}

TEST_F(TourSelectionTest, TheInfoPopupListsTheFiveBagsInOrderAndClosesThroughTheHub) {
  for (const char* art : {"king", "platinum", "gold", "silver", "sponsor"}) {
    auto bag = std::make_shared<assets::BagAssets>();
    bag->bagType = art;
    bag->bagSprite = engine::Sprite::Named(std::string("bag_") + art);
    bagArt.bagAssets.push_back(bag);
  }
  Open();
  std::vector<std::shared_ptr<TourInfoViewController>> opened;
  screens.tourInfo = [this, &opened](const metagame::TourConfig& tour) {
    opened.push_back(std::make_shared<TourInfoViewController>(World(), "TestTourInfo", bagArt,
                                                              *fx.Backend().Configs().BagsConfig(), texts, tour));
    return opened.back();
  };
  selection->OnCardInfoClick(Tour("Tour3"));
  ASSERT_EQ(opened.size(), 1u);
  TourInfoView& view = *opened[0]->TView();
  EXPECT_EQ(view._title->GetText(), "tour_info_title(3)");
  EXPECT_EQ(view._capDescription->GetText(), "tour_info_cap_description(7)");
  for (const auto& level : view._itemsLevels) EXPECT_EQ(level->GetText(), "7");
  std::vector<std::string> rows;
  for (engine::GameObject* row : view._rewardsGrid->Children()) {
    const std::string shown = row->GetComponent<TextRow>()->shown;
    rows.push_back(shown.substr(0, shown.find(':')));
  }
  EXPECT_THAT(rows, ElementsAre("bag_sponsor", "bag_silver", "bag_gold", "bag_platinum", "bag_king"));
  EXPECT_EQ(hub->PresentedViewController(), opened[0]);

  opened[0]->Back();
  Bench().RunSeconds(1.0f);
  EXPECT_NE(hub->PresentedViewController(), opened[0]);
  EXPECT_EQ(opened[0]->TView(), nullptr);
}

}  // namespace
}  // namespace main_hub
