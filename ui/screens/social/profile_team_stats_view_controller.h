#pragma once

// ProfileTeamStatsViewController is the popup of a player's team (see
// ProfileTeamStatsView), made for one showing: presenting it plays its enter
// effect; the opener's close action dismisses and destroys it.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/profile_team_stats_view.h"

namespace social {

class ProfileTeamStatsViewController final : public framework::ViewControllerImplementation<ProfileTeamStatsView> {
 public:
  // Builds the view from `viewTemplate` (throws as the base does).
  ProfileTeamStatsViewController(engine::World& world, const std::string& viewTemplate)
      : framework::ViewControllerImplementation<ProfileTeamStatsView>(world, viewTemplate) {}

  void Setup(std::function<void()> closeAction) {
    if (ProfileTeamStatsView* view = TView()) view->SetCloseAction(std::move(closeAction));
  }
  void SetupPlayerAvatar(const engine::Sprite& sprite) {
    if (ProfileTeamStatsView* view = TView()) view->SetupPlayerAvatar(sprite);
  }
  void Setup(const std::optional<engine::Sprite>& characterSprite, const engine::Gradient& characterGradient,
             const std::string& playerName, int32_t deckPower, const std::vector<assets::ItemAttributeData>& attributes,
             float slowdownFactor) {
    if (ProfileTeamStatsView* view = TView()) {
      view->Setup(characterSprite, characterGradient, playerName, deckPower, attributes, slowdownFactor);
    }
  }

  void Present() override {
    if (ProfileTeamStatsView* view = TView()) view->TransitionEnter();
  }
  void Dismiss() override {}
};

}  // namespace social
