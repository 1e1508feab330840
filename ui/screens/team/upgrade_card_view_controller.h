#pragma once

// The upgrade card popup: the full-screen detail of an item card with its
// rarity, level against the maximum, one row per gameplay attribute (the
// value now, the next upgrade's gain, the value at the maximum level while
// the see-maximum control is held), and Upgrade, Equip and Close. It holds
// no upgrade or equip logic: it forwards the three actions to its owner and
// answers the two cases where no upgrade is possible (copies short, maximum
// level) with a short message. Its read-only layout shows a player's card
// without actions. Coins are never compared here: the owner handles a coin
// shortfall. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/item_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace team {

// A control that reports its press and its release (the see-maximum control).
class HoldControl : public ui::Selectable {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  void OnPointerDown(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;
};

class UpgradeCardView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using Attributes = std::vector<assets::ItemAttributeData>;

  // The see-maximum control's tint while held and at rest.
  static constexpr float kHeldAlpha = 0.5f;
  static constexpr float kReleasedAlpha = 0.2f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _cardName;
  engine::Weak<ui::Text> _priceText;
  engine::Weak<ui::Text> _priceTextDisabled;
  engine::Weak<ui::Text> _maxLevelText;
  engine::Weak<economy::ItemCardView> _itemCardView;
  engine::Weak<engine::GameObject> _attributesHolder;
  // The row's template (an UpgradeableAttributeView on its root).
  std::string _attributeTemplate;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<framework::widgets::AnimatedButton> _upgradeButton;
  engine::Weak<framework::widgets::AnimatedButton> _upgradeButtonDisabled;
  engine::Weak<framework::widgets::AnimatedButton> _upgradeButtonMaxLevel;
  engine::Weak<framework::widgets::AnimatedButton> _equipButton;
  engine::Weak<engine::GameObject> _equippedBadge;
  engine::Weak<ui::Image> _upgradeButtonImage;
  engine::Weak<ui::Image> _equipButtonImage;
  engine::Weak<ui::Image> _closeButtonImage;
  engine::Weak<ui::Image> _rarityBackground;
  engine::Weak<ui::Text> _rarityText;
  engine::Weak<HoldControl> _seeMaxControl;
  engine::Weak<ui::RectTransform> _popupBody;
  float _infoCardHeightDelta = 0.0f;
  engine::Weak<framework::effects::FxActionPlayer> _enterTransition;

  // The five buttons' handlers: close, upgrade, equip, disabled upgrade, maximum level.
  void SetupButtons(Action close, Action upgrade, Action equip, Action disabledUpgrade, Action maxLevel);
  // Name, rarity tag, "level_max_label", the maximum text and see-maximum
  // control (hidden for an item without upgrades), every action hidden.
  void Setup(const std::string& cardName, gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel);
  void SetupCard(assets::SpritePromisePtr sprite, gameplay_data::ItemRarity rarity, int32_t price, int32_t level,
                 int32_t maxLevel, int32_t copiesOwned, int32_t copiesForUpgrade, bool isNew, bool isEquipped,
                 const economy::ItemCardView::Attributes& attributes);
  void SetupInfoOnlyCard(assets::SpritePromisePtr sprite, gameplay_data::ItemRarity rarity, int32_t level,
                         int32_t maxLevel, const economy::ItemCardView::Attributes& attributes);
  // Rebuilds the rows from three parallel lists (read up to the shortest, logged).
  void SetupAttributes(const Attributes& current, const Attributes& upgraded, const Attributes& max);
  void UpdateEquippedState(bool isEquipped);
  void SetMaxStatsVisible(bool visible);
  void TransitionEnter();
  void TransitionExit(Action completion);

  ui::Image* UpgradeButton() const { return _upgradeButtonImage.Get(); }
  ui::Image* EquipButton() const { return _equipButtonImage.Get(); }
  ui::Image* CloseButton() const { return _closeButtonImage.Get(); }
  // ---- Test hooks ----
  const std::map<gameplay_data::AttributeIdentifierType, engine::Weak<economy::UpgradeableAttributeView>>& Rows()
      const {
    return _rows;
  }

 protected:
  void Awake() override;

 private:
  std::map<gameplay_data::AttributeIdentifierType, engine::Weak<economy::UpgradeableAttributeView>> _rows;
  Action _close, _upgrade, _equip, _disabledUpgrade, _maxLevel;
  float _bodyHeight = 0.0f;
};

class UpgradeCardViewController final : public framework::ViewControllerImplementation<UpgradeCardView> {
 public:
  using Action = std::function<void()>;
  using Attributes = UpgradeCardView::Attributes;

  static constexpr const char* kNotEnoughCardSingleKey = "overlay_not_enough_card_single";
  static constexpr const char* kNotEnoughCardsKey = "overlay_not_enough_cards";
  static constexpr const char* kMaxLevelKey = "overlay_max_level";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null. REQUIRES: the wireframe, the texts and
  // a wallet set outlive the popup.
  UpgradeCardViewController(engine::World& world, const std::string& viewTemplate,
                            framework::ISceneWireframe& wireframe, metagame::IMetagameLocalization& texts,
                            shared::IWalletViewController* wallet = nullptr);

  void SetWalletViewController(shared::IWalletViewController* wallet) { _wallet = wallet; }
  // The owner's handlers (read-only users pass the close handler alone).
  void SetCallbacks(Action close, Action upgrade = nullptr, Action equip = nullptr);
  // Run when closing begins, before the reversed enter.
  void SetStartCloseCallback(Action action) { _startCloseCallback = std::move(action); }
  // Display levels; `price` in coins; `copiesForUpgrade` -1 at the maximum level.
  void SetupCard(const std::string& cardName, int32_t price, assets::SpritePromisePtr itemSprite,
                 gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel, int32_t copiesOwned,
                 int32_t copiesForUpgrade, bool isNew, bool isEquipped,
                 const economy::ItemCardView::Attributes& attributes);
  void SetupInfoOnlyCard(const std::string& cardName, assets::SpritePromisePtr itemSprite,
                         gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel,
                         const economy::ItemCardView::Attributes& attributes);
  void SetupAttributes(const Attributes& current, const Attributes& upgraded, const Attributes& max);
  void UpdateEquippedState(bool isEquipped);
  // The start-close action, the reversed enter, then the owner's close handler.
  void Close();
  void Back() override { Close(); }
  void Present() override;
  void Dismiss() override;

  ui::Image* GetUpgradeButton() const;
  ui::Image* GetEquipButton() const;
  ui::Image* GetCloseButton() const;
  int32_t CopiesLeftToUpgrade() const { return _copiesLeftToUpgrade; }

 private:
  void ShowNotEnoughCards();
  void ShowMaxLevel();

  framework::ISceneWireframe& _wireframe;
  metagame::IMetagameLocalization& _texts;
  shared::IWalletViewController* _wallet;
  Action _closeHandler, _upgradeHandler, _equipHandler;
  Action _startCloseCallback;
  int32_t _copiesLeftToUpgrade = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace team
