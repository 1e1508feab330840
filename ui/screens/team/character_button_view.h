#pragma once

// The character portrait of the character deck screen's strip, of the
// character cards and of the compare screen: the character on its colour,
// with the equipped mark, the new tag, the lock of a character not owned
// (both images greyed) and the upgrade glow and tag. As a button it scales
// to full size when selected and to kUnselectedScale otherwise and passes
// itself to its click action; as an icon it ignores taps. Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/item_card_view.h"

namespace team {

class CharacterButtonView : public engine::Component {
 public:
  using ClickAction = std::function<void(CharacterButtonView&)>;

  static constexpr float kUnselectedScale = 0.8f;

  // ---- Template fields ----
  engine::Weak<framework::widgets::AnimatedButton> _button;
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::widgets::CustomRotatedGradient> _backgroundGradient;
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<engine::GameObject> _equippedMark;
  engine::Weak<engine::GameObject> _newTag;
  engine::Weak<engine::GameObject> _newTagStroke;
  engine::Weak<engine::GameObject> _lockImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _strokeGradient;
  engine::Weak<economy::UpgradeTagView> _upgradeTag;
  engine::Weak<engine::GameObject> _upgradeGlow;
  engine::Gradient _defaultStrokeGradient;
  engine::Gradient _upgradeStrokeGradient;
  engine::MaterialPtr _greyscaleMaterial;
  engine::Weak<framework::effects::FxActionPlayer> _newTagIn;
  engine::Weak<framework::effects::FxActionPlayer> _newTagOut;

  void SetupButton(const std::string& itemId, std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                   bool isSelected, bool isEquipped, bool canEquip, bool canUpgrade, bool showUpgradeTag, bool isNew,
                   ClickAction clickAction);
  void SetupIcon(const std::string& itemId, std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                 bool canUpgrade, bool showUpgradeTag);

  const std::string& ItemId() const { return _itemId; }
  bool IsButton() const { return _isButton; }
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool value);
  bool IsEquipped() const { return _isEquipped; }
  void SetIsEquipped(bool value);
  bool IsNew() const { return _isNew; }
  void SetIsNew(bool value);
  bool CanUpgrade() const { return _canUpgrade; }
  void SetCanUpgrade(bool value);

 protected:
  void OnDestroy() override;

 private:
  void CommonSetup(const std::string& itemId, std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                   bool isSelected, bool isEquipped, bool canEquip, bool canUpgrade, bool showUpgradeTag, bool isNew,
                   ClickAction clickAction);
  void RedrawNewTag();
  void RedrawEquipped();
  void RedrawSelection();
  void RedrawLock();
  void RedrawUpgrade();

  std::string _itemId;
  bool _canEquip = false, _canUpgrade = false, _showUpgradeTag = false, _isButton = false, _isEquipped = false,
       _isNew = false, _isSelected = false;
  ClickAction _clickAction;
  bool _listening = false;
};

}  // namespace team
