#pragma once

// What the tournament screens ask of the screen factory (built by a later library) and of the main hub, as narrow
// interfaces: ITournamentViewControllerFactory builds the popups and screens a tournament match request and the deck
// button open, and the prize and event popups (each call a new one, unpresented, or null when it cannot);
// ITournamentMatchmakingViewController is the tournament matchmaking screen as the tournament screen sets it up, and
// ITournamentRulesViewController its rules popup;
// ITournamentMatchHub is the part of the main hub that a tournament match request drives, MainHubTournamentMatchHub
// that part over the hub itself. A recording factory is in testing/tournaments. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/tournament_assets.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_tour_scene_loader.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/team/upgrade_card_view_controller.h"
#include "ui/screens/tournaments/tournament_round_end_state.h"

namespace shared {
class IWalletViewController;
}

namespace tournaments {

class TournamentDeckSelectionViewController;
class TournamentEventPopupViewController;
class TournamentRankingBagContentViewController;
class TournamentProfileViewController;
class TournamentRegisterPopupViewController;
class TournamentRewardViewController;
class TournamentRoundEndViewController;
class TournamentRulesViewController;
class TournamentTryAgainViewController;

class ITournamentMatchmakingViewController : public main_hub::ITourMatchmakingViewController {
 public:
  // The cap applied to both decks of the comparison, its text always shown.
  virtual void SetupTournamentCap(int32_t capLevel) = 0;
};

// The tournament's rules popup as the tournament screen opens it.
class ITournamentRulesViewController : public virtual framework::IViewController {
 public:
  // `closeCallback` runs when the player closes the popup.
  virtual void Setup(const metagame::Tournament& tournament, std::function<void()> closeCallback) = 0;
};

class ITournamentViewControllerFactory {
 public:
  using Wallet = shared::IWalletViewController;

  virtual ~ITournamentViewControllerFactory() = default;
  virtual framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController& hub) = 0;
  virtual std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet* wallet) = 0;
  virtual std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet* wallet) = 0;
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  // The matchmaking screen of the bracket's next match (burning the worst match for gems when asked) over `wallet`.
  virtual std::shared_ptr<ITournamentMatchmakingViewController> CreateTournamentMatchmakingViewControllerWithWallet(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament, const metagame::TournamentBracket& bracket,
      bool burnWorstMatch, Wallet* wallet) = 0;
  virtual std::shared_ptr<TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController() = 0;
  virtual std::shared_ptr<TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket) = 0;

  // ---- Prizes and the event popup ----
  // The prize popup of a rank ("TournamentBagContentView") in the tournament's art (null: the default bags).
  virtual std::shared_ptr<TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) = 0;
  // The event popup ("TournamentEventPopupView") of the tournament cache's next tournament; null without one.
  virtual std::shared_ptr<TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) = 0;
  // ---- The player profile hub and the round-end sequence ----
  // The profile hub of `playerId` in `tournamentId`, its team capped at `capLevel`, with both tabs added and the
  // scorecard tab shown first; no close action yet.
  virtual std::shared_ptr<TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController& hub, const std::string& playerId, const std::string& tournamentId,
      int32_t capLevel) = 0;
  // The information-only card popups of a card and of a character (no wallet given here).
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(Wallet* wallet) = 0;
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(Wallet* wallet) = 0;
  // The string info popup, and the rookie string's, over `wallet`.
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) = 0;
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) = 0;
  // A round-end screen of `bracket` in `state`, and the reward screen of the final.
  virtual std::shared_ptr<TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController& hub, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket, RoundEndState state) = 0;
  virtual std::shared_ptr<TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament) = 0;
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() = 0;
  // ---- The tournament screen ----
  // The rules popup: the tournament's own rules template when it has one, else "TournamentRulesView".
  virtual std::shared_ptr<ITournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets> customization) = 0;

  // ---- The sign-up screen's popups ----
  // The registration form of a tournament's template over `hub`; null when the template builds no form.
  virtual std::shared_ptr<TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string& viewTemplate, framework::ViewController& hub) = 0;
  // The tournament's own sign-up confirmation; null when the template builds none that takes its set-up.
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string& viewTemplate) = 0;
};

// LoadTourArena waits for the arena before a tournament match: when there is nothing to load its completion runs,
// and only a download the player cancels runs its cancel.
class ITournamentMatchHub : public main_hub::IMainHubTourSceneLoader {
 public:
  using Music = assets::MetagameAudioCollection::MusicState;

  // The hub as the presenter of the negative-balance popup.
  virtual framework::ViewController& HubViewController() = 0;
  // Over the hub's queue.
  virtual void PresentViewController(framework::ViewControllerPtr screen) = 0;
  virtual void DismissViewController(framework::ViewControllerPtr screen) = 0;
  // The hub's own elements (tab bar, wallet).
  virtual void DisplayMainHub(bool visible) = 0;
  virtual void SetCameraActive(bool active) = 0;
  // The tour's background image behind a loading arena.
  virtual void SetTourImage(const std::string& tourId) = 0;
  // Reloads the hub's own backdrop arena.
  virtual void LoadHubArena(std::function<void()> completion) = 0;
  virtual void SetMusicState(Music state) = 0;
  // The hub's deck-editing tab.
  virtual void ShowDeckTab() = 0;
};

// The tournament screens' hub: the main hub itself, its camera and the metagame music. Both outlive it.
class MainHubTournamentMatchHub final : public ITournamentMatchHub {
 public:
  MainHubTournamentMatchHub(main_hub::MainHubViewController& hub, assets::MetagameAudioCollection::Player& audioPlayer)
      : hub_(hub), audioPlayer_(audioPlayer) {}

  framework::ViewController& HubViewController() override { return hub_; }
  void PresentViewController(framework::ViewControllerPtr screen) override {
    hub_.PresentViewController(std::move(screen));
  }
  void DismissViewController(framework::ViewControllerPtr screen) override {
    hub_.DismissViewController(std::move(screen));
  }
  void DisplayMainHub(bool visible) override { hub_.DisplayMainHub(visible); }
  void SetCameraActive(bool active) override {
    if (main_hub::MainHubCamera* camera = hub_.GetMainHubCamera()) camera->SetCameraActive(active);
  }
  void SetTourImage(const std::string& tourId) override { hub_.SetTourImage(tourId); }
  void LoadHubArena(std::function<void()> completion) override { hub_.LoadTourArena(std::move(completion)); }
  void SetMusicState(Music state) override { audioPlayer_.SetMusicState(state); }
  void ShowDeckTab() override { hub_.PresentLineUpTab(); }
  // The tournament's arena is asked for before its matchmaking: with nothing to load the match goes on.
  void LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                     std::function<void()> cancelCallback,
                     std::optional<engine::ThreadPriority> threadPriority) override {
    hub_.LoadTourArenaBeforeMatch(tourId, std::move(completionCallback), std::move(cancelCallback), threadPriority);
  }
  void StartLoadingTour() override { hub_.StartLoadingTour(); }
  void FinishLoadingTour() override { hub_.FinishLoadingTour(); }

 private:
  main_hub::MainHubViewController& hub_;
  assets::MetagameAudioCollection::Player& audioPlayer_;
};

}  // namespace tournaments
