/*
 * Replaces the scorecard tab, the bag opening and the screen factory with versions that store what
 * they are given in public fields. A test registers the view templates, builds the factory on a
 * world and a team-screen factory, sets the builders it needs, runs the screen under test and then
 * reads the fields. Every factory method goes through Note, so `built` is one ordered log of
 * requested screens, including those answered with null. The stored bag callbacks are how a test
 * moves the sequence forward, since apart from the open callback nothing here runs them.
 */
#pragma once

// Shared by the tournament profile hub's and the round-end sequence's tests:
// a scorecard tab that records what the hub hands it, and the tournament
// screen factory as those screens use it. Its card, string and gems popups
// are the real ones (through the team screens' recording factory); the
// profile hub, the round-end and reward screens come from the test's own
// builders (none: null), and the bag opening is a recording stand-in whose
// open callback the test runs. Every Create call is recorded by a short name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/bag_prize.h"
#include "platform/engine/world.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/i_tournament_profile_tab.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments::testing {

// Template names shared by the registration below and the recording classes' constructors; both
// sides must use the same constant for the view to be found.
inline constexpr const char* kTabViewBuilder = "test.TabView";
inline constexpr const char* kBagViewBuilder = "test.BagView";

// A plain tab view and a bag screen's view; REQUIRES: before the tab or bag is built.
inline void RegisterTestViewBuilders(engine::World& world) {
  // The root gets a size and a RegularView, the view type both recording classes are instantiated
  // with. There are no child objects, so code that looks for inner widgets finds none.
  world.RegisterTemplate(kTabViewBuilder, [](engine::GameObject& root) {
    shared::UiRect(root, {1125.0f, 1900.0f});
    root.AddComponent<framework::RegularView>();
  });
  world.RegisterTemplate(kBagViewBuilder, [](engine::GameObject& root) {
    shared::UiRect(root, {1125.0f, 2436.0f});
    root.AddComponent<framework::RegularView>();
  });
}

// Stands in for the scorecard so that a test can see which tab the hub set up, presented and
// entered, and how often, without a real score view.
class RecordingScorecardTab final : public main_hub::TabBarItemViewController<framework::RegularView>,
                                    public ITournamentScorecardTab {
 public:
  explicit RecordingScorecardTab(engine::World& world)
      : main_hub::TabBarItemViewController<framework::RegularView>(world, kTabViewBuilder) {}
  // Returns a fixed key rather than localized text, so a test can compare the tab's name without
  // setting up any texts.
  std::string GetName() override { return "tournaments_scorecard"; }
  void SetupTabItemView(const std::string& id) override { playerId = id; }
  void TransitionEntered() override { ++entered; }
  // Only the size of each card list is kept, one entry per call: updates with 1 and then 3 rounds
  // leave {1, 3}. An empty list is recorded as 0, which differs from no call at all.
  void UpdateRounds(const std::vector<metagame::TournamentRoundScoreCard>& given) override {
    rounds.push_back(given.size());
  }
  void Present() override { ++presented; }
  void Dismiss() override {}

  // Holds the id from the latest setup call; earlier ones are overwritten.
  std::string playerId;
  int entered = 0;
  int presented = 0;
  // The number of rounds of each score card handed over.
  std::vector<size_t> rounds;
};

// The bag opening as the round-end sequence drives it.
class RecordingBagOpening final : public framework::ViewControllerImplementation<framework::RegularView>,
                                  public main_hub::IBagOpenViewController {
 public:
  explicit RecordingBagOpening(engine::World& world)
      : framework::ViewControllerImplementation<framework::RegularView>(world, kBagViewBuilder) {}
  // Only stores the callbacks and runs none of them. It has to come before the first Present,
  // because that is the one presentation that uses `open`.
  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) override {
    open = std::move(openCallback);
    close = std::move(closeCallback);
    postPresent = std::move(postPresentCallback);
  }
  // These three calls leave no trace. The action given to ShowDrawnPrizes is dropped without being
  // run, so a flow that waits for it does not go on.
  void SetupMetagameBag(std::string) override {}
  void SetupWithoutBag() override {}
  void ShowDrawnPrizes(metagame::BagPrize, Action) override {}
  // Prizes pile up over repeated calls, while `dismiss` keeps only the latest action. The action
  // is not run here: a test calls it to play the player closing the prizes.
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismissAction) override {
    shownPrizes.push_back(std::move(prize));
    dismiss = std::move(dismissAction);
  }
  bool ShowLeagueRewards() const override { return showLeagueRewards; }
  void SetShowLeagueRewards(bool show) override { showLeagueRewards = show; }
  // The open callback runs once, at the first presentation.
  void Present() override {
    ++presented;
    // The count is raised first, so 1 means the first presentation. If no open callback is set at
    // that point, `bag` stays empty, and later presentations do not try again.
    if (presented == 1 && open) bag = open();
  }
  void Dismiss() override {}

  // Callbacks as handed over by the code under test. They are empty until the matching call has
  // been made, so a test should check that before invoking one.
  OpenCallback open;
  CloseCallback close;
  Action postPresent;
  Action dismiss;
  // Starts as true, so a test that expects league rewards to be hidden is really seeing a call to
  // SetShowLeagueRewards.
  bool showLeagueRewards = true;
  int presented = 0;
  // Empty until the open callback has run, then holds the bag it returned.
  std::optional<main_hub::BagData> bag;
  std::vector<metagame::BagPrize> shownPrizes;
};

// Hands out three kinds of answer: real popups built by the team factory, screens from the test's
// builders, and null for screens these tests do not need. The log entry is made in all three
// cases, so a test can check that a screen was asked for even when nothing was returned.
class RecordingTournamentScreens final : public ITournamentViewControllerFactory {
 public:
  using ProfileBuilder = std::function<std::shared_ptr<TournamentProfileViewController>(
      const std::string& playerId, const std::string& tournamentId, int32_t capLevel)>;
  using RoundEndBuilder = std::function<std::shared_ptr<TournamentRoundEndViewController>(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&, RoundEndState)>;
  using RewardBuilder = std::function<std::shared_ptr<TournamentRewardViewController>(
      const std::shared_ptr<const metagame::PlayerTournament>&)>;

  // Both arguments are kept by reference and must outlive this factory. The world is used to build
  // the recording bag opening, the team factory to build the card, string and gems popups.
  RecordingTournamentScreens(engine::World& world, testing_team::RecordingTeamScreens& team)
      : world_(world), team_(team) {}

  // Null stands for "no screen": the request is logged and the caller has to cope with getting
  // nothing.
  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController&) override {
    return Note("NegativeGems", nullptr);
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet*) override {
    return Note("BuyCoins", nullptr);
  }
  // The wallet pointer is passed on unchanged, null included.
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet* w) override {
    return Note("GemsPromotion", team_.CreateGemsPromotionViewController(w));
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return Note("Generic", nullptr);
  }
  std::shared_ptr<ITournamentMatchmakingViewController> CreateTournamentMatchmakingViewControllerWithWallet(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&, bool,
      Wallet*) override {
    return Note("Matchmaking", nullptr);
  }
  std::shared_ptr<TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController() override {
    return Note("DeckSelection", nullptr);
  }
  std::shared_ptr<TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&) override {
    return Note("TryAgain", nullptr);
  }
  std::shared_ptr<TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController&, const std::string& playerId, const std::string& tournamentId,
      int32_t capLevel) override {
    // The arguments become part of the entry so that one string comparison checks them all: player
    // "p1", tournament "t1" and cap 9 give "Profile(p1, t1, cap 9)". The parent controller is not
    // recorded.
    return Note("Profile(" + playerId + ", " + tournamentId + ", cap " + std::to_string(capLevel) + ")",
                profile ? profile(playerId, tournamentId, capLevel) : nullptr);
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(Wallet* w) override {
    return Note("UpgradeCard", team_.CreateUpgradeCardViewController(w));
  }
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(Wallet* w) override {
    return Note("UpgradeCharacter", team_.CreateUpgradeCharacterViewController(w));
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(Wallet* w,
                                                                                            bool mine) override {
    // The flag is written as a digit, so true gives "ConsumableInfo(1)" and false
    // "ConsumableInfo(0)". The rookie variant below follows the same pattern under its own name.
    return Note("ConsumableInfo(" + std::to_string(mine) + ")", team_.CreateConsumableInfoViewController(w, mine));
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(Wallet* w,
                                                                                                  bool mine) override {
    return Note("RookieConsumableInfo(" + std::to_string(mine) + ")",
                team_.CreateRookieConsumableInfoViewController(w, mine));
  }
  std::shared_ptr<TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController&, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket, RoundEndState state) override {
    // The state is logged as the enum's number, so reordering RoundEndState changes the expected
    // strings. Bracket "b1" with the state of value 0 gives "RoundEnd(b1, 0)".
    return Note("RoundEnd(" + bracket.BracketId() + ", " + std::to_string(static_cast<int>(state)) + ")",
                roundEnd ? roundEnd(tournament, bracket, state) : nullptr);
  }
  std::shared_ptr<TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament) override {
    return Note("Reward", reward ? reward(tournament) : nullptr);
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    // The assignment both keeps the new object for the test and passes it on to the caller, so the
    // two share one instance. A second request replaces `bagOpening`, and the first is then
    // reachable only through whoever received it.
    return Note("BagOpen", bagOpening = std::make_shared<RecordingBagOpening>(world_));
  }
  std::shared_ptr<ITournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets>) override {
    return Note("Rules", std::shared_ptr<ITournamentRulesViewController>());
  }
  // The prize and event popups are not reached from the profile hub or the round-end sequence.
  std::shared_ptr<TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    return Note("RankingBag", nullptr);
  }
  std::shared_ptr<TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet*, std::shared_ptr<const assets::TournamentAssets>) override {
    return Note("EventPopup", nullptr);
  }
  // Nor are the sign-up screen's popups.
  std::shared_ptr<TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string&, framework::ViewController&) override {
    return Note("RegisterPopup", std::shared_ptr<TournamentRegisterPopupViewController>());
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string&) override {
    return Note("ConfirmationPopup", std::shared_ptr<framework::IGenericPopupViewController>());
  }

  // Set by the test before the screen is requested. An unset builder is not called, and the caller
  // receives null.
  ProfileBuilder profile;
  RoundEndBuilder roundEnd;
  RewardBuilder reward;
  // Entries are in the order the requests finished and are not cleared here, so a test covering
  // several steps sees them all.
  std::vector<std::string> built;
  std::shared_ptr<RecordingBagOpening> bagOpening;

 private:
  // The screen argument is evaluated before this body runs, so a builder that itself requests
  // another screen puts that inner entry in the log first. T follows the argument, which lets a
  // bare nullptr pass through and become an empty pointer of the caller's return type.
  template <typename T>
  T Note(const std::string& name, T screen) {
    built.push_back(name);
    return screen;
  }

  engine::World& world_;
  testing_team::RecordingTeamScreens& team_;
};

}  // namespace tournaments::testing
