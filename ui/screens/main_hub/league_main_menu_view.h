#pragma once

// LeagueMainMenuView is the home tab's league badge: the league's name
// upper-cased in the selected language, its icon, and a background, icon
// height and icon scale by league type (a type outside the table gets the
// beginner background at scale 1). A tap runs the click action.
// Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_league_info.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace main_hub {

class LeagueMainMenuView : public engine::Component {
 public:
  using SpriteLookup = std::function<std::optional<engine::Sprite>(const std::string& name)>;

  struct LeagueIconAdjustments {
    float rectYPosition = 0.0f;
    float rectScale = 1.0f;
    std::optional<engine::Sprite> leagueSprite;
  };

  // ---- Template fields ----
  engine::Weak<ui::Image> _imgIcon;
  engine::Weak<ui::Text> _txtLeagueName;
  engine::Weak<ui::Image> _backgroundImage;
  std::optional<engine::Sprite> _beginnerBG;
  std::optional<engine::Sprite> _rookieBG;
  std::optional<engine::Sprite> _juniorBG;
  std::optional<engine::Sprite> _challengerBG;
  std::optional<engine::Sprite> _masterBG;
  std::optional<engine::Sprite> _grandSlamBG;

  void Setup(metagame::IMetagameLocalization& texts, const metagame::PlayerLeagueInfo& league,
             std::function<void()> onClick, const SpriteLookup& sprites);
  // Bound to the badge's button.
  void LeagueClicked();

  // The background, icon y and icon scale of a league type.
  LeagueIconAdjustments GetAdjustments(std::string_view leagueType) const;

 private:
  // Frame-loop state.
  std::function<void()> _callback;
};

}  // namespace main_hub
