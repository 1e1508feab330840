#pragma once

// EndReplayMatchViewController closes a watched replay: the replay's match handler hands it the final scores and
// forfeits by team and presents it over the match screen, hidden until the replayed match shows it. The winner is
// the player when the opponent forfeited, or when the player scored more and did not forfeit; equal scores make the
// opponent the winner. Present sets the end-of-match camera's stinger to the victory or defeat stinger. Its exit
// disconnects and disposes the replay's client, then runs the exit action the replay player gave. A team missing
// from the maps counts as 0 goals, not forfeited. What fills the names, trophies, coins, faces and bubbles is the
// replayed match's: it calls Setup on the view and the set-up operations here before presenting the screen.
// Compare opens both decks side by side over this screen, read from the two profiles' equipped items.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"
#include "match/networking/gameplay_client.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/end_match_camera.h"
#include "ui/screens/match_flow/end_match_screens.h"
#include "ui/screens/match_flow/end_replay_match_controller.h"
#include "ui/screens/match_flow/expression_handler.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/social/end_replay_match_view.h"

namespace social {

// What the deck comparison builds and reads; without any of it Compare opens nothing.
struct ReplayCompareServices {
  std::function<std::shared_ptr<match_flow::IComparePlayerViewController>()> createPanel;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
  assets::IBasicItemAssetFactory* itemAssets = nullptr;
  const assets::ItemAttributeFactory* attributeFactory = nullptr;
  const shared::ViewAssetsFactory* viewAssets = nullptr;
};

class EndReplayMatchViewController final : public framework::ViewControllerImplementation<EndReplayMatchView>,
                                           public match_flow::IEndReplayMatchController {
 public:
  // Builds the view from `view_template` (a builder's name). Throws std::invalid_argument as the base does.
  // REQUIRES: the profiles and the client are not null.
  EndReplayMatchViewController(engine::World& world, const std::string& view_template,
                               std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile,
                               std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile,
                               std::shared_ptr<networking::IGameplayClient> gameplayClient,
                               std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer,
                               ReplayCompareServices compare = {});

  void SetupLocalPlayerProfileImage(const engine::Sprite& sprite);
  void SetupOpponentProfileImage(const engine::Sprite& sprite);
  void SetupExpressionHandler(std::shared_ptr<match_flow::IExpressionHandler> playerHandler,
                              std::shared_ptr<match_flow::IExpressionHandler> opponentHandler);
  // Continue runs Exit with `exitAction`; compare runs Compare.
  void SetupActions(std::function<void()> exitAction);
  void SetEndMatchCamera(std::shared_ptr<match_flow::IEndMatchCamera> camera) { endMatchCamera_ = std::move(camera); }

  void ReplayEndMatch(const networking::OrderedMap<gameplay_data::Team, int32_t>& scores,
                      const networking::OrderedMap<gameplay_data::Team, bool>& forfeited) override;
  framework::ViewControllerPtr GetViewController() override { return shared_from_this(); }
  void Exit(const std::function<void()>& exitAction);
  // The winner's mark, each side's face, character, name, trophies and string, and both decks' attribute rows.
  void Compare();

  void Present() override;
  void Dismiss() override {}
  // The end-of-match camera, then the view.
  void Destroy() override;

  // ---- Test hooks ----
  bool HasWon() const { return hasWon_; }

 private:
  // Fixed after construction.
  const std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile_;
  const std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile_;
  const std::shared_ptr<networking::IGameplayClient> gameplayClient_;
  const std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer_;
  const ReplayCompareServices compare_;

  // Frame-loop state.
  std::shared_ptr<match_flow::IEndMatchCamera> endMatchCamera_;
  bool hasWon_ = false;
  std::optional<engine::Sprite> playerImage_;
  std::optional<engine::Sprite> opponentImage_;
};

}  // namespace social
