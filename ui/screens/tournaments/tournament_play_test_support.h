#pragma once

// The tournament match request's stand-ins in tests, writing one log: the screen factory (recording popups, a
// matchmaking screen that keeps its cancel, the real try-again popup when the world has its template), the hub, the
// out-of-strings handler and the analytics; and TournamentPlayRig, the bench with a signed tournament's services.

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
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/matchmaking_test_support.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_play_flow.h"
#include "ui/screens/tournaments/tournament_try_again_view_controller.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments::play_testing {

using testing_main_hub::RecordingBuyCoinsPopup;
using testing_main_hub::RecordingGemsPromotionPopup;
using testing_main_hub::RecordingPopup;
using testing_main_hub::TabLog;
using Log = std::vector<std::string>;

// Doubles as the rig's starting coin balance, so a fee of this size can be paid exactly once.
constexpr int32_t kFee = 100;
// Written into the rookie league of the events config by the rig's constructor, which gives tests
// a known cap to expect.
constexpr int32_t kCapLevel = 4;

// Events not overridden here go to the base class, which does not know the log, so they leave no
// line.
class Analytics final : public telemetry::NullAnalytics {
 public:
  explicit Analytics(TabLog log) : log_(std::move(log)) {}
  // Builds its line directly, because Note would put "ClickedTournament" in front of the event
  // name.
  void PressedEnterTournamentMatch(const metagame::PlayerTournament& tournament) override {
    log_->push_back("Analytics.PressedEnterTournamentMatch(" + tournament.Id() + ")");
  }
  // The text keeps the parameter order: 100 converted, 40 missing and 2 gems at Shop read
  // "Analytics.ConvertedGemsToCoins(100, 40, 2, Shop)".
  void ConvertedGemsToCoins(int32_t converted, int32_t missing, int32_t gems, const std::string& location) override {
    log_->push_back("Analytics.ConvertedGemsToCoins(" + std::to_string(converted) + ", " + std::to_string(missing) +
                    ", " + std::to_string(gems) + ", " + location + ")");
  }
  void ClickedTournamentRules(const metagame::Tournament& tournament) override { Note("Rules", tournament.Id()); }
  void ClickedTournamentDeck(const metagame::PlayerTournament& tournament) override { Note("Deck", tournament.Id()); }
  void ClickedTournamentReward(const metagame::Tournament& tournament, const metagame::TournamentReward& reward,
                               const std::string& location) override {
    // The rank sits between the tournament and the location, so rank 3 of t1 tapped at Home gives
    // "Analytics.ClickedTournamentReward(t1, 3, Home)".
    Note("Reward", tournament.Id() + ", " + std::to_string(reward.Rank()) + ", " + location);
  }
  void ClickedTournamentPrizes(const metagame::PlayerTournament& tournament) override {
    Note("Prizes", tournament.Id());
  }
  void ClickedTournamentRanking(const metagame::PlayerTournament& tournament) override {
    Note("Ranking", tournament.Id());
  }
  void ClickedTournamentPlayer(const metagame::PlayerTournament& tournament,
                               const metagame::TournamentPlayerEntry& entry) override {
    Note("Player", tournament.Id() + ", " + entry.Id);
  }
  // Note's prefix makes the logged name ClickedTournamentTryAgain, which differs from the method's
  // own name; expected logs need the logged spelling.
  void ClickedTryAgain(const metagame::PlayerTournament& tournament) override { Note("TryAgain", tournament.Id()); }

 private:
  // Joins the prefix, the event and the arguments: "Deck" and "t1" become
  // "Analytics.ClickedTournamentDeck(t1)".
  void Note(const std::string& what, const std::string& arguments) {
    log_->push_back("Analytics.ClickedTournament" + what + "(" + arguments + ")");
  }
  TabLog log_;
};

// Inherits the recorder's constructor so that Screens::Make can build it from a world, a name and
// the log.
class RulesPopup final : public RecordingPopup, public ITournamentRulesViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(const metagame::Tournament& tournament, std::function<void()> closeCallback) override {
    Note("Setup(" + tournament.Id() + ")");
    // Kept but not run, so the popup counts as open until the test calls close itself.
    close = std::move(closeCallback);
  }
  std::function<void()> close;
};

// Records only the single-button layout. The other setups are empty, so a popup configured through
// them logs no setup line and leaves confirm and close unset.
class GenericPopup final : public RecordingPopup, public framework::IGenericPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // All three pointers are dereferenced, so the caller must pass a style, a main button and a
  // close button, none of them null.
  void SetupSingleButton(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr main,
                         framework::GenericPopupButtonPtr closeButton) override {
    Note("SetupSingleButton(" + style->Title() + ", " + style->Text() + ", " + main->Text() + ")");
    confirm = main->Action();
    close = closeButton->Action();
  }
  void SetupTwoButtons(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                       framework::GenericPopupButtonPtr, framework::GenericPopupButtonPtr) override {}
  void SetupMultipleButtons(framework::GenericPopupStylePtr, framework::GenericPopupButtonPtr,
                            std::vector<framework::GenericPopupButtonPtr>) override {}
  void UpdateText(const std::string&) override {}
  void SetupTransition(bool) override {}
  // Empty until SetupSingleButton has run; calling an empty std::function throws, so a test should
  // first make sure the popup was set up.
  std::function<void()> confirm, close;
};

// Stands in for the waiting screen: it starts no search, and a test ends the wait by calling
// cancel.
class Matchmaking final : public RecordingPopup, public ITournamentMatchmakingViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // The last Action is unnamed and dropped, so tests can drive only the cancel path from here.
  void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replaced,
             Action cancelAction, Action) override {
    // A missing replaced item and one without an id both print "-": a fee of 100 on Tour3 with
    // nothing replaced gives "Setup(100, Tour3, -)".
    Note("Setup(" + std::to_string(entryFee) + ", " + tourId + ", " +
         (replaced && replaced->ItemId() ? *replaced->ItemId() : "-") + ")");
    cancel = std::move(cancelAction);
  }
  // The two cap calls log under different names, so a test can tell whether the tour's or the
  // tournament's cap was applied.
  void SetupTourCap(int32_t capLevel) override { Note("SetupTourCap(" + std::to_string(capLevel) + ")"); }
  void SetupTournamentCap(int32_t capLevel) override { Note("SetupTournamentCap(" + std::to_string(capLevel) + ")"); }
  Action cancel;
};

// Screens a test needs to drive are built by Make and also kept in a public member; several others
// only return null, some after logging the request. Callers therefore receive null for those
// screens.
class Screens final : public ITournamentViewControllerFactory {
 public:
  Screens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  // Not kept in a member: a test sees this popup through its log line or through whoever presents
  // it.
  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController&) override {
    return Make<RecordingPopup>("NegativeGems");
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet*) override {
    // The assignment yields the member itself, so the caller and the test share one popup.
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
    // std::to_string turns the flag into 0 or 1, so bracket b1 with burning on logs "Create
    // Matchmaking(b1, burn 1)".
    return matchmaking = Make<Matchmaking>("Matchmaking(" + bracket.BracketId() + ", burn " +
                                           std::to_string(burnWorstMatch) + ")");
  }
  std::shared_ptr<TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController() override {
    // The line is the whole result: a test can check that the deck selection was asked for, while
    // the caller gets null.
    log_->push_back("Create DeckSelection");
    return nullptr;
  }
  // The real popup when the world has the tournament templates.
  std::shared_ptr<TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket) override {
    log_->push_back("Create TryAgain(" + bracket.BracketId() + ")");
    // The request is already logged at this point, so a world without the template still shows
    // that the popup was asked for; tryAgain then keeps its previous value.
    if (!world_.HasTemplate(kTournamentTryAgainViewBuilder)) return nullptr;
    // No events client: the card stays empty; the popup's own tests fill it.
    return tryAgain = std::make_shared<TournamentTryAgainViewController>(world_, kTournamentTryAgainViewBuilder,
                                                                         tournament, bracket, nullptr, texts);
  }
  std::shared_ptr<TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    log_->push_back("Create RankingBag");
    return nullptr;
  }
  std::shared_ptr<TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    return nullptr;
  }
  // Screens the tournament screen does not reach here.
  std::shared_ptr<TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController&, const std::string& playerId, const std::string& tournamentId,
      int32_t capLevel) override {
    log_->push_back("Create Profile(" + playerId + ", " + tournamentId + ", " + std::to_string(capLevel) + ")");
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
  std::shared_ptr<ITournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets>) override {
    return rules = Make<RulesPopup>("Rules");
  }
  std::shared_ptr<TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string&, framework::ViewController&) override {
    return nullptr;
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string&) override {
    return nullptr;
  }

  // Before the screens, which read it.
  testing_support::KeyLocalization texts;
  // These pointers are null until the matching Create method builds a screen, and a second call
  // overwrites them. A test comparing two screens of one kind must copy the first pointer before
  // asking for the second.
  std::shared_ptr<RecordingBuyCoinsPopup> buyCoins;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  std::shared_ptr<GenericPopup> generic;
  std::shared_ptr<Matchmaking> matchmaking;
  std::shared_ptr<TournamentTryAgainViewController> tryAgain;
  std::shared_ptr<RulesPopup> rules;

 private:
  // T needs a constructor taking a world, a name and the log, which the recorders inherit from
  // RecordingPopup.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name) {
    // Logs the full name with its arguments, before the screen is constructed, so this line
    // precedes whatever the screen itself writes.
    log_->push_back("Create " + name);
    // Cuts the arguments off the recorder's own name: "Matchmaking(b1, burn 0)" becomes
    // "Matchmaking". Without a parenthesis find returns npos and substr keeps the whole name.
    return std::make_shared<T>(world_, name.substr(0, name.find('(')), log_);
  }
  engine::World& world_;
  TabLog log_;
};

// Loads no arena and shows no screen. It logs each request, keeps the presented screens in a list
// and holds the completions for the test to run.
class Hub final : public ITournamentMatchHub {
 public:
  // The rig builds its Hub before its own constructor body runs, so anything host_ needs from the
  // world at construction must already be there, not among the templates registered in that body.
  Hub(engine::World& world, TabLog log) : host_(world, shared::kWindowViewBuilder), log_(std::move(log)) {}
  framework::ViewController& HubViewController() override { return host_; }
  void PresentViewController(framework::ViewControllerPtr screen) override {
    log_->push_back("Hub.Present");
    // The screen is only stored; host_ does not present it, so no enter transition is started from
    // here.
    presented.push_back(std::move(screen));
  }
  void DismissViewController(framework::ViewControllerPtr screen) override {
    log_->push_back("Hub.Dismiss");
    // Removes every entry equal to the pointer. Dismissing a screen that is not in the list still
    // logs the call and changes nothing else.
    std::erase(presented, screen);
  }
  void DisplayMainHub(bool visible) override { Note("DisplayMainHub", visible); }
  void SetCameraActive(bool active) override { Note("Camera", active); }
  void SetTourImage(const std::string& tourId) override { log_->push_back("Hub.SetTourImage(" + tourId + ")"); }
  void LoadHubArena(std::function<void()> completion) override {
    log_->push_back("Hub.LoadHubArena");
    // The hub arena counts as loading until the test calls hubArenaLoaded.
    hubArenaLoaded = std::move(completion);
  }
  // Logged as the enum's number, so reordering Music changes the expected lines.
  void SetMusicState(Music state) override { Note("Music", static_cast<int>(state)); }
  void ShowDeckTab() override { log_->push_back("Hub.ShowDeckTab"); }
  void LoadTourArena(const std::string& tourId, std::function<void()> completion, std::function<void()> cancel,
                     std::optional<engine::ThreadPriority> priority) override {
    // A call without a priority is logged with the number of kHigh, so it reads the same as one
    // that asks for kHigh.
    log_->push_back("Hub.LoadTourArena(" + tourId + ", " +
                    std::to_string(static_cast<int>(priority.value_or(engine::ThreadPriority::kHigh))) + ")");
    // Neither outcome happens by itself: the test picks one by calling arenaLoaded or
    // arenaCancelled. Another LoadTourArena replaces both.
    arenaLoaded = std::move(completion);
    arenaCancelled = std::move(cancel);
  }
  void StartLoadingTour() override { log_->push_back("Hub.StartLoadingTour"); }
  void FinishLoadingTour() override { log_->push_back("Hub.FinishLoadingTour"); }

  std::vector<framework::ViewControllerPtr> presented;
  std::function<void()> arenaLoaded, arenaCancelled, hubArenaLoaded;

 private:
  // Flags arrive as int, so SetCameraActive(false) logs "Hub.Camera(0)".
  void Note(const std::string& what, int value) { log_->push_back("Hub." + what + "(" + std::to_string(value) + ")"); }
  framework::EmptyViewController<framework::MainCanvasView> host_;
  TabLog log_;
};

// The test controls the answer through lacking and plays a successful refill by calling success.
class Strings final : public shared::IOutOfStringsHandler {
 public:
  Strings(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  bool IsLacking() const override { return lacking; }
  // Only the success action is kept; the last callback is dropped, so a refused refill cannot be
  // played from here. Each call makes a new popup.
  shared::OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t tourNumber, shared::IWalletViewController*,
                                        std::function<void()> successAction, std::function<void()>) override {
    log_->push_back("OutOfStrings(" + location + ", " + std::to_string(tourNumber) + ")");
    success = std::move(successAction);
    return std::make_shared<Popup>(world_, log_);
  }
  // Starts false, so strings count as available unless a test says otherwise.
  bool lacking = false;
  std::function<void()> success;

 private:
  class Popup final : public RecordingPopup, public shared::IOutOfStringsPopupViewController {
   public:
    Popup(engine::World& world, TabLog log) : RecordingPopup(world, "OutOfStrings", std::move(log)) {}
    // Ignores its callbacks, since the success action was already taken in GetPopup.
    void Setup(std::function<void()>, std::function<void()>) override {}
  };
  engine::World& world_;
  TabLog log_;
};

// The arena and matchmaking steps after the checks, as logged.
const Log kPrepared = {"Hub.DisplayMainHub(0)", "Hub.Camera(0)", "Hub.SetTourImage(Tour3)", "Hub.StartLoadingTour",
                       "Hub.LoadTourArena(Tour3, 0)"};

// Members are built in declaration order, so log has to stay above analytics, screens, hub and
// strings, which copy the pointer; declared below them, it would be read before it exists.
class TournamentPlayRig : public match_flow::testing_support::StringShopRig {
 protected:
  TournamentPlayRig() {
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    // The fixture's active deck holds starter items; the cache's one starter-item check is spent here.
    Caches().InventoryCache->ShouldShowStartItemEquippedPopup();
    core::Json events = metagame::testing::EventsFile();
    // The cap is changed in the JSON before UpdateConfig receives it, so the config is loaded once
    // with the test's value.
    events["content"]["leagues"]["rookie"]["capLevel"] = kCapLevel;
    eventsConfig.UpdateConfig(events);
    // Exactly one fee: 100 coins cover a fee of 100 with 0 left, and taking away a single coin
    // makes the request fall short. The 1000 gems leave room to pay for missing coins.
    Caches().PlayerCache->SetSoftCurrency(kFee);
    Caches().PlayerCache->SetHardCurrency(1000);
  }

  // The services of a match request over the bench (the wallet bar null).
  TournamentPlayServices PlayServices(metagame::InventoryCache* inventory = nullptr) {
    // The initialisers are positional and must follow the field order of TournamentPlayServices.
    // Passing an inventory swaps that one entry; null takes the login's cache.
    return TournamentPlayServices{screens,
                                  hub,
                                  *Caches().PlayerCache,
                                  *Caches().ShopCache,
                                  inventory ? *inventory : *Caches().InventoryCache,
                                  *playerClient,
                                  *shopClient,
                                  eventsConfig,
                                  strings,
                                  itemAssets,
                                  analytics,
                                  wireframe,
                                  argumentTexts,
                                  nullptr};
  }
  Log TakeLog() { return std::exchange(*log, {}); }
  size_t Asked(const std::string& route) const {
    size_t n = 0;
    // Adds 1 for each exact match of the route, so repeated requests are all counted.
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }
  int32_t GemPrice(int32_t coins) const {
    // Rounds up so that the gems cover the whole amount: at a rate of 40.0 coins per gem, 100
    // coins come to 2.5 and cost 3 gems.
    return static_cast<int32_t>(std::ceil(coins / Caches().ShopCache->CoinsPerGem()));
  }

  testing_support::ArgumentLocalization argumentTexts;
  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  TabLog log = std::make_shared<Log>();
  Analytics analytics{log};
  Screens screens{bench.World(), log};
  Hub hub{bench.World(), log};
  Strings strings{bench.World(), log};
  // Null until a test or a derived fixture sets it; the rig's constructor leaves it alone.
  std::shared_ptr<metagame::PlayerTournament> signedTournament;
};

}  // namespace tournaments::play_testing
