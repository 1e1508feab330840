// Play and Try again of a signed tournament over the fake backend: each check of a match request (negative balance,
// starter item, no string, the fee in coins, the coins bought with gems, the extra match's gems) up to a presented
// matchmaking screen, the string that ran out swapped before it, and the way back when matchmaking ends. The hub,
// the screen factory and the out-of-strings handler are recording stand-ins writing one log.

#include "ui/screens/tournaments/tournament_play_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "metagame/caches/inventory_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/events_config.h"
#include "metagame/models/tournament_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/matchmaking_test_support.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournaments_test_support.h"

namespace tournaments {
namespace {

using testing_main_hub::RecordingBuyCoinsPopup;
using testing_main_hub::RecordingGemsPromotionPopup;
using testing_main_hub::RecordingPopup;
using testing_main_hub::TabLog;
using Log = std::vector<std::string>;

// Also the coins the fixture starts with, so a default request passes the fee check with nothing
// to spare.
constexpr int32_t kFee = 100;
// Written into the events config by the fixture and expected back in the matchmaking screen's
// SetupTournamentCap entry.
constexpr int32_t kCapLevel = 4;

// Overrides just the two events a match request sends and writes them to the log shared with the
// hub and the screens, so a test can assert their order among the other calls.
class Analytics final : public telemetry::NullAnalytics {
 public:
  explicit Analytics(TabLog log) : log_(std::move(log)) {}
  void PressedEnterTournamentMatch(const metagame::PlayerTournament& tournament) override {
    log_->push_back("Analytics.PressedEnterTournamentMatch(" + tournament.Id() + ")");
  }
  // Logs the whole fee first, then the missing coins, then the gems: a fee of 100 with 40 coins
  // held starts with 100, 60.
  void ConvertedGemsToCoins(int32_t converted, int32_t missing, int32_t gems, const std::string& location) override {
    log_->push_back("Analytics.ConvertedGemsToCoins(" + std::to_string(converted) + ", " + std::to_string(missing) +
                    ", " + std::to_string(gems) + ", " + location + ")");
  }

 private:
  TabLog log_;
};

// Keeps the actions of its buttons instead of drawing them, so a test presses a button by calling
// `confirm` or `close`.
class GenericPopup final : public RecordingPopup, public framework::IGenericPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupSingleButton(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr main,
                         framework::GenericPopupButtonPtr closeButton) override {
    // Records the two texts and the main button's label; button style and sounds are not part of
    // the log, so a change to them breaks no expectation.
    Note("SetupSingleButton(" + style->Title() + ", " + style->Text() + ", " + main->Text() + ")");
    confirm = main->Action();
    close = closeButton->Action();
  }
  // The other setups do nothing. A request that switched to one of them would leave `confirm` and
  // `close` empty, and calling an empty std::function throws.
  void SetupTwoButtons(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                       framework::GenericPopupButtonPtr, framework::GenericPopupButtonPtr) override {}
  void SetupMultipleButtons(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                            std::vector<framework::GenericPopupButtonPtr>) override {}
  void UpdateText(const std::string&) override {}
  void SetupTransition(bool) override {}
  std::function<void()> confirm, close;
};

// Stands for the search itself: it logs what the flow passes in and keeps the cancel callback, by
// which a test ends the search without a match.
class Matchmaking final : public RecordingPopup, public ITournamentMatchmakingViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replaced,
             Action cancelAction, Action) override {
    // A dash means that no string was replaced, or that the item given has no id.
    Note("Setup(" + std::to_string(entryFee) + ", " + tourId + ", " +
         (replaced && replaced->ItemId() ? *replaced->ItemId() : "-") + ")");
    cancel = std::move(cancelAction);
  }
  // Both caps are logged under their own names, so a call to the tour's cap in place of the
  // tournament's would show up in the comparison.
  void SetupTourCap(int32_t capLevel) override { Note("SetupTourCap(" + std::to_string(capLevel) + ")"); }
  void SetupTournamentCap(int32_t capLevel) override { Note("SetupTournamentCap(" + std::to_string(capLevel) + ")"); }
  Action cancel;
};

// Builds the popups and the matchmaking screen that a request can open and returns null for the
// rest. Creation is logged apart from presentation, which lets the tests see that a popup is set
// up before the hub receives it.
class Screens final : public ITournamentViewControllerFactory {
 public:
  Screens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  // Not kept in a member, unlike the other screens built here, because the flow hands this popup
  // no callbacks for a test to press.
  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController&) override {
    return Make<RecordingPopup>("NegativeGems");
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet*) override {
    return buyCoins = Make<RecordingBuyCoinsPopup>("BuyCoins");
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet*) override {
    return gemsPromotion = Make<RecordingGemsPromotionPopup>("GemsPromotion");
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return generic = Make<GenericPopup>("Generic");
  }
  std::shared_ptr<ITournamentMatchmakingViewController> CreateTournamentMatchmakingViewControllerWithWallet(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket& bracket,
      bool burnWorstMatch, Wallet*) override {
    // The bracket and the burn flag become part of the logged name, with the flag as 0 or 1
    // because std::to_string promotes a bool to int.
    return matchmaking = Make<Matchmaking>("Matchmaking(" + bracket.BracketId() + ", burn " +
                                           std::to_string(burnWorstMatch) + ")");
  }
  std::shared_ptr<TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController() override {
    return nullptr;
  }
  std::shared_ptr<TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&) override {
    return nullptr;
  }
  std::shared_ptr<TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    return nullptr;
  }
  std::shared_ptr<TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    return nullptr;
  }
  // Screens the match request never opens.
  std::shared_ptr<TournamentProfileViewController> CreateTournamentProfileViewController(framework::ViewController&,
                                                                                         const std::string&,
                                                                                         const std::string&,
                                                                                         int32_t) override {
    return nullptr;
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(Wallet*) override { return nullptr; }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(Wallet*) override {
    return nullptr;
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(Wallet*, bool) override {
    return nullptr;
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(Wallet*,
                                                                                                  bool) override {
    return nullptr;
  }
  std::shared_ptr<TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController&, const std::shared_ptr<const metagame::PlayerTournament>&,
      const metagame::TournamentBracket&, RoundEndState) override {
    return nullptr;
  }
  std::shared_ptr<TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>&) override {
    return nullptr;
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override { return nullptr; }
  std::shared_ptr<TournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets>) override {
    return nullptr;
  }
  std::shared_ptr<TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string&, framework::ViewController&) override {
    return nullptr;
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string&) override {
    return nullptr;
  }

  // The last screen of each kind, replaced by the next creation. These strong pointers keep a
  // screen alive after the hub has dismissed it, so its callbacks can still be called from a test.
  std::shared_ptr<RecordingBuyCoinsPopup> buyCoins;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  std::shared_ptr<GenericPopup> generic;
  std::shared_ptr<Matchmaking> matchmaking;

 private:
  // Logs the full name but gives the screen only the part before the parenthesis: "Matchmaking(b0,
  // burn 0)" makes entries that start with "Matchmaking.". Without a parenthesis, find returns
  // npos and substr keeps the whole name.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name) {
    log_->push_back("Create " + name);
    return std::make_shared<T>(world_, name.substr(0, name.find('(')), log_);
  }
  engine::World& world_;
  TabLog log_;
};

// Logs each hub call and holds back the completions of the arena loads. A load therefore ends only
// when the test calls the stored function, which makes the state between start and completion
// visible.
class Hub final : public ITournamentMatchHub {
 public:
  Hub(engine::World& world, TabLog log) : host_(world, shared::kWindowViewBuilder), log_(std::move(log)) {}
  framework::ViewController& HubViewController() override { return host_; }
  void PresentViewController(framework::ViewControllerPtr screen) override {
    log_->push_back("Hub.Present");
    presented.push_back(std::move(screen));
  }
  void DismissViewController(framework::ViewControllerPtr screen) override {
    log_->push_back("Hub.Dismiss");
    // Removes by pointer identity, so `presented` holds exactly the screens that were shown and
    // not yet dismissed.
    std::erase(presented, screen);
  }
  void DisplayMainHub(bool visible) override { Note("DisplayMainHub", visible); }
  void SetCameraActive(bool active) override { Note("Camera", active); }
  void SetTourImage(const std::string& tourId) override { log_->push_back("Hub.SetTourImage(" + tourId + ")"); }
  void LoadHubArena(std::function<void()> completion) override {
    log_->push_back("Hub.LoadHubArena");
    hubArenaLoaded = std::move(completion);
  }
  // Music appears as the enumerator's number: the expectations below read 3 for the search and 6
  // for the events music.
  void SetMusicState(Music state) override { Note("Music", static_cast<int>(state)); }
  void ShowDeckTab() override { log_->push_back("Hub.ShowDeckTab"); }
  // A missing priority is logged as kHigh, so the 0 expected in kPrepared checks the kLow that the
  // flow passes.
  void LoadTourArena(const std::string& tourId, std::function<void()> completion, std::function<void()> cancel,
                     std::optional<engine::ThreadPriority> priority) override {
    log_->push_back("Hub.LoadTourArena(" + tourId + ", " +
                    std::to_string(static_cast<int>(priority.value_or(engine::ThreadPriority::kHigh))) + ")");
    // The completion and the cancel callback are stored side by side, and a test runs one of them
    // to choose how the load ends. The next load overwrites both.
    arenaLoaded = std::move(completion);
    arenaCancelled = std::move(cancel);
  }
  void StartLoadingTour() override { log_->push_back("Hub.StartLoadingTour"); }
  void FinishLoadingTour() override { log_->push_back("Hub.FinishLoadingTour"); }

  std::vector<framework::ViewControllerPtr> presented;
  std::function<void()> arenaLoaded, arenaCancelled, hubArenaLoaded;

 private:
  // Takes an int so that visibility, camera and music share one helper; true and false are logged
  // as 1 and 0.
  void Note(const std::string& what, int value) { log_->push_back("Hub." + what + "(" + std::to_string(value) + ")"); }
  framework::EmptyViewController<framework::MainCanvasView> host_;
  TabLog log_;
};

// Lets a test switch the lack of strings on and off through `lacking` and finish the purchase by
// calling `success`. The wallet and the last callback are ignored.
class Strings final : public shared::IOutOfStringsHandler {
 public:
  Strings(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  bool IsLacking() const override { return lacking; }
  shared::OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t tourNumber, shared::IWalletViewController*,
                                        std::function<void()> successAction, std::function<void()>) override {
    log_->push_back("OutOfStrings(" + location + ", " + std::to_string(tourNumber) + ")");
    success = std::move(successAction);
    return std::make_shared<Popup>(world_, log_);
  }
  bool lacking = false;
  std::function<void()> success;

 private:
  // Setup is empty because the flow passes its callbacks to GetPopup and presents the returned
  // popup as it is.
  class Popup final : public RecordingPopup, public shared::IOutOfStringsPopupViewController {
   public:
    Popup(engine::World& world, TabLog log) : RecordingPopup(world, "OutOfStrings", std::move(log)) {}
    void Setup(std::function<void()>, std::function<void()>) override {}
  };
  engine::World& world_;
  TabLog log_;
};

// The arena and matchmaking steps after the checks, as logged.
const Log kPrepared = {"Hub.DisplayMainHub(0)", "Hub.Camera(0)", "Hub.SetTourImage(Tour3)", "Hub.StartLoadingTour",
                       "Hub.LoadTourArena(Tour3, 0)"};

// Joins the backend, caches and clients of the rig with the recorders above. A test signs a
// tournament, sets the balances, starts a request and then plays the outside world by hand,
// calling the stored button, load and transition callbacks while it compares the log after each
// step.
class TournamentPlayFlowTest : public ::testing::Test, public match_flow::testing_support::StringShopRig {
 protected:
  TournamentPlayFlowTest() {
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // The fixture's active deck holds starter items; the cache's one starter-item check is spent here.
    Caches().InventoryCache->ShouldShowStartItemEquippedPopup();
    // The file's JSON is changed in a local copy and loaded into the config before Sign builds a
    // tournament from it.
    core::Json events = metagame::testing::EventsFile();
    events["content"]["leagues"]["rookie"]["capLevel"] = kCapLevel;
    eventsConfig.UpdateConfig(events);
    Caches().PlayerCache->SetSoftCurrency(kFee);
    // More than the 22 gems that the dearest extra match here costs, so a test has to lower the
    // balance to reach a gem shortfall.
    Caches().PlayerCache->SetHardCurrency(1000);
  }

  // The signed tournament "cup-1" in the rookie league (fee kFee, extra match 10 x 1.5 ^ burned), one bracket.
  void Sign(int burned, metagame::InventoryCache* inventory = nullptr) {
    // Replaces the tournament and the flow together, since the flow keeps a reference to a bracket
    // of that tournament. The previous flow holds its own shared pointer to the old tournament, so
    // its bracket stays valid until the flow is replaced in the next statement.
    signedTournament = testing::SignedTournament(backend.Login().Player(), clock, eventsConfig, kFee, burned, 5);
    flow = std::make_unique<TournamentPlayFlow>(
        TournamentPlayServices{screens, hub, *Caches().PlayerCache, *Caches().ShopCache,
                               inventory ? *inventory : *Caches().InventoryCache, *playerClient, *shopClient,
                               eventsConfig, strings, itemAssets, analytics, wireframe, argumentTexts, nullptr},
        signedTournament, signedTournament->LastBracket(),
        TournamentPlayTransitions{[this] { log->push_back("View.Play"); },
                                  [this](std::function<void()> done) {
                                    // The completion is stored, not run, which holds the hub's
                                    // elements back until the test calls `leftPlay`.
                                    log->push_back("View.LeavePlay");
                                    leftPlay = std::move(done);
                                  }});
  }
  // Empties the shared vector in place, so the recorders go on writing to the same log and each
  // expectation covers only the calls since the previous take.
  Log TakeLog() { return std::exchange(*log, {}); }
  // Counts requests as soon as they are asked, before the backend delivers an answer; each
  // comparison adds 0 or 1.
  size_t Asked(const std::string& route) const {
    size_t n = 0;
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }
  // Derives the expected price from the shop's own rate, rounded up because a part of a gem costs
  // a whole one. The tests thus hold no fixed price that a change of the shop data would break.
  int32_t GemPrice(int32_t coins) const {
    return static_cast<int32_t>(std::ceil(coins / Caches().ShopCache->CoinsPerGem()));
  }

  testing_support::ArgumentLocalization argumentTexts;
  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  // Has to stay above the recorders: members are initialised in declaration order, and those below
  // copy this pointer.
  TabLog log = std::make_shared<Log>();
  Analytics analytics{log};
  Screens screens{bench.World(), log};
  Hub hub{bench.World(), log};
  Strings strings{bench.World(), log};
  std::shared_ptr<metagame::PlayerTournament> signedTournament;
  // Declared after the recorders and the config it refers to, so it is destroyed before them.
  std::unique_ptr<TournamentPlayFlow> flow;
  std::function<void()> leftPlay;
};

TEST_F(TournamentPlayFlowTest, CoinsEqualToTheFeeGoThroughTheArenaIntoMatchmakingAndBack) {
  Sign(0);
  flow->Play();
  // The log ends at the arena load: no matchmaking screen exists until the load's completion is
  // called.
  EXPECT_EQ(TakeLog(), kPrepared);
  ASSERT_TRUE(hub.arenaLoaded);
  hub.arenaLoaded();
  // Fixes the order inside the completion: the event and the view's transition come before the
  // screen is created, and loading ends only after it was presented.
  EXPECT_EQ(TakeLog(), (Log{"Analytics.PressedEnterTournamentMatch(cup-1)", "View.Play", "Hub.Music(3)",
                            "Create Matchmaking(b0, burn 0)", "Matchmaking.Setup(100, Tour3, -)",
                            "Matchmaking.SetupTournamentCap(4)", "Hub.Present", "Hub.FinishLoadingTour"}));
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), kFee) << "the fee is the matchmaking's to take";

  // The search ends without a match: the events music, the hub's arena, then its elements after the transition.
  screens.matchmaking->cancel();
  // The camera and the hub's elements are still off here, because both completions are held back
  // by the recorders.
  EXPECT_EQ(TakeLog(), (Log{"Hub.Music(6)", "Hub.StartLoadingTour", "Hub.LoadHubArena", "View.LeavePlay"}));
  hub.hubArenaLoaded();
  // Run after the arena's completion, which gives the order of the last entries: the load ends the
  // loading state, and the transition turns on the camera and then the hub.
  leftPlay();
  EXPECT_EQ(TakeLog(), (Log{"Hub.FinishLoadingTour", "Hub.Camera(1)", "Hub.DisplayMainHub(1)"}));
}

TEST_F(TournamentPlayFlowTest, AnArenaLoadCancelledShowsTheHubAgain) {
  Sign(0);
  flow->Play();
  TakeLog();
  // Cancelling brings back the hub alone. No event, play transition or screen is logged, as those
  // belong to the completion.
  hub.arenaCancelled();
  EXPECT_EQ(TakeLog(), (Log{"Hub.DisplayMainHub(1)", "Hub.Camera(1)"}));
}

TEST_F(TournamentPlayFlowTest, TheFirstCheckThatAppliesDecides) {
  Sign(0);
  // A negative gem balance wins over a lack of strings and of coins.
  Caches().PlayerCache->SetHardCurrency(-1);
  // Three checks would now stop the request, and the log must show only the popup of the first.
  // The starter-item check cannot interfere, because the fixture's constructor has spent it.
  Caches().PlayerCache->SetSoftCurrency(0);
  strings.lacking = true;
  flow->Play();
  EXPECT_EQ(TakeLog(), (Log{"Create NegativeGems", "Hub.Present"}));

  // No string at all: the out-of-strings popup, whose purchase runs the same request again.
  Caches().PlayerCache->SetHardCurrency(1000);
  Caches().PlayerCache->SetSoftCurrency(kFee);
  flow->Play();
  EXPECT_EQ(TakeLog(), (Log{"OutOfStrings(Tournament, 0)", "Hub.Present"}));
  // Cleared before the purchase succeeds; otherwise the repeated request would stop at the same
  // popup again.
  strings.lacking = false;
  strings.success();
  EXPECT_EQ(TakeLog(), kPrepared);
}

TEST_F(TournamentPlayFlowTest, TheStarterItemPopupShowsOncePerInventoryAndItsPlayRepeatsTheRequest) {
  // Freshly loaded inventories of the fixture's decks, whose active deck holds starter items.
  auto fresh = [this] {
    auto inventory = std::make_unique<metagame::InventoryCache>(backend.Configs().ItemsConfig(),
                                                                *backend.Configs().SkinsConfig(), nullptr, nullptr);
    inventory->UpdateCache(testing_support::FixtureLogin::Payload("player")["inventory"]);
    return inventory;
  };
  const Log popup = {"Create Generic",
                     "Generic.SetupSingleButton(starter_item_equipped_title, starter_item_equipped_description, "
                     "cell_dialog_play)",
                     "Hub.Present"};
  // Held in a variable of its own because the flow keeps only a reference to the inventory it was
  // signed with.
  std::unique_ptr<metagame::InventoryCache> closed = fresh();
  Sign(0, closed.get());
  flow->Play();
  EXPECT_EQ(TakeLog(), popup);
  screens.generic->close();
  // Closing ends the request: the popup is dismissed and nothing of the arena load follows.
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss"}));
  // Once per inventory: the next request goes straight on.
  flow->Play();
  EXPECT_EQ(TakeLog(), kPrepared);

  std::unique_ptr<metagame::InventoryCache> confirmed = fresh();
  Sign(0, confirmed.get());
  flow->Play();
  EXPECT_EQ(TakeLog(), popup);
  screens.generic->confirm();
  // The popup is dismissed first, then the request runs through all checks to the arena load
  // without showing the popup a second time.
  Log expected = {"Hub.Dismiss"};
  expected.insert(expected.end(), kPrepared.begin(), kPrepared.end());
  EXPECT_EQ(TakeLog(), expected);
}

TEST_F(TournamentPlayFlowTest, ShortCoinsAreBoughtWithGemsAndMatchmakingStartsWithoutWaiting) {
  Sign(0);
  // With 40 of 100 coins, 60 are missing, the amount that the popup shows and the price is
  // computed for.
  Caches().PlayerCache->SetSoftCurrency(40);
  const int32_t price = GemPrice(60);
  flow->Play();
  EXPECT_EQ(TakeLog(),
            (Log{"Create BuyCoins", "BuyCoins.SetupView(60, " + std::to_string(price) + ")", "Hub.Present"}));
  screens.buyCoins->buy();
  Log expected = {"Hub.Dismiss"};
  expected.insert(expected.end(), kPrepared.begin(), kPrepared.end());
  EXPECT_EQ(TakeLog(), expected);
  // The conversion has been asked but not answered at this point, yet the arena load is already in
  // the log.
  EXPECT_EQ(Asked(metagame::ShopClient::kConvertGemsToPayCoinsRoute), 1u);
  // The client raised the coins from 40 to 100 before the answer came.
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), kFee);
  backend.Deliver();
  // The event is logged on delivery, so an unanswered conversion is not reported.
  EXPECT_EQ(TakeLog(),
            (Log{"Analytics.ConvertedGemsToCoins(100, 60, " + std::to_string(price) + ", TournamentMatch)"}));

  // Closing the popup abandons the request.
  Caches().PlayerCache->SetSoftCurrency(40);
  flow->Play();
  TakeLog();
  screens.buyCoins->close();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss"}));
  // No popup is left open by either request, and matchmaking was not presented because the arena's
  // completion was not called.
  EXPECT_TRUE(hub.presented.empty());
}

TEST_F(TournamentPlayFlowTest, ShortCoinsAndGemsOpenTheGemsPromotionForTheRest) {
  Sign(0);
  Caches().PlayerCache->SetSoftCurrency(40);
  const int32_t price = GemPrice(60);
  // One gem below the price: nothing is reserved for an extra match, so price + 0 - (price - 1)
  // leaves exactly 1 missing.
  Caches().PlayerCache->SetHardCurrency(price - 1);
  flow->Play();
  TakeLog();
  screens.buyCoins->buy();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss", "Create GemsPromotion",
                            "GemsPromotion.SetupView(1, TournamentMatchEntryFee)", "Hub.Present"}));
  // The shortfall is found before the callback runs, so no conversion reaches the backend.
  EXPECT_EQ(Asked(metagame::ShopClient::kConvertGemsToPayCoinsRoute), 0u);
}

TEST_F(TournamentPlayFlowTest, TryAgainPaysTheExtraMatchInGemsOrOffersTheMissingOnes) {
  // Two burned matches at a base of 10 and a multiplier of 1.5: floor(22.5) = 22 gems.
  Sign(2);
  // One gem short of 22, so the promotion has to ask for 1 and the match checks are not entered.
  Caches().PlayerCache->SetHardCurrency(21);
  flow->RequestContinueMatch();
  EXPECT_EQ(TakeLog(),
            (Log{"Create GemsPromotion", "GemsPromotion.SetupView(1, TournamentContinueMatch)", "Hub.Present"}));

  // Exactly the cost: nothing is missing, and the request goes on with the burn flag set.
  Caches().PlayerCache->SetHardCurrency(22);
  flow->RequestContinueMatch();
  EXPECT_EQ(TakeLog(), kPrepared);
  hub.arenaLoaded();
  const Log steps = TakeLog();
  // Looks for this single entry, as the full sequence is covered by the first test; burn 1 shows
  // that the flag survived the arena load.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Create Matchmaking(b0, burn 1)"), steps.end());

  // Coins short as well: the buy-coins popup counts the extra match's gems too (price + 22 - 22 missing).
  Caches().PlayerCache->SetSoftCurrency(40);
  // The 22 gems still cover the extra match, so the request gets as far as the fee check. Only the
  // press on buy counts them as reserved and finds the full coin price missing.
  flow->RequestContinueMatch();
  TakeLog();
  screens.buyCoins->buy();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss", "Create GemsPromotion",
                            "GemsPromotion.SetupView(" + std::to_string(GemPrice(60)) + ", TournamentMatchEntryFee)",
                            "Hub.Present"}));
}

TEST_F(TournamentPlayFlowTest, AStringThatRanOutIsReplacedBeforeMatchmaking) {
  Sign(0);
  metagame::InventoryCache& inventory = *Caches().InventoryCache;
  const gameplay_data::PlayerItemInfoPtr active = inventory.ActiveString();
  ASSERT_TRUE(active && active->ItemId());
  // A copy of the id, taken before the amount changes and the flow equips another string.
  const std::string ranOut = *active->ItemId();
  // The string stays active with an amount of 0, the state in which the flow has to look for a
  // replacement.
  inventory.UpdateItemAmount(ranOut, 0);
  ASSERT_TRUE(inventory.CannotConsume(*inventory.ActiveString()));
  // Asked from the same cache before the flow runs, so the expected string follows the fixture's
  // data and is not fixed in the test.
  const gameplay_data::PlayerItemInfoPtr replacement = inventory.GetReplacementString(*Caches().ShopCache);
  ASSERT_TRUE(replacement && replacement->ItemId());
  const std::string replacementId = *replacement->ItemId();

  flow->Play();
  hub.arenaLoaded();
  const Log steps = TakeLog();
  // The screen receives the string that ran out, not the one now equipped.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Matchmaking.Setup(100, Tour3, " + ranOut + ")"), steps.end());
  EXPECT_EQ(Asked(metagame::PlayerClient::kEquipItemRoute), 1u);
  // The replacement is already active although the backend has not delivered its answer to the
  // equip request.
  EXPECT_EQ(*inventory.ActiveString()->ItemId(), replacementId);
  // The message names the new string, and exactly one message is shown.
  EXPECT_EQ(wireframe.messages, (std::vector<std::string>{"string_out_message(name_" + replacementId + ")"}));
}

}  // namespace
}  // namespace tournaments
