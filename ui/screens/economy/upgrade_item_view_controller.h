#pragma once

// The upgrade result popup: the full-screen celebration of an upgrade the
// opener has already decided. The item card drains its copies into the next
// level while it glows (the first stage), flashes and rises; then one row
// per improved attribute comes up, 0.25 s after the one before, counting its
// old value up to the new one. A tap during the first stage jumps to its end
// with the card on the next level, a later tap completes everything and
// skips the rows' entries, and a tap once it all ended, or from the hold
// time on (2 s), closes. It changes no player state, and hides the wallet
// bar while it shows. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "gameplay_data/item_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgrade_attribute_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

class UpgradeItemView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  using Attributes = std::vector<assets::ItemAttributeData>;

  // The stages' timing (seconds): the drain and glow, then the flash's
  // shrink and fade, then the overlay's burst, then the rise.
  static constexpr float kFirstStageDrainSeconds = ItemCardView::kUpgradeTweenSeconds;
  static constexpr float kFlashShrinkSeconds = 0.5f;
  static constexpr float kFlashFadeSeconds = 0.3f;
  static constexpr float kFirstStageSeconds = kFirstStageDrainSeconds + kFlashShrinkSeconds;
  static constexpr float kBurstSeconds = 0.5f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kRiseUnits = 441.0f;
  static constexpr float kRowStaggerSeconds = 0.25f;
  // The particle rides the card's bar marker at this depth.
  static constexpr float kParticleZ = -1.67f;
  // The overlay shows once the drain is 90 % done.
  static constexpr float kOverlayThreshold = 0.9f;

  // ---- Template fields ----
  engine::Weak<ItemCardView> _itemCardView;
  engine::Weak<ui::Text> _itemName;
  engine::Weak<ui::RawImage> _ballsBackground;
  engine::Weak<engine::GameObject> _cardHolder;
  engine::Weak<ui::Image> _cardGlow;
  engine::Weak<ui::Image> _cardOverlay;
  engine::Weak<engine::GameObject> _lblMaxUpgrade;
  // The row's template (an UpgradeAttributeView on its root).
  std::string _attributeTemplate;
  engine::Weak<engine::GameObject> _attributeHolder;
  // Texture offset per second.
  engine::Vector2 _backgroundAnimSpeed;
  float _holdTime = 2.0f;
  engine::Weak<ui::ParticleSystem> _particle;

  void SetupItem(gameplay_data::ItemRarity rarity, const std::string& name, assets::SpritePromisePtr sprite,
                 int32_t level, int32_t maxLevel, int32_t currentQuantity, int32_t quantityToUpgrade,
                 int32_t nextQuantityToUpgrade, const Attributes& attributes, const Attributes& updatedAttributes);
  // One hidden row per attribute whose start value grows; lists of unequal
  // length are read up to the shorter one (logged).
  void SetupAttributes(const Attributes& current, const Attributes& upgraded);
  void SetupDismissCallback(Action action) { _dismissAction = std::move(action); }
  // `upgradeSound` plays when the card reaches its next level.
  void StartAnimations(Action upgradeSound);
  void AnimateAttributes();
  // The full-screen tap.
  void OnClick();

  // ---- Test hooks ----
  const std::vector<engine::Weak<UpgradeAttributeView>>& Rows() const { return _attributes; }
  bool AnimationEnded() const { return _animEnd; }
  bool IsMaxLevel() const { return _isMaxLevel; }
  bool ParticleMoving() const { return _particleMoving; }
  float ActiveTime() const { return _activeTime; }
  const ui::Sequence& WholeSequence() const { return _sequence; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void FollowMarker();
  void EndFirstStage();
  // The card is on its next level: the particle stops, the sound plays once.
  void ReachNextLevel();
  bool InFirstStage() const;

  float _activeTime = 0.0f;
  bool _animEnd = false;
  std::vector<engine::Weak<UpgradeAttributeView>> _attributes;
  Action _dismissAction;
  Action _upgradeSound;
  bool _isMaxLevel = false;
  bool _particleMoving = false;
  ui::Sequence _sequence;
  ui::Sequence _sequenceInitialPart;
};

class UpgradeItemViewController final : public framework::ViewControllerImplementation<UpgradeItemView> {
 public:
  using Action = std::function<void()>;
  using Attributes = UpgradeItemView::Attributes;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does); its dismiss action is Close. `wallet` may be null;
  // REQUIRES: one set outlives the popup.
  UpgradeItemViewController(engine::World& world, const std::string& viewTemplate,
                            std::shared_ptr<const assets::MetagameAudioCollection::Player> audio,
                            shared::IWalletViewController* wallet);

  // Display level and maximum before the upgrade, the copies owned, spent
  // and needed by the level after, the attributes now and after.
  void Setup(const std::string& itemName, assets::SpritePromisePtr itemSprite, gameplay_data::ItemRarity rarity,
             int32_t level, int32_t maxLevel, int32_t currentQuantity, int32_t nextLevelQuantity,
             int32_t nextLevelUpgradeQuantity, const Attributes& currentAttributes,
             const Attributes& upgradedAttributes);
  void SetDismissCallback(Action action) { _closeCallback = std::move(action); }

  // Hides the wallet bar, then starts the animations.
  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }
  // The opener's close action.
  void Close();

 private:
  const std::shared_ptr<const assets::MetagameAudioCollection::Player> _metagameAudioPlayer;
  shared::IWalletViewController* _walletVc;
  Action _closeCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
