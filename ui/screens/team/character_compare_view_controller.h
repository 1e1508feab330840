#pragma once

// The character comparison: the equipped character (left) beside another
// (right), each as a portrait with its name and level and its play style,
// and one AttributeCompareView row per attribute with the arrow on the
// better side. Holding the see-maximum control shows both characters' last
// levels and values. Lists shorter than the rows leave the surplus rows
// hidden. The close button and the back key run the action given to Setup.
// Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/team/attribute_compare_view.h"
#include "ui/screens/team/character_button_view.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace team {

class CharacterCompareView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using Attributes = std::vector<assets::ItemAttributeData>;

  static constexpr const char* kLevelKey = "level_small_label";

  struct Side {
    engine::Weak<CharacterButtonView> button;
    engine::Weak<ui::Text> name;
    engine::Weak<ui::Text> description;
  };

  // ---- Template fields ----
  Side _player;
  Side _opponent;
  std::vector<engine::Weak<AttributeCompareView>> _attributes;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  engine::Color _normalNameColor = engine::Color::White();
  engine::Color _maxNameColor = engine::Color::White();
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<HoldControl> _seeMaxControl;

  Action closeAction;

  void PlayerSetup(const std::string& itemId, int level, int maxLevel, std::optional<engine::Sprite> sprite,
                   const engine::Gradient& gradient, const std::string& name, const std::string& description,
                   bool canUpgrade, bool showUpgradeTag);
  void OpponentSetup(const std::string& itemId, int level, int maxLevel, std::optional<engine::Sprite> sprite,
                     const engine::Gradient& gradient, const std::string& name, const std::string& description,
                     bool canUpgrade, bool showUpgradeTag);
  void AttributesSetup(const Attributes& player, const Attributes& playerMax, const Attributes& opponent,
                       const Attributes& opponentMax);
  void OnPointerDownSeeMaxStats();
  void OnPointerUpSeeMaxStats();
  void PlayEnter();

 protected:
  void Awake() override;

 private:
  struct Shown {
    std::string name;
    int level = 0;
    int maxLevel = 0;
  };
  void SideSetup(Side& side, Shown& shown, const std::string& itemId, int level, int maxLevel,
                 std::optional<engine::Sprite> sprite, const engine::Gradient& gradient, const std::string& name,
                 const std::string& description, bool canUpgrade, bool showUpgradeTag);
  void ShowName(const Side& side, const Shown& shown, bool maximum);

  Shown _playerShown, _opponentShown;
};

class CharacterCompareViewController final : public framework::ViewControllerImplementation<CharacterCompareView> {
 public:
  using Action = std::function<void()>;
  using Attributes = CharacterCompareView::Attributes;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  CharacterCompareViewController(engine::World& world, const std::string& viewTemplate)
      : ViewControllerImplementation(world, viewTemplate) {}

  // `closeAction` runs on the close button and the back key.
  void Setup(Action closeAction);
  void PlayerSetup(const std::string& itemId, int level, int maxLevel, std::optional<engine::Sprite> sprite,
                   const engine::Gradient& gradient, const std::string& name, const std::string& description,
                   bool canUpgrade, bool showUpgradeTag);
  void OpponentSetup(const std::string& itemId, int level, int maxLevel, std::optional<engine::Sprite> sprite,
                     const engine::Gradient& gradient, const std::string& name, const std::string& description,
                     bool canUpgrade, bool showUpgradeTag);
  void AttributesSetup(const Attributes& player, const Attributes& playerMax, const Attributes& opponent,
                       const Attributes& opponentMax);

  void Present() override;
  void Dismiss() override {}
  void Back() override;
};

}  // namespace team
