#pragma once

// LeagueDivisionCellView is one league of the divisions ladder: its name,
// icon, strips, colour and perk. The player's current league is the taller
// cell with the place in the group, the time left in the week and the
// avatar; the others show a lock and their perk ("league_perks_per_chest"
// with the bonus, or "league_perks_none"). The avatar can move from its own
// cell to another cell's avatar over two seconds. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "metagame/models/league_info_holder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/widgets/animated_clock.h"
#include "ui/screens/progression/ranking_static_view_cell.h"

namespace progression {

using LeagueSpriteLookup = std::function<std::optional<engine::Sprite>(const std::string& sprite_name)>;

class LeagueDivisionCellView : public engine::Component {
 public:
  static constexpr float _normalHeight = 239.0f;
  static constexpr float _currentLeagueHeight = 300.0f;
  static constexpr float _leagueChangeMovementDuration = 2.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rectTransform;
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Image> _leagueStripsImage;
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::Text> _positionLabel;
  engine::Weak<ui::Text> _perksLabel;
  engine::Weak<ui::Text> _perksDescriptionLabel;
  engine::Weak<ui::Image> _perksCards;
  engine::Weak<framework::widgets::AnimatedClock> _clock;
  engine::Weak<ui::Text> _clockLabel;
  engine::Weak<ui::Image> _playerImage;
  engine::Weak<engine::GameObject> _lockedLeagueContainer;
  engine::Weak<engine::GameObject> _avatarContainer;
  engine::Weak<engine::GameObject> _lineDown;
  engine::Weak<engine::GameObject> _lineUp;
  engine::Weak<ui::RectTransform> _avatarRect;
  engine::Weak<engine::GameObject> _currentLeagueBG;
  engine::Weak<engine::GameObject> _currentPlaceLabel;
  engine::Weak<engine::GameObject> _timeToFinishPanel;

  // The taller cell of the player's league: the place "{0}/{1}" and the
  // perk only when the rounded bonus is above 1.
  void SetupCurrentLeague(const metagame::LeagueInfoHolder& info, const LeagueSpriteLookup& sprites,
                          int32_t player_rank, metagame::IMetagameLocalization& texts);
  // Another league: locked, its perk unless the multiplier is at most 1.0.
  void SetupOtherLeague(const metagame::LeagueInfoHolder& info, const LeagueSpriteLookup& sprites,
                        metagame::IMetagameLocalization& texts);
  // The connection lines of the cell at `index` of the configuration.
  void SetupConnections(int32_t index, int32_t last_index);
  // Shows the avatar and asks `picture_action` for its picture.
  void ActivatePlayerFrame(const PictureCallback& picture_action, const std::string& url);
  void DeactivatePlayerFrame();
  void SetRemainingTime(const std::string& text);
  // The world y of the avatar.
  float GetAvatarPosition() const;
  // The avatar from here to `end_position` (a world y) after `delay`.
  void AnimatePlayerUp(float end_position, float delay);
  // The avatar from `start_position` (a world y) into place after `delay`.
  void AnimatePlayerDown(float start_position, float delay);

  const std::string& GetLeagueType() const { return _type; }
  float Height() const;
  // Its anchored y plus half its height below: the centre's y in the content.
  float GetCellMedianPosY() const;

 private:
  void Setup(const metagame::LeagueInfoHolder& info, const LeagueSpriteLookup& sprites,
             metagame::IMetagameLocalization& texts);
  // A world distance on y in the avatar's anchored units.
  float ToAnchored(float world_distance) const;

  // Frame-loop state.
  std::string _type;
  ui::Tween _avatarTween;
};

}  // namespace progression
