#pragma once

// ChampionBadgeView is the champion badge's picture, shared by the end-of-match screen and the champion-badge
// screens: the base and whites sprites, the level's colours and gradients, the class text (the art's localized class
// key, empty when it has none), the level's name upper-cased on one or two lines as the art says, and the player's
// name and picture. Every part is optional in a template; a missing one is skipped. Frame-loop only.

#include <optional>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace match_flow {

class ChampionBadgeView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _textPlayerName;
  engine::Weak<ui::Text> _textPlayerClass;
  engine::Weak<ui::Text> _textBadgeLevelName;
  engine::Weak<ui::Text> _textBadgeLevelNameTwoLines;
  engine::Weak<ui::Image> _badgeBaseImage;
  engine::Weak<ui::Image> _badgeWhitesImage;
  engine::Weak<ui::Image> _badgeRibbonImage;
  engine::Weak<ui::Image> _badgeRibbonAdditiveImage;
  engine::Weak<ui::Image> _profilePictureBorderImage;
  engine::Weak<ui::Image> _profileImage;
  engine::Weak<ui::Image> _smallNameImage;
  engine::Weak<ui::Image> _smallClassImage;
  engine::Weak<engine::GameObject> _highlightsFrame;
  // The gradients on the base image and the texts.
  engine::Weak<framework::widgets::CustomRotatedGradient> _badgeBaseGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _textPlayerNameGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _textPlayerClassGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _textBadgeLevelNameGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _textBadgeLevelNameTwoLinesGradient;

  // The level's look and its title. `texts` may be null: the texts then show the keys.
  void Setup(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
             const std::optional<engine::Sprite>& whitesSprite, metagame::IMetagameLocalization* texts);
  // The level's name on the line count the art says, the other line hidden.
  void SetupTitle(const assets::ChampionBadgeAssets& art, metagame::IMetagameLocalization* texts);
  void SetupName(const std::string& name);
  void SetupPicture(const engine::Sprite& sprite);
};

}  // namespace match_flow
