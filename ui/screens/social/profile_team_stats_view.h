#pragma once

// ProfileTeamStatsView is the popup of a player's team: the player's picture
// and name, the character in its colours, the deck power and one bar per
// attribute that is marked for display, each bar's length the attribute's
// start value normalized by the viewer's slowdown factor. Rows are added
// under the holder at each Setup. The close button runs the close action.
// Missing parts are skipped. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/team/deck_view.h"

namespace social {

class ProfileTeamStatsView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _avatarImage;
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _characterGradient;
  engine::Weak<ui::Text> _playerName;
  engine::Weak<team::DeckStatsView> _deckStats;
  engine::Weak<ui::Text> _deckPower;
  // The builder of an attribute row (an economy::UpgradeableAttributeView).
  std::string _attributeRowTemplate;
  engine::Weak<engine::GameObject> _attributesHolder;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;

  void SetCloseAction(Action action) { _closeAction = std::move(action); }
  void OnCloseClicked();
  void SetupPlayerAvatar(const engine::Sprite& sprite);
  void Setup(const std::optional<engine::Sprite>& characterSprite, const engine::Gradient& characterGradient,
             const std::string& playerName, int32_t deckPower, const std::vector<assets::ItemAttributeData>& attributes,
             float slowdownFactor);
  void TransitionEnter();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  Action _closeAction;
};

}  // namespace social
