#pragma once

// TournamentViewController is the screen of the signed tournament that the hub's events tab hosts: it fills the
// TournamentView from the tournament's last bracket (taken once: a new round gets a new screen), keeps the timer,
// state and Play button current every frame, refills on every refresh of the bracket, plays the rank-up animation
// once per climb after the enter transition, and opens the deck chooser, the rules, a player's profile, a prize's
// contents and the try-again popup over the hub (each closed popup dismissed and destroyed). Play and Try again run a
// TournamentPlayFlow over the view's play transitions. A bracket without the player and a tournament without a league
// are logged: the screen shows what it can and plays no rank-up. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/asset_promise_usecase.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "core/metagame_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/event_view_controller.h"
#include "ui/screens/tournaments/tournament_play_flow.h"
#include "ui/screens/tournaments/tournament_view.h"

namespace tournaments {

// What the screen is built over besides the match request's services; every reference outlives the screen.
struct TournamentViewServices {
  using CharacterCardSprite = std::function<assets::SpriteAsset(const std::string& itemId)>;

  const shared::ViewAssetsFactory& viewAssetsFactory;
  const assets::BagAssetsFactory& bagAssetsFactory;
  // The deck button's card of the equipped character (may be empty: no picture).
  CharacterCardSprite characterCardSprite;
  // Not null.
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  const core::IRuntimeConfiguration& configuration;
};

class TournamentViewController final : public framework::ViewControllerImplementation<TournamentView>,
                                       public IEventViewController {
 public:
  using Customization = shared::CustomizationPromisePtr<assets::TournamentAssets>;

  static constexpr const char* kRewardLocation = "Tournament View";

  // Builds the view from `viewTemplate` (throws as the base does) and wires it. REQUIRES: `tournament` is not null
  // and has a bracket; `customization` is not null and carries its default.
  TournamentViewController(engine::World& world, const std::string& viewTemplate, TournamentPlayServices play,
                           TournamentViewServices services, Customization customization,
                           std::shared_ptr<const metagame::PlayerTournament> tournament);
  ~TournamentViewController() override;

  void Present() override;
  void Dismiss() override;
  void Destroy() override;

  void LoadView();
  void UpdateView();
  bool ShouldPlayRankingUpAnimation() const;
  TournamentView::FlagType GetDisqualifiedType() const;

  void Play() { _playFlow.Play(); }
  void TryAgain();
  void ShowDeckSelector();
  void ShowRules();
  void ShowProfile(const metagame::TournamentPlayerEntry& entry);
  void ShowReward(const metagame::TournamentReward& reward);
  void ShowRanking();
  void ShowPrizes();
  void OpenFaqTournamentRules();
  void InventoryChanged(const metagame::IInventoryCacheReadonly& inventory);

  const metagame::TournamentBracket& Bracket() const { return _tournamentBracket; }
  TournamentPlayFlow& PlayFlow() { return _playFlow; }

 private:
  void SetupView();
  // The customization as it stands: the loaded assets, else the default ones.
  std::shared_ptr<const assets::TournamentAssets> CurrentCustomization() const;
  // The player's index in the bracket's list; -1 without the player.
  int32_t PlayerIndex() const;
  void ListenToBracket();
  void PresentOnHub(framework::ViewControllerPtr screen, const char* what);
  // The close action of a popup presented over the hub: dismissed from it, then destroyed.
  std::function<void()> CloseAction(const std::weak_ptr<framework::IViewController>& screen);
  void CloseOnHub(const std::weak_ptr<framework::IViewController>& screen);
  std::function<void()> WhileAlive(std::function<void(TournamentViewController&)> action);

  // Fixed after construction.
  const TournamentPlayServices _play;
  const TournamentViewServices _services;
  const Customization _tournamentAssetsPromise;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  metagame::TournamentBracket& _tournamentBracket;
  // Frame-loop state.
  TournamentPlayFlow _playFlow;
  core::RequestCanceler _requestCanceler;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
  engine::Subscription _bracketUpdated;
  engine::Subscription _viewEvents[9];
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tournaments
