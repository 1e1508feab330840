#pragma once

// ReplayClientMatchBuilder builds the viewer's side of a replayed match, the match that the match factory's
// CreateReplayClientMatch returns: the match screen over "LegacyGameplayView" started as a replay from the
// viewpoint player's side, a NullGameLoop, the end-of-replay screen for the viewpoint player and the other one,
// and a ReplayMatchHandler between them over the replay's local client.
//
// The end screen is filled before anything can present it: both recorded players' names and trophies (the
// viewpoint's first), no trophies won or lost and no coins (a replay carries no rewards), its exit (which
// disconnects and disposes the client, then runs the replay player's exit action) and the arena's end-of-match
// camera when there is one. Its Present hides its view; the view is shown again as soon as the handler has
// presented the screen over the match screen. The match's clean-up (the handler's Destroy, when the match screen
// goes) disconnects and disposes the client. Faces and speech bubbles are not set. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/coroutine_wrapper.h"
#include "gameplay_data/match_data.h"
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"
#include "match/front_end/match_factory.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/match_flow/end_match_camera.h"
#include "ui/screens/social/end_replay_match_view_controller.h"

namespace matches {

struct ReplayClientMatchDependencies {
  engine::World& world;
  framework::ISceneWireframe& wireframe;
  core::CoroutineWrapper& coroutines;
  // The match screen's view template ("LegacyGameplayView", resolved) and its services; the gameplay client, the
  // match data and the game loop in it are the builder's to set.
  std::string screenTemplate;
  front_end::DiroriRoderuGameplayViewController::Services screenServices;
  // The end-of-replay screen for (viewpoint profile, other profile, client); the screen factory's
  // CreateReplayMatchEndViewController. Never null.
  std::function<std::shared_ptr<social::EndReplayMatchViewController>(
      std::shared_ptr<const gameplay_data::IPlayerGameplayProfile>,
      std::shared_ptr<const gameplay_data::IPlayerGameplayProfile>, std::shared_ptr<networking::IGameplayClient>)>
      createEndScreen;
  // The arena's end-of-match camera; null when the arena has none.
  std::function<std::shared_ptr<match_flow::IEndMatchCamera>()> endMatchCamera;
};

class ReplayClientMatchBuilder {
 public:
  static constexpr const char* kScreenTemplate = "LegacyGameplayView";

  // REQUIRES: everything `dependencies` refers to outlives every match built.
  explicit ReplayClientMatchBuilder(ReplayClientMatchDependencies dependencies) : deps_(std::move(dependencies)) {}

  // Throws std::invalid_argument when `playerId` is neither player of `matchData`, and what the screens' builders
  // throw for unknown templates.
  front_end::Match Build(const std::string& playerId, std::shared_ptr<const gameplay_data::MatchData> matchData,
                         std::shared_ptr<networking::IGameplayClient> client, front_end::Action exit) const;

 private:
  const ReplayClientMatchDependencies deps_;
};

}  // namespace matches
