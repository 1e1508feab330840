#pragma once

// What a player watches of a match, as the built-in content builds it: the gameplay entities carry the match
// camera (a Cameraman steering the main camera, its field-of-view limits from the calibration), the in-match sound
// helper with the match's sounds, the see-through scenery and the walls that shake at a goal; the player template
// carries its camera guides under "cameraGuides", the character presentation fed from the simulation's player and
// the see-through circle; the ball template carries the ball's visual with its shadow and trail and the collider the
// goal nets' bones keep out of; beside the host stand the camera's ball anchor, which the host tweens after the ball,
// the nets, whose bones the match moves from a goal to the next kick-off, player 1's clock icon, which a
// single-player match mirrors, the touch tracker and swipe recognizer whose reports the host acts on (their screen
// plane on a layer of its own), and the tap-to-move feedback that the host plays at every tap it carries out; the
// match shows its hint marker to a player who has not finished the tutorial. MatchPresentationBindings ties the match
// to them, as scene bindings would: at every goal the crowd of the loaded arena cheers, the goal sound plays, the
// conceding side's wall shakes and the arena's score displays show the score; at every shot the kick sound plays, the
// trail takes the shot's colour and the ball-speed board shows its speed. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/front_end/presentation/character_visual_parameters.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/world.h"

namespace simulation {
class KestrumAdapter;
class KestrumManager;
class Player;
}  // namespace simulation

namespace effects {
class VFXUnparent;
}  // namespace effects

namespace front_end {

class AudienceManager;
class BallVisual;
class CharacterStateMachine;
class LookAtComponent;
class ScoreVisual;
class WallTremble;

inline constexpr const char* kPresentedGameplayEntitiesBuilder = "front_end.LegacyGameplayEntities";
// The same on the tutorial's reduced pitch.
inline constexpr const char* kPresentedReducedGameplayEntitiesBuilder = "front_end.ReducedLegacyGameplayEntities";
inline constexpr const char* kMatchPlayerTemplate = "front_end.MatchPlayer";
inline constexpr const char* kMatchBallTemplate = "front_end.MatchBall";
// The effect a tap-to-move plays where the player is sent, and the marker that shows a new player where to tap.
inline constexpr const char* kTapToMoveFeedbackTemplate = "front_end.TapToMoveFeedback";
inline constexpr const char* kTapToMoveHintMarkerTemplate = "front_end.TapToMoveHintMarker";
// The names of the match's sounds in its AudioManager.
inline constexpr const char* kGoalSound = "Goal";
inline constexpr const char* kKickSound = "Kick";
// The player template's parent of its camera guides.
inline constexpr const char* kCameraGuidesObject = "cameraGuides";

// Feeds a character's presentation from the simulation's player on the same object: each frame the state machine
// and the visual parameters take holding (the player has the ball), dashing, moving or idle, and the destination
// is the player's target point; the look-at turns towards the match's ball once there is one.
class CharacterVisualFeed final : public engine::Component {
 public:
  CharacterVisualParameters parameters;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Fixed after Awake.
  simulation::Player* player_ = nullptr;
  CharacterStateMachine* machine_ = nullptr;
  LookAtComponent* look_ = nullptr;
};

// The scene bindings of the match's presentation (above). It binds to each new match of its host as the match
// starts, and compares the match's score with the one it last showed each frame, so a goal scored here and one
// reported by the peer reach it alike.
class MatchPresentationBindings final : public engine::Component {
 public:
  // The crowd's cheer at a goal: the tracks drawn from and the share of the crowd reached.
  static constexpr float kGoalCheerShare = 0.8f;
  // The ball-speed board: shown this long after a shot, in seconds, as km/h.
  static constexpr float kBallSpeedDelaySeconds = 0.3f;
  static constexpr float kBallSpeedShownSeconds = 3.0f;
  // m/s to km/h, for the ball-speed board.
  static constexpr float kKilometresPerHour = 3.6f;

  simulation::KestrumAdapter* host = nullptr;
  // The walls behind goal 0 and goal 1; each may be null.
  WallTremble* wall0 = nullptr;
  WallTremble* wall1 = nullptr;
  // The goal's burst of sparks, sent to the ball at every goal; may be null.
  effects::VFXUnparent* goalBurst = nullptr;

 protected:
  void Update() override;
  void OnDestroy() override { shot_.Reset(); }

 private:
  void Bind(simulation::KestrumManager& manager);
  void ShowScore(const simulation::KestrumManager& manager);
  void OnGoal(const simulation::KestrumManager& manager, bool goal0Conceded);

  // Frame-loop state.
  simulation::KestrumManager* bound_ = nullptr;
  int32_t score0_ = 0;
  int32_t score1_ = 0;
  core::Subscription shot_;
};

// The materials the match's templates share, as a template's materials are: the players' kick rings and the
// see-through materials of the goals' nets, which the players' circles write.
struct MatchMaterials {
  static MatchMaterials Create();
  engine::MaterialPtr ring;
  std::vector<engine::MaterialPtr> seeThrough;
};

// The match's entities (the simulation's pitch and host) with the presentation above, the host on the templates
// kMatchPlayerTemplate and kMatchBallTemplate.
void BuildPresentedGameplayEntities(engine::GameObject& root, const MatchMaterials& materials);
void BuildPresentedReducedGameplayEntities(engine::GameObject& root, const MatchMaterials& materials);
// The simulation's player and ball with their presentation.
void BuildMatchPlayer(engine::GameObject& root, const MatchMaterials& materials);
void BuildMatchBall(engine::GameObject& root);
// The tap-to-move feedback (arrows, then the lingering tap) and the hint marker.
void BuildTapToMoveFeedback(engine::GameObject& root);
void BuildTapToMoveHintMarker(engine::GameObject& root);

// Registers the builders above (a later registration replaces them).
void RegisterMatchPresentation(engine::World& world);

}  // namespace front_end
