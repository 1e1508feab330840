#pragma once

// ChampionBadgeView is the shared champion badge as the end-of-match screen shows it: the badge's base and
// highlight sprites, its class text (the art's localized class key, empty when it has none), the badge's name, and
// the player's name and picture. Only what the end-of-match screen drives is built here; the badge's colours and
// gradients stay as the template has them. Frame-loop only.

#include <optional>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace match_flow {

class ChampionBadgeView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _badgeBase;
  engine::Weak<ui::Image> _badgeWhites;
  engine::Weak<ui::Text> _classText;
  engine::Weak<ui::Text> _titleText;
  engine::Weak<ui::Text> _nameText;
  engine::Weak<ui::Image> _picture;

  // `texts` may be null: the texts then show the keys.
  void Setup(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
             const std::optional<engine::Sprite>& whitesSprite, metagame::IMetagameLocalization* texts);
  void SetupName(const std::string& name);
  void SetupPicture(const engine::Sprite& sprite);
};

}  // namespace match_flow
