#pragma once

// The card of an equipable item and its companions. ItemCardView shows the
// item's art on its rarity's frame, its name, up to three attribute chips,
// its level with the copies toward the next one, tags, a locked overlay and
// a badge; one setup mode per screen, each starting from the same reset. It
// counts copies up as they arrive from a bag (SetupBagOpeningCard) and down
// as an upgrade spends them (SetupUpgradeCard). It holds no player state:
// every value comes from the caller. Its tweens and picture callbacks end
// with it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "gameplay_data/item_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"

namespace economy {

// The frame and colours of one rarity, filled in the card's template.
class ItemCardRarityInfo {
 public:
  std::optional<engine::Sprite> _sprite;
  engine::Color _textColor = engine::Color::White();
  engine::Color _bottomTextColor = engine::Color::White();
  engine::Color _attributesColor = engine::Color::White();

  const std::optional<engine::Sprite>& Sprite() const { return _sprite; }
  engine::Color TextColor() const { return _textColor; }
  engine::Color BottomTextColor() const { return _bottomTextColor; }
  engine::Color AttributesColor() const { return _attributesColor; }
};

// One attribute chip of a card: an icon and, optionally, its value.
class ItemCardAttributeView : public engine::Component {
 public:
  engine::Weak<ui::Image> _attributeIcon;
  engine::Weak<ui::Text> _attributeValue;
  engine::Weak<engine::GameObject> _attributeValueHolder;

  // The icon alone: the value holder hidden.
  void Setup(std::optional<engine::Sprite> icon);
  // The icon and the value truncated to a whole number.
  void Setup(std::optional<engine::Sprite> icon, float value);
};

// The counter badge of a card: red for new cards, green for upgrades.
class LineupViewCardBadge : public engine::Component {
 public:
  enum class BadgeType : uint8_t { Upgrade = 0, NewCard = 1 };

  engine::Weak<ui::Image> imageBadge;
  std::optional<engine::Sprite> imageBadgeRed;
  std::optional<engine::Sprite> imageBadgeGreen;
  engine::Weak<ui::Text> textBadge;

  void ActivateBadge(const std::string& text, BadgeType type);
  void DeactivateBadge();
  ui::Image* Badge() const { return imageBadge.Get(); }
};

// The can-upgrade tag and its arrow effect: an intro once, then the arrows.
class UpgradeTagView : public engine::Component {
 public:
  // Why 0.25 s: the intro waits for the card's own ready effect to start.
  static constexpr double kIntroDelaySeconds = 0.25;

  engine::Weak<framework::effects::FxActionPlayer> _upgradeArrowPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _upgradeArrowIntroPlayer;

  void ActivateUpgradeTag() { GetGameObject().SetActive(true); }
  void DeactivateUpgradeTag() { GetGameObject().SetActive(false); }
  void StartUpgradeAnimation();
  void StopUpgradeAnimation();
  bool IsAnimatingUpgrade() const { return _isAnimatingUpgrade; }

 private:
  bool _isAnimatingUpgrade = false;
};

// The Team screen's skins button: a tap runs the stored action.
class DeckSkinsButton : public engine::Component {
 public:
  engine::Weak<ui::Button> _button;

  void SetupClickCallback(std::function<void()> action);

 protected:
  void Awake() override;
  void OnDestroy() override { tap_.Reset(); }

 private:
  std::function<void()> _buttonCallback;
  engine::Subscription tap_;
};

class ItemCardView : public engine::Component {
 public:
  using Rarity = gameplay_data::ItemRarity;
  using Attributes = std::optional<std::vector<assets::ItemAttributeData>>;
  using SpritePromise = assets::SpritePromisePtr;

  // Why 1.9 s and 2 s: the bag's reveal and the upgrade popup's own timing.
  static constexpr float kArrivalSeconds = 1.9f;
  static constexpr float kUpgradeTweenSeconds = 2.0f;
  static constexpr int kMaxChips = 3;
  // The progress text at the maximum level.
  static constexpr engine::Color kMaxProgressColor{177.0f / 255.0f, 87.0f / 255.0f, 20.0f / 255.0f, 1.0f};

  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _cardHighlightImage;
  engine::Weak<ui::Image> _cardImage;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::Image> _cardBackgroundImage;
  engine::Weak<ui::Text> _nameLabel;
  engine::Weak<ui::Text> _levelLabel;
  engine::Weak<ui::Text> _progressLabel;
  engine::Weak<ui::Text> _bottomLabel;
  engine::Weak<ui::Image> _progressBarImage;
  engine::Weak<ui::RectTransform> _progressBarRect;
  engine::Weak<ui::RectTransform> _progressBarLink;
  engine::Weak<engine::GameObject> _cardProgress;
  engine::Weak<engine::GameObject> _normalProgressBarBackground;
  engine::Weak<engine::GameObject> _upgradeProgressBarBackground;
  engine::Weak<engine::GameObject> _maxProgressBarBackground;
  engine::Weak<engine::GameObject> _attributesHolder;
  // Template of one chip (an ItemCardAttributeView on its root).
  std::string _attributeTemplate;
  engine::Weak<ui::Image> _attributesBackgroundImage;
  engine::Weak<ui::Image> _newTag;
  engine::Weak<ui::Image> _equippedTag;
  engine::Weak<ui::Image> _freeGiftTag;
  engine::Weak<UpgradeTagView> _upgradeTag;
  engine::Weak<engine::GameObject> _upgradeBg;
  engine::Weak<engine::GameObject> _lockedOverlay;
  engine::Weak<ui::Text> _lockedTourLabel;
  engine::Weak<LineupViewCardBadge> _badge;
  ItemCardRarityInfo _commonRarityInfo, _rareRarityInfo, _epicRarityInfo, _uniqueRarityInfo;
  engine::Weak<framework::effects::FxActionPlayer> _cardLevelUpgradePlayer;
  engine::Weak<engine::Camera> _ballRerollEffectCamera;

  // ---- Modes ----
  void SetupDeckInternalCard(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped, const std::string& itemName,
                             const Attributes& attributes, int32_t level, bool isMaxLevel, int32_t copiesOwned,
                             int32_t copiesForUpgrade);
  void SetupDeckInternalLockedCard(Rarity rarity, SpritePromise art, int32_t tourNumber);
  void SetupDeckPopupCard(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped, const Attributes& attributes,
                          int32_t level, bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade,
                          bool canUpgrade);
  void SetupDeckPopupInfoCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level,
                              bool isMaxLevel);
  void SetupShopCard(Rarity rarity, SpritePromise art, bool isNew, const std::string& itemName,
                     const Attributes& attributes, int32_t level, bool isMaxLevel, int32_t copiesOwned,
                     int32_t copiesForUpgrade);
  void SetupBagOpeningCard(Rarity rarity, SpritePromise art, bool isNew, const Attributes& attributes, int32_t level,
                           bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade, int32_t copiesEarned);
  void SetupSummaryCard(Rarity rarity, SpritePromise art, bool isNew, const std::string& itemName,
                        const Attributes& attributes, int32_t copiesEarned);
  void SetupDeckHomeCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level, bool isMaxLevel,
                         int32_t copiesOwned, int32_t copiesForUpgrade, const std::string& itemName);
  void SetupProfileCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level, bool isMaxLevel);
  void SetupMatchLogCard(Rarity rarity, SpritePromise art, int32_t level, bool isMaxLevel);
  // `maxLevel` is the display level the upgrade ends at when reached;
  // `nextItemQuantityToUpgrade` is accepted and not shown.
  void SetupUpgradeCard(Rarity rarity, SpritePromise art, int32_t level, int32_t maxLevel, int32_t copiesOwned,
                        int32_t copiesForUpgrade, int32_t nextItemQuantityToUpgrade, const std::string& itemName,
                        const Attributes& attributes, const Attributes& updatedAttributes);

  // ---- Other operations ----
  // Stores the action and makes the card answer taps.
  void SetupClickCallback(std::function<void()> action);
  void UpdateEquippedState(bool equipped) { SetVisibleImage(_equippedTag, equipped); }
  void SetAsNotNew() { SetVisibleImage(_newTag, false); }
  void SetAsFreeGift() { SetVisibleImage(_freeGiftTag, true); }
  void CardActivateBadge(const std::string& text, LineupViewCardBadge::BadgeType type);
  void CardDeactivateBadge();
  void EnableUpgradeAnimation(bool enabled) { _shouldPlayUpgradeAnimation = enabled; }
  void LinkAudioPlayer(std::shared_ptr<const assets::MetagameAudioCollection::Player> player) {
    _audioPlayer = std::move(player);
  }
  // Completes the spend animation at once, its completion included.
  void AnimationUpgradeSkip();
  const ItemCardRarityInfo& GetRarityInfo(Rarity rarity) const;
  void DisposePromiseUsecase();
  void SetupBallReRollEffectCamera(engine::Camera* camera) { _ballRerollEffectCamera = camera; }
  // A second tap listener that turns the reroll camera toward the card.
  void SetupUpdateBallCameraLocalPosition();

  // ---- Properties ----
  ui::Image* CardHighlight() const { return _cardHighlightImage.Get(); }
  ui::Image* ItemBadge() const;
  std::string Name() const;
  static float UpgradeTweenDuration() { return kUpgradeTweenSeconds; }
  ui::Image* ActiveTag() const;
  engine::Vector3 ProgressBarLinkPosition() const;
  bool IsReadyToUpgrade() const { return _isReadyToUpgrade; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static void SetVisibleImage(const engine::Weak<ui::Image>& image, bool visible);
  void SetupBase(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped);
  void SetName(const std::string& itemName);
  void SetBottomLabel(const std::string& text);
  void SetBottomLevelLabel(const char* key, int32_t level, bool isMaxLevel);
  void SetupAttributes(const Attributes& attributes, bool values, Rarity rarity, int32_t level, bool isMaxLevel,
                       bool always);
  void SetupProgress(int32_t level, bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade);
  void WriteProgressLabel(int32_t copiesOwned, int32_t copiesForUpgrade, bool isMaxLevel);
  void SetFill(float fill);
  void TurnReady();
  void StartReadyEffect();
  void StopReadyEffect();
  void StartArrival(int32_t copiesEarned);
  void KillTweens();

  std::function<void()> _buttonCallback;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _cardImageWrapper;
  std::shared_ptr<const assets::MetagameAudioCollection::Player> _audioPlayer;
  int32_t _copiesOwned = 0;
  int32_t _copiesForUpgrade = 0;
  bool _isMaxLevel = false;
  bool _isReadyToUpgrade = false;
  bool _shouldPlayUpgradeAnimation = false;
  ui::Tween _arrival;
  ui::Sequence _sequenceUpgradeAnimation;
  engine::Subscription tap_;
  engine::Subscription camera_tap_;
};

}  // namespace economy
