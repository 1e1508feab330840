#include "match/front_end/match_presentation.h"

#include <cmath>
#include <vector>

#include "assets/effects/vfx_particle_system_mesh_animator.h"
#include "assets/effects/vfx_unparent.h"
#include "match/front_end/art/audience_manager.h"
#include "match/front_end/art/score_visual.h"
#include "match/front_end/camera/adjust_camera.h"
#include "match/front_end/camera/cameraman.h"
#include "match/front_end/camera/cameraman_guide.h"
#include "match/front_end/camera/kestrum_camera_guide.h"
#include "match/front_end/input/finger_input.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/input/swipe_input_debugger.h"
#include "match/front_end/input/tap_to_move_feedback.h"
#include "match/front_end/presentation/audio_manager.h"
#include "match/front_end/presentation/ball_visual.h"
#include "match/front_end/presentation/character_state_machine.h"
#include "match/front_end/presentation/character_visual_controller.h"
#include "match/front_end/presentation/game_events.h"
#include "match/front_end/presentation/look_at_component.h"
#include "match/front_end/presentation/mesh_transparency_controller.h"
#include "match/front_end/presentation/spring_bones.h"
#include "match/front_end/presentation/transform_extensions.h"
#include "match/front_end/presentation/transparency_circle_sync.h"
#include "match/front_end/presentation/wall_tremble.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/simulation/ball.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_templates.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/kestrum_calibration.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/gradient.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/framework/image_effects/color_correct_effect.h"
#include "ui/framework/image_effects/color_grade_effect.h"
#include "ui/framework/image_effects/hit_distortion.h"

namespace front_end {

namespace {

using engine::GameObject;
using engine::Vector3;

// Where the match camera starts: behind goal 0, above the pitch.
constexpr Vector3 kCameraStart{0.0f, 7.0f, -30.0f};
// The framing: a third of the field of view follows the targets, the rest stays at the calibration's; most of
// each frame's pose carries over, so the camera glides between attack and defence.
constexpr float kFovInfluence = 0.35f;
constexpr float kTransitionSmoothness = 0.85f;
// Guide weights: the player's own target outweighs the ball while attacking, the ball leads in defence.
constexpr float kAttackTargetWeight = 2.0f;
constexpr float kDefenseTargetWeight = 0.5f;
constexpr float kBallTargetWeight = 1.0f;
// Speeds below this (per fixed step) are a player standing still.
constexpr float kMovingStep = 0.001f;
// The character's turn towards the ball, degrees per second of app time.
constexpr float kLookAtSpeed = 90.0f;
// The scenery that the see-through circle works on: a layer no other match collider uses.
constexpr int kSceneryLayer = 11;
// The swipe recognizer's screen-touch plane: a layer of its own that touches nothing, so only the recognizer's
// rays meet it; as wide as the view at its distance in front of the camera.
constexpr int kScreenTouchLayer = 12;
constexpr Vector3 kScreenTouchPlaneSize{100.0f, 100.0f, 0.01f};
// A net spans its goal's mouth (6 wide, 2 high) between the goal line's volume and the back wall.
constexpr Vector3 kNetSize{6.0f, 2.0f, 0.4f};
// A net stands this far behind its goal's volume.
constexpr float kNetBehindGoal = 0.4f;
// The nets' bones: a grid over the goal mouth every half metre, each as wide as the spacing, this far in front of
// the net towards the pitch.
constexpr float kNetBoneSpacing = 0.5f;
constexpr int kNetBoneColumns = 13;
constexpr int kNetBoneRows = 5;
constexpr float kNetBoneRadius = 0.25f;
constexpr float kNetBonesDepth = 0.6f;
// The goal's burst: sparks for a second, each through its meshes as it ages.
constexpr float kGoalBurstSeconds = 1.0f;
constexpr float kGoalBurstSparksPerSecond = 60.0f;
constexpr int kGoalBurstMeshes = 4;
// How far a wall shakes at a goal, in degrees per axis.
constexpr Vector3 kWallShake{2.0f, 0.0f, 1.0f};
// The tap feedback: the arrows at once, the lingering tap this much later, both gone once the tap has settled.
constexpr float kTapArrowsSeconds = 0.4f;
constexpr float kTapLingeringDelaySeconds = 0.25f;
constexpr float kTapLingeringSeconds = 0.75f;
// The match's sounds: clip lengths in seconds.
constexpr float kGoalSoundSeconds = 2.5f;
constexpr float kKickSoundSeconds = 0.3f;

// The crowd's cheer at a goal: clapping, seated and standing.
const std::vector<AudienceAnimationType>& CheerTracks() {
  static const std::vector<AudienceAnimationType> tracks{AudienceAnimationType::ClappingSit,
                                                         AudienceAnimationType::ClappingStand};
  return tracks;
}

GameObject* Child(GameObject& parent, const char* name, Vector3 localPosition = {}) {
  GameObject* child = parent.GetWorld().CreateGameObject(name, &parent);
  child->GetTransform().SetLocalPosition(localPosition);
  return child;
}

// One guide object of a player: an anchor or a target placed each frame by the tuning store's camera values.
void AddGuide(GameObject& guides, const std::string& name, bool anchor, bool attack, bool invertZ,
              const std::string& state, float weight) {
  GameObject* object = Child(guides, name.c_str());
  if (anchor) {
    auto* guide = object->AddComponent<CameramanAnchor>();
    guide->weight = weight;
    guide->states = {state};
  } else {
    auto* guide = object->AddComponent<CameramanTarget>();
    guide->weight = weight;
    guide->states = {state};
    guide->mustBeVisible = true;
  }
  auto* placement = object->AddComponent<KestrumCameraGuide>();
  placement->isAttack = attack;
  placement->invertZ = invertZ;
}

// Both players' sets, as the template is shared: player 0 attacks +z, so its anchors stand behind it (invertZ)
// and its targets lie ahead; player 1's are mirrored. The match switches off the other player's guides.
void BuildCameraGuides(GameObject& root) {
  GameObject* guides = Child(root, kCameraGuidesObject);
  for (int id = 0; id < 2; ++id) {
    const std::string attack = "Player" + std::to_string(id);
    const std::string defense = attack + "Defense";
    const bool behindIsNegative = id == 0;
    AddGuide(*guides, attack + "AttackAnchor", true, true, behindIsNegative, attack, 1.0f);
    AddGuide(*guides, attack + "AttackTarget", false, true, !behindIsNegative, attack, kAttackTargetWeight);
    AddGuide(*guides, attack + "DefenseAnchor", true, false, behindIsNegative, defense, 1.0f);
    AddGuide(*guides, attack + "DefenseTarget", false, false, !behindIsNegative, defense, kDefenseTargetWeight);
  }
  simulation::Player* player = root.GetComponent<simulation::Player>();
  simulation::Player::TemplateReferences refs = player->GetTemplateReferences();
  refs.cameraGuides = guides;
  player->SetTemplateReferences(refs);
}

engine::Gradient TrailRamp() {
  engine::Gradient ramp;
  ramp.SetKeys({{engine::Color::White(), 0.0f},
                {engine::Color{1.0f, 0.85f, 0.2f, 1.0f}, 0.5f},
                {engine::Color{1.0f, 0.2f, 0.1f, 1.0f}, 1.0f}},
               {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return ramp;
}

AudioFile* AddSound(GameObject& manager, const char* name, float seconds) {
  auto* file = Child(manager, name)->AddComponent<AudioFile>();
  file->name = name;
  file->clip = std::make_shared<const audio::AudioClip>(audio::AudioClip{name, seconds});
  file->singlePlay = true;
  return file;
}

// Scenery between the camera and a player: a goal's net that turns see-through at match start. Its volume is
// what the players' circles sweep for; a trigger, so the ball and the players pass through it as through a net. Its
// bones hang in the goal mouth, where a ball that scored stops, and move only while a goal is played out.
SpringBones* BuildNet(GameObject& root, const char* name, Vector3 position, float towardsPitch,
                      const engine::MaterialPtr& transparent) {
  GameObject* net = Child(root, name, position);
  net->SetLayer(kSceneryLayer);
  auto* volume = net->AddComponent<physics::BoxCollider>();
  volume->SetSize(kNetSize);
  volume->SetIsTrigger(true);
  auto* renderer = net->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(engine::Material::Create(std::string(name) + "Opaque"));
  net->AddComponent<MeshTransparencyController>()->_materialTransparent = transparent;
  GameObject* bones = Child(*net, "Bones", {0.0f, 0.0f, towardsPitch * kNetBonesDepth});
  for (int row = 0; row < kNetBoneRows; ++row) {
    for (int column = 0; column < kNetBoneColumns; ++column) {
      const Vector3 at{-0.5f * kNetSize.x + kNetBoneSpacing * static_cast<float>(column),
                       -0.5f * kNetSize.y + kNetBoneSpacing * static_cast<float>(row), 0.0f};
      Child(*bones, ("Bone" + std::to_string(row) + "_" + std::to_string(column)).c_str(), at);
    }
  }
  auto* animation = net->AddComponent<SpringBones>();
  animation->root = &bones->GetTransform();
  animation->radius = kNetBoneRadius;
  animation->SetEnabled(false);
  return animation;
}

// Sparks that leave their parent at start and play where a goal sends them: a second's worth, each spark flipping
// through the burst's meshes as it ages.
effects::VFXUnparent* BuildGoalBurst(GameObject& root) {
  GameObject* burst = Child(root, "GoalBurst");
  auto* sparks = burst->AddComponent<ui::ParticleSystem>();
  sparks->SetLoop(false);
  sparks->SetDuration(kGoalBurstSeconds);
  sparks->SetStartLifetime(kGoalBurstSeconds);
  sparks->SetEmissionRate(kGoalBurstSparksPerSecond);
  burst->AddComponent<ui::ParticleSystemRenderer>()->SetSharedMaterial(engine::Material::Create("GoalBurst"));
  auto* flipbook = burst->AddComponent<effects::VFXParticleSystemMeshAnimator>();
  flipbook->_FrameCurve.mode = engine::MinMaxCurveMode::kCurve;
  flipbook->_FrameCurve.curve_max = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  for (int i = 0; i < kGoalBurstMeshes; ++i) {
    flipbook->_MeshFrames.push_back(engine::Mesh::Create());
    flipbook->_MeshFrames.back()->name = "GoalBurst" + std::to_string(i);
  }
  return burst->AddComponent<effects::VFXUnparent>();
}

// The touch tracker and the swipe recognizer of the match: swipes and taps on the pitch become the kick, dive and
// move reports that the host acts on (the host makes itself their listener).
void BuildMatchInput(GameObject& root, engine::Camera& camera, simulation::KestrumAdapter::Scene& scene) {
  GameObject* input = Child(root, "MatchInput");
  auto* tracker = input->AddComponent<FingerInput>();
  GameObject* plane = Child(root, "ScreenTouchPlane");
  plane->SetLayer(kScreenTouchLayer);
  auto* planeCollider = plane->AddComponent<physics::BoxCollider>();
  planeCollider->SetSize(kScreenTouchPlaneSize);
  planeCollider->SetIsTrigger(true);
  physics::Layers& layers = physics::Physics::Of(root.GetWorld()).GetLayers();
  for (int layer = 0; layer < physics::Layers::kCount; ++layer) layers.IgnoreLayerCollision(kScreenTouchLayer, layer);
  auto* recognizer = input->AddComponent<SoccerInputModule>();
  recognizer->SetFingerInput(tracker);
  recognizer->camera = &camera;
  recognizer->screenTouchCollider = planeCollider;
  recognizer->groundTouchLayer = physics::LayerMask::Of(simulation::headless::kGroundLayer);
  recognizer->screenTouchLayer = physics::LayerMask::Of(kScreenTouchLayer);
  recognizer->gestureLineRenderer = input->AddComponent<engine::LineRenderer>();
  scene.recognizer = recognizer;
  scene.fingerInput = tracker;
}

// A flat effect on the ground with its one clip.
ui::ClipPlayer* BuildGroundEffect(GameObject& parent, const char* name, float seconds) {
  GameObject* effect = Child(parent, name);
  effect->AddComponent<engine::SpriteRenderer>();
  auto* player = effect->AddComponent<ui::ClipPlayer>();
  ui::AnimationClip clip;
  clip.name = name;
  clip.length = seconds;
  player->AddClip(std::move(clip));
  return player;
}

CharacterStatesEnum StateOf(const simulation::Player& player) {
  if (player.hasBall()) return CharacterStatesEnum::HOLDING_DISC_STATE;
  if (player.IsDashing()) return CharacterStatesEnum::DASHING_STATE;
  const Vector3 v = player.Velocity();
  if (std::abs(v.x) + std::abs(v.z) > kMovingStep) return CharacterStatesEnum::MOVING_STATE;
  return CharacterStatesEnum::IDLE_STATE;
}

}  // namespace

// ---- CharacterVisualFeed.

void CharacterVisualFeed::Awake() {
  player_ = GetComponent<simulation::Player>();
  machine_ = GetComponent<CharacterStateMachine>();
  look_ = GetGameObject().GetComponentInChildren<LookAtComponent>();
  // The controller's fixed roles: the one-frame action code, then the sideways and forward blends.
  using Type = ScopeAnimatorParameter::ParameterType;
  parameters.AnimatorParameters = {{"Action", Type::Int}, {"BlendRight", Type::Float}, {"BlendForward", Type::Float}};
}

void CharacterVisualFeed::Update() {
  if (!player_) return;
  const CharacterStatesEnum state = StateOf(*player_);
  parameters._CurrentState = state;
  parameters._Destination = player_->placement;
  if (machine_) machine_->ChangeState(state);
  if (look_ && !look_->_ball && player_->Manager() && player_->Manager()->ball) {
    look_->_ball = &player_->Manager()->ball->GetTransform();
  }
}

// ---- MatchPresentationBindings.

void MatchPresentationBindings::Update() {
  simulation::KestrumManager* manager = host ? host->Manager() : nullptr;
  if (manager != bound_) {
    shot_.Reset();
    bound_ = manager;
    if (manager) Bind(*manager);
    return;
  }
  if (!manager) return;
  if (manager->score0 != score0_ || manager->score1 != score1_) {
    const bool goal0Conceded = manager->score1 > score1_;
    score0_ = manager->score0;
    score1_ = manager->score1;
    OnGoal(*manager, goal0Conceded);
  }
}

void MatchPresentationBindings::Bind(simulation::KestrumManager& manager) {
  score0_ = manager.score0;
  score1_ = manager.score1;
  ShowScore(manager);
  if (simulation::GameplayEventsExposer* events = manager.GetGameplayEventsExposer()) {
    shot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) {
      GameEvents::current(GetWorld()).PlaySound(kKickSound);
      const float speed = shot.ShootVelocity.Magnitude();
      if (bound_ && bound_->ball) {
        if (auto* visual = bound_->ball->GetComponent<BallVisual>()) visual->SetTrailColor(speed);
      }
      if (auto* board = GetWorld().FindObjectOfType<ScoreVisual>()) {
        board->SetBallSpeed(speed * kKilometresPerHour, kBallSpeedDelaySeconds, kBallSpeedShownSeconds);
      }
    });
  }
}

void MatchPresentationBindings::ShowScore(const simulation::KestrumManager& manager) {
  auto* board = GetWorld().FindObjectOfType<ScoreVisual>();
  if (!board) return;
  // Home is the local player's side.
  const bool localIsA = manager.LocalTeam() == gameplay_data::Team::A;
  board->SetHomeScore(localIsA ? manager.score0 : manager.score1);
  board->SetOpponentScore(localIsA ? manager.score1 : manager.score0);
}

void MatchPresentationBindings::OnGoal(const simulation::KestrumManager& manager, bool goal0Conceded) {
  ShowScore(manager);
  GameEvents::current(GetWorld()).PlaySound(kGoalSound);
  if (auto* crowd = GetWorld().FindObjectOfType<AudienceManager>()) {
    crowd->TriggerAnimation(CheerTracks(), kGoalCheerShare, false, false);
  }
  if (WallTremble* wall = goal0Conceded ? wall0 : wall1) wall->Tremble();
  if (goalBurst && manager.ball) goalBurst->CopyLocRotPlay(manager.ball->GetTransform());
}

// ---- Builders.

MatchMaterials MatchMaterials::Create() {
  MatchMaterials materials;
  materials.ring = engine::Material::Create("Ring");
  materials.seeThrough = {engine::Material::Create("GoalNet0Transparent"),
                          engine::Material::Create("GoalNet1Transparent")};
  return materials;
}

void BuildMatchPlayer(GameObject& root, const MatchMaterials& materials) {
  simulation::headless::BuildPlayerTemplate(root, materials.ring);
  BuildCameraGuides(root);
  root.AddComponent<CharacterStateMachine>();
  auto* feed = root.AddComponent<CharacterVisualFeed>();
  GameObject* display = &root.GetTransform().Find("Display")->GetGameObject();
  GameObject* model = Child(*display, "CharacterModel");
  auto* controller = model->AddComponent<CharacterVisualController>();
  controller->_VisualParameters = &feed->parameters;
  controller->_Animator = model->AddComponent<ui::Animator>();
  // On the model itself, so that what turns to the ball is the character a player sees.
  model->AddComponent<LookAtComponent>()->m_Speed = kLookAtSpeed;
  auto* circle = root.AddComponent<TransparencyCircleSync>();
  circle->collisionLayerMask = physics::LayerMask::Of(kSceneryLayer);
  circle->transparentMaterials = materials.seeThrough;
}

void BuildMatchBall(GameObject& root) {
  simulation::headless::BuildBallTemplate(root);
  auto* visual = root.AddComponent<BallVisual>();
  GameObject* ballObject = &root.GetTransform().Find("VisualBall")->GetGameObject();
  visual->_ballVisualObject = ballObject;
  visual->_trailObject = ballObject;
  visual->velocityColorRamp = TrailRamp();
  GameObject* shadow = Child(root, "BlobShadow", {0.0f, 0.02f, 0.0f});
  shadow->AddComponent<engine::SpriteRenderer>();
  visual->blobShadow = &shadow->GetTransform();
  // On the displayed ball, which the height raises.
  simulation::Ball* ball = root.GetComponent<simulation::Ball>();
  simulation::Ball::TemplateReferences refs = ball->GetTemplateReferences();
  refs.dynamicBoneCollider = refs.ballView->AddComponent<BoneCollider>();
  refs.dynamicBoneCollider->radius = simulation::Ball::Radius();
  ball->SetTemplateReferences(refs);
}

void BuildTapToMoveFeedback(GameObject& root) {
  auto* feedback = root.AddComponent<GameplayTapToMoveFeedback>();
  feedback->_arrowsEffect = BuildGroundEffect(root, "Arrows", kTapArrowsSeconds);
  feedback->_lingeringTapEffect = BuildGroundEffect(root, "LingeringTap", kTapLingeringSeconds);
  feedback->_delayBeforeLingeringEffect = kTapLingeringDelaySeconds;
  feedback->_delayBeforeRemovingLingeringEffect = kTapLingeringSeconds;
}

void BuildTapToMoveHintMarker(GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); }

namespace {

// The presentation around the entities of a pitch of `pitch`'s length, which the builder has put under `root`.
void PresentGameplayEntities(GameObject& root, const MatchMaterials& materials,
                             const simulation::headless::PitchLength& pitch) {
  auto* host = TransformExtensions::DeepFind<simulation::KestrumAdapter>(root.GetTransform());
  simulation::KestrumAdapter::Scene scene = host->GetScene();
  scene.gameplay.playerTemplate = kMatchPlayerTemplate;
  scene.gameplay.ballTemplate = kMatchBallTemplate;
  // The camera aims at the ball through an anchor that the host tweens after it, kept in frame in every state.
  GameObject* ballRef = Child(root, "CameraBallRef");
  auto* ballTarget = ballRef->AddComponent<CameramanTarget>();
  ballTarget->weight = kBallTargetWeight;
  ballTarget->mustBeVisible = true;
  scene.CameraBallRef = ballRef;
  scene.dynamicGameplay.GoalNetBones0 =
      BuildNet(root, "GoalNet0", {0.0f, 1.0f, -(pitch.goalZ + kNetBehindGoal)}, 1.0f, materials.seeThrough.at(0));
  scene.dynamicGameplay.GoalNetBones1 =
      BuildNet(root, "GoalNet1", {0.0f, 1.0f, pitch.goalZ + kNetBehindGoal}, -1.0f, materials.seeThrough.at(1));
  // Player 1's clock icon, which a single-player match mirrors; it takes no taps.
  auto* clockIcon = ui::CreateUiObject(root.GetWorld(), "Player1ClockIcon", &root)->AddComponent<ui::Image>();
  clockIcon->SetRaycastTarget(false);
  scene.hud.player1ClockIcon = clockIcon;
  auto* tapFeedback = Child(root, "TapToMoveFeedback")->AddComponent<TapToMoveFeedbackDeployer>();
  tapFeedback->_tapToMovePrefab = kTapToMoveFeedbackTemplate;
  scene.gameplay.tapToMoveFeedback = tapFeedback;
  scene.gameplay.tapToMoveMarkerTemplate = kTapToMoveHintMarkerTemplate;

  GameObject* cameraObject = Child(root, "MatchCamera", kCameraStart);
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(simulation::KestrumCalibration::CameraFOV);
  // The arena's look (neutral until the art tunes it), and the hit distortion, off until it is triggered.
  cameraObject->AddComponent<framework::image_effects::ColorCorrectEffect>();
  cameraObject->AddComponent<framework::image_effects::ColorGradeEffect>();
  auto* distortion = cameraObject->AddComponent<framework::image_effects::HitDistortion>();
  distortion->sizeAnim = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  distortion->intensityAnim = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  distortion->SetEnabled(false);
  auto* cameraman = cameraObject->AddComponent<Cameraman>();
  cameraman->camera = camera;
  cameraman->fovIncluence = kFovInfluence;
  cameraman->transitionSmoothness = kTransitionSmoothness;
  auto* adjust = cameraObject->AddComponent<AdjustCamera>();
  adjust->_cameraman = cameraman;
  adjust->SetCameraFovSource([] { return simulation::KestrumCalibration::CameraFOV; });

  BuildMatchInput(root, *camera, scene);
  host->SetScene(scene);
  // The in-match tutorial's scene objects beside the host: an ordinary match never shows them, the onboarding
  // match steps through them.
  BuildOnboardingSceneObjects(root, *host);

  // The last swipe's direction from the local player, which the match hands it at every start.
  GameObject* swipeDebug = Child(root, "SwipeInputDebugger");
  auto* debugger = swipeDebug->AddComponent<SwipeInputDebugger>();
  debugger->_lineRenderer = swipeDebug->AddComponent<engine::LineRenderer>();
  debugger->_groundTouchLayer = physics::LayerMask::Of(simulation::headless::kGroundLayer);

  GameObject* sounds = Child(root, "AudioManager");
  auto* audio = sounds->AddComponent<AudioManager>();
  audio->_audioFiles = {AddSound(*sounds, kGoalSound, kGoalSoundSeconds),
                        AddSound(*sounds, kKickSound, kKickSoundSeconds)};

  auto* bindings = Child(root, "MatchPresentation")->AddComponent<MatchPresentationBindings>();
  bindings->host = host;
  bindings->goalBurst = BuildGoalBurst(root);
  for (int side = 0; side < 2; ++side) {
    auto* wall = Child(root, side == 0 ? "BackWallView0" : "BackWallView1",
                       {0.0f, 1.0f, side == 0 ? -pitch.backWallZ : pitch.backWallZ})
                     ->AddComponent<WallTremble>();
    wall->trembleForce = kWallShake;
    (side == 0 ? bindings->wall0 : bindings->wall1) = wall;
  }
}

}  // namespace

void BuildPresentedGameplayEntities(GameObject& root, const MatchMaterials& materials) {
  simulation::BuildLegacyGameplayEntities(root);
  PresentGameplayEntities(root, materials, simulation::headless::kArena40Pitch);
}

void BuildPresentedReducedGameplayEntities(GameObject& root, const MatchMaterials& materials) {
  simulation::BuildReducedLegacyGameplayEntities(root);
  PresentGameplayEntities(root, materials, simulation::headless::kArena25Pitch);
}

void RegisterMatchPresentation(engine::World& world) {
  const MatchMaterials materials = MatchMaterials::Create();
  world.RegisterTemplate(kMatchPlayerTemplate, [materials](GameObject& root) { BuildMatchPlayer(root, materials); });
  world.RegisterTemplate(kMatchBallTemplate, &BuildMatchBall);
  world.RegisterTemplate(kTapToMoveFeedbackTemplate, &BuildTapToMoveFeedback);
  world.RegisterTemplate(kTapToMoveHintMarkerTemplate, &BuildTapToMoveHintMarker);
  world.RegisterTemplate(kPresentedGameplayEntitiesBuilder,
                         [materials](GameObject& root) { BuildPresentedGameplayEntities(root, materials); });
  world.RegisterTemplate(kPresentedReducedGameplayEntitiesBuilder,
                         [materials](GameObject& root) { BuildPresentedReducedGameplayEntities(root, materials); });
}

}  // namespace front_end
