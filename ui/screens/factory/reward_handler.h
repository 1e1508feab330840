#pragma once

// RewardHandler presents a claimed reward that the server has already
// granted, on the controller it is bound to: the fixed prize screen (a bag
// opening without a bag) when the reward has items, or currency and the
// handler always shows fixed prizes; then, while the reward brought bags and
// the bags client has one pending, a bag opening per pending bag that opens
// it on the server (a failed opening shows "generic_error" with the code as
// a short message and leaves the screen to the player); then the reveal of
// every new skin, one after the other; then the completion with the gems
// and coins the reward and its bags granted, or the wallet's fly-in of them
// (ShowPrizes). The main hub's handler always shows fixed prizes, the
// season reward track's does not. Callbacks that arrive once the handler is
// gone do nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/event.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/skin_config_collection.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/shared/i_reward_handler.h"

namespace screens {

// The item ids the active deck equips, empty slots left out; none without an
// active deck. What a character reveal dresses the character in.
std::vector<std::string> ActiveDeckItemIds(const metagame::IInventoryCacheReadonly& inventory);

// REQUIRES: every reference outlives the handler.
struct RewardHandlerServices {
  engine::World& world;
  framework::ISceneWireframe& wireframe;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  // REQUIRES: not null; the handler keeps it.
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  // The screen factory's bag opening: a new screen, not presented, on every call.
  std::function<std::shared_ptr<main_hub::IBagOpenViewController>()> createBagOpenViewController;
  // Its new-character presenter reveals the skins; without one they are not revealed (logged).
  const assets::BagAssetsFactory& bagAssetsFactory;
  // May be null: no sounds.
  std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer;
  const metagame::ISkinConfigCollection& skinConfigCollection;
  const metagame::IBagsConfig& bagsConfig;
  // Null: the skins are not revealed (logged).
  assets::IItemAssetsFactory* itemAssetsFactory = nullptr;
  metagame::IMetagameLocalization& texts;
  bool alwaysShowFixedPrizes = false;
};

class RewardHandler final : public shared::IRewardHandler, public std::enable_shared_from_this<RewardHandler> {
 public:
  static constexpr const char* kGenericErrorKey = "generic_error";

  // Made with std::make_shared. A presentation that is running holds it, so
  // the bags and the fly-in still come when its owner (an offer popup's
  // purchase) is gone; the handler holds no presentation.
  explicit RewardHandler(RewardHandlerServices services);

  core::Event<const metagame::BagPrize&>& BagOpened() override { return _bagOpened; }
  // The gems fly in from (current − accumulated) by the accumulated gems,
  // then at once the coins likewise, both from `position` or the bound one.
  void ShowPrizes(metagame::ClaimedReward claimedReward, std::optional<engine::Vector3> position) override;
  void ShowPrizesWithoutCurrenciesAnimation(metagame::ClaimedReward claimedReward, PrizesShown completion) override;
  void Bind(framework::IViewController& rootController, main_hub::ICurrencyAnimator& animator,
            engine::Vector3 position) override;

 private:
  // One presentation, passed along its steps.
  struct Presentation {
    metagame::ClaimedReward reward;
    PrizesShown completion;
    // Released once the completion has run.
    std::shared_ptr<RewardHandler> presenter;
  };
  using PresentationPtr = std::shared_ptr<Presentation>;

  void ShowFixedPrize(const PresentationPtr& presentation);
  void ShowNextPendingBag(const PresentationPtr& presentation);
  void ShowNextSkin(const PresentationPtr& presentation);

  // Fixed after construction.
  const RewardHandlerServices _services;

  // Frame-loop state: what Bind gave, and the totals of the presentation running.
  framework::IViewController* _rootController = nullptr;
  main_hub::ICurrencyAnimator* _animator = nullptr;
  engine::Vector3 _defaultAnimatorPosition{};
  int32_t _accumulatedHard = 0;
  int32_t _accumulatedSoft = 0;
  core::Event<const metagame::BagPrize&> _bagOpened;
};

}  // namespace screens
