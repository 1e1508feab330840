#pragma once

// TournamentRewardViewController is the reward step of the round-end
// sequence: the player's final place in the last bracket ("tournaments_final_place"
// with the ordinal and the colour "DEDA4B", the same in every language) and
// the bag of that place, in the tournament's customization (the default
// until it arrives). Presented, it plays its enter effect and then fills the
// view; the claim button raises Claimed. Dismissed, it plays its exit and
// detaches the view from the customization. Frame-loop only.

#include <memory>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/tournament_assets.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/tournaments/tournament_reward_view.h"

namespace tournaments {

class TournamentRewardViewController final : public framework::ViewControllerImplementation<TournamentRewardView> {
 public:
  static constexpr const char* kFinalPlaceKey = "tournaments_final_place";
  // The place's colour in the text, not a text to translate.
  static constexpr const char* kPlaceColor = "DEDA4B";

  // Builds the view from `viewTemplate` (throws as the base does), wires it
  // and attaches it to `customization`. REQUIRES: the factory and the texts
  // outlive the screen; `tournament` and `customization` are not null.
  TournamentRewardViewController(engine::World& world, const std::string& viewTemplate,
                                 std::shared_ptr<const metagame::PlayerTournament> tournament,
                                 const assets::BagAssetsFactory& bagAssetsFactory,
                                 shared::CustomizationPromisePtr<assets::TournamentAssets> customization,
                                 metagame::IMetagameLocalization& texts);
  ~TournamentRewardViewController() override;

  engine::Event<> Claimed;

  void Present() override;
  void Dismiss() override;
  void UpdateView();
  void ClaimRewards() { Claimed.Raise(); }

 private:
  void Unregister();

  // Fixed after construction.
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const assets::BagAssetsFactory& _bagAssetsFactory;
  const shared::CustomizationPromisePtr<assets::TournamentAssets> _tournamentAssetsPromise;
  metagame::IMetagameLocalization& _texts;
  // Frame-loop state.
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  engine::Subscription _claimClicked;
};

}  // namespace tournaments
