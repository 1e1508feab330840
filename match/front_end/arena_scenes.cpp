/*
 * Builds the built-in arena as one tree of objects under a tagged root and registers the builder
 * under the scene's name. Small helpers make children, digit boards and crowd sectors;
 * BuildArenaScene calls them in turn and wires the resulting pointers into the art components on
 * the root, the score board and the crowd. The builder fills in lists and settings, while the
 * components do their work later, for example when the stands are merged at start. Crowd sectors
 * append their spectators to one shared list, which goes to the crowd's manager last.
 */
#include "match/front_end/arena_scenes.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "match/front_end/art/arena_static_batching.h"
#include "match/front_end/art/audience_animator.h"
#include "match/front_end/art/audience_manager.h"
#include "match/front_end/art/color_corrector.h"
#include "match/front_end/art/fog_settings.h"
#include "match/front_end/art/runtime_batching.h"
#include "match/front_end/art/score_visual.h"
#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/reflection_probe.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"

namespace front_end {

namespace {

using engine::GameObject;
using engine::Vector3;

// The crowd's animation sheet: eight clips (the AudienceAnimationType tracks) of 30 frames each.
constexpr int kClipFrames = 30;
// Sizes kClipSeconds and must match the values of AudienceAnimationType, whose numbers index the
// clips.
constexpr int kClipCount = 8;
// Clip lengths in seconds, by track: idles, claps, leaning, watching, walks.
constexpr float kClipSeconds[kClipCount] = {2.0f, 2.4f, 1.2f, 1.4f, 2.0f, 2.2f, 1.6f, 1.6f};
// The score boards' places: two digits each, three for the ball speed in km/h.
constexpr int kScoreDigits = 2;
constexpr int kSpeedDigits = 3;
// The stands stand beside and behind the pitch (side walls at |x| = 7.5, back walls at |z| = 22.1).
constexpr float kStandDistance = 10.0f;
// Also places the props of both ends, the score board and the decoration, so these move together
// with the back stand.
constexpr float kStandBackDistance = 25.0f;
// The arena's main light: its turn in the light's own frame, in degrees, and the height fog.
constexpr float kLightLeftRightDegrees = 20.0f;
constexpr float kLightUpDownDegrees = -10.0f;
constexpr float kHeightFogFactor = 0.15f;
constexpr float kDecorationDegreesPerSecond = 30.0f;
// Advertising props along each end, behind the back walls.
constexpr int kPropsPerEnd = 4;

// A prop's box.
engine::MeshPtr PropMesh() {
  // The loops number the corners as 4x + 2y + z, with 0 for the low side and 1 for the high side:
  // corner 5 is (0.5, -0.5, 0.5). The triangle list relies on this order.
  engine::MeshPtr box = engine::Mesh::Create();
  box->name = "Prop";
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) box->vertices.push_back({x, y, z});
    }
  }
  // Two triangles per face, in the order low x, high x, low y, high y, low z, high z.
  box->triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  return box;
}

std::shared_ptr<const AnimationSheet> CrowdSheet() {
  auto sheet = std::make_shared<AnimationSheet>();
  sheet->vertexCount = 96;
  sheet->frameCount = kClipFrames * kClipCount;
  sheet->iterations = 1;
  // Clips lie end to end in the sheet: clip 3 starts at frame 90 and covers 30 frames in 1.4
  // seconds. The frame count of 240 above has to cover them all, since the animator divides by it.
  for (int i = 0; i < kClipCount; ++i) sheet->animations.emplace_back(i * kClipFrames, kClipSeconds[i], kClipFrames);
  return sheet;
}

// The position is relative to the parent, so a child keeps its place in the arena when the root is
// turned.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPosition = {}) {
  GameObject* child = parent.GetWorld().CreateGameObject(name, &parent);
  child->GetTransform().SetLocalPosition(localPosition);
  return child;
}

// Place 0 holds the ones and sits at the board's origin; higher places step 0.6 towards negative
// x. A speed of 105 puts 5 at 0, 0 at -0.6 and 1 at -1.2. The order of _numbers must stay least
// significant first, as ScoreVisual's digits are.
NumberDisplay* Board(GameObject& parent, const std::string& name, int digits, Vector3 position) {
  GameObject* board = Child(parent, name, position);
  auto* display = board->AddComponent<NumberDisplay>();
  for (int i = 0; i < digits; ++i) {
    auto* digit = Child(*board, name + "Digit" + std::to_string(i), {-0.6f * static_cast<float>(i), 0.0f, 0.0f})
                      ->AddComponent<engine::MeshRenderer>();
    // Each digit's own material takes its number.
    digit->SetSharedMaterial(engine::Material::Create("ScoreDigit"));
    display->_numbers.push_back(digit);
  }
  return display;
}

// A sector of the stands: its seats in rows, a spectator on each.
void BuildSector(GameObject& crowd, int index, Vector3 position, float yawDegrees,
                 const std::shared_ptr<const AnimationSheet>& sheet, const engine::MaterialPtr& material,
                 std::vector<AudiencePerson*>& people) {
  GameObject* sector = Child(crowd, "AudienceSector" + std::to_string(index), position);
  sector->GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  sector->AddComponent<AudienceSector>()->seatColor = index % 2 == 0 ? engine::Color::White() : engine::Color::Gray();
  auto* grid = Child(*sector, "AudienceGrid")->AddComponent<AudienceGrid>();
  // Both counts must be set before CreateGrid, which reads them once to lay out 2 rows of 10
  // seats.
  grid->_rowCount = kArenaRowsPerSector;
  grid->_meshesPerRow = kArenaSeatsPerRow;
  grid->CreateGrid();
  for (engine::Transform* seat : grid->Grid()) {
    // The seat's renderer takes the sector's colour; the spectator on it animates through its own.
    seat->GetGameObject().AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    GameObject* spectator = Child(seat->GetGameObject(), "AudiencePerson");
    auto* renderer = spectator->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* person = spectator->AddComponent<AudiencePerson>();
    person->meshRenderer = renderer;
    // The sheet is shared by the whole crowd and const; what differs between spectators goes into
    // their renderers' property blocks.
    person->animationSheet = sheet;
    people.push_back(person);
  }
}

}  // namespace

// Everything hangs below the root, and ArenaStaticBatching sits on the root itself, so its SetFlip
// turns the whole arena, crowd and boards included.
void BuildArenaScene(engine::World& world, engine::Scene& /*scene*/) {
  GameObject* root = world.CreateGameObject("Arena40");
  root->SetTag(assets::kGameplayArenaTag);

  GameObject* sun = Child(*root, "DirectionalLight", {0.0f, 30.0f, 0.0f});
  // The sun's own direction; the corrector's two extra turns are applied in this rotated frame, so
  // changing these angles also moves the adjusted direction.
  sun->GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  auto* sunLight = sun->AddComponent<engine::Light>();
  sunLight->SetType(engine::LightType::kDirectional);
  auto* corrector = root->AddComponent<ColorCorrector>();
  corrector->directionalLight = sunLight;
  corrector->rotationLeftRight = kLightLeftRightDegrees;
  corrector->rotationUpDown = kLightUpDownDegrees;
  corrector->heightFogFactor = kHeightFogFactor;

  auto* lights = root->AddComponent<CharacterLightToggle>();
  lights->characterMenuLight = Child(*root, "CharacterMenuLight")->AddComponent<engine::Light>();
  lights->characterGameplayLight = Child(*root, "CharacterGameplayLight")->AddComponent<engine::Light>();
  root->AddComponent<FogSettings>();
  root->AddComponent<PlanarShadowConfig>();
  GameObject* probe = Child(*root, "ReflectionProbe", {0.0f, 5.0f, 0.0f});
  probe->AddComponent<engine::ReflectionProbe>();
  // The box is twice kStandDistance wide and twice kStandBackDistance long, and the probe sits at
  // half its height. Moving the stands calls for new numbers here.
  probe->AddComponent<ReflectionProbeBoxProjection>()->boxSize = {20.0f, 10.0f, 50.0f};

  // The stands' static geometry, merged once when the arena starts.
  auto* batching = root->AddComponent<ArenaStaticBatching>();
  for (const char* name : {"StandLeft", "StandRight", "StandBack"}) {
    GameObject* stand = Child(*root, name);
    stand->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Stand"));
    // The list must be complete before the component starts: it bakes once, and a stand added
    // afterwards is not merged.
    batching->gameObjects.push_back(stand);
  }

  // The props of each end, merged into one batch per end when the arena starts.
  auto* props = root->AddComponent<RuntimeBatching>();
  const engine::MaterialPtr propMaterial = engine::Material::Create("Props");
  const engine::MeshPtr propMesh = PropMesh();
  for (int end = 0; end < 2; ++end) {
    const float z = end == 0 ? -kStandBackDistance : kStandBackDistance;
    GameObject* group = Child(*root, "Props" + std::to_string(end), {0.0f, 0.0f, z});
    for (int i = 0; i < kPropsPerEnd; ++i) {
      // The integer offset i - 2 gives x = -8, -4, 0 and 4. At height 0.5 the unit box rests on
      // the group's floor level.
      GameObject* prop =
          Child(*group, "Prop" + std::to_string(i), {4.0f * static_cast<float>(i - kPropsPerEnd / 2), 0.5f, 0.0f});
      prop->AddComponent<engine::MeshFilter>()->SetSharedMesh(propMesh);
      prop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(propMaterial);
    }
    props->groupParents.push_back(group);
  }

  // The boards are placed relative to this object: both scores at height 8, the ball speed 1.5
  // below them.
  auto* scores = Child(*root, "ScoreBoard", {0.0f, 8.0f, kStandBackDistance})->AddComponent<ScoreVisual>();
  scores->homeScore = Board(scores->GetGameObject(), "HomeScore", kScoreDigits, {-2.0f, 0.0f, 0.0f});
  scores->opponentScore = Board(scores->GetGameObject(), "OpponentScore", kScoreDigits, {2.0f, 0.0f, 0.0f});
  scores->ballSpeed = Board(scores->GetGameObject(), "BallSpeed", kSpeedDigits, {0.0f, -1.5f, 0.0f});

  auto* decoration = Child(*root, "Decoration", {0.0f, 12.0f, kStandBackDistance})->AddComponent<SimpleRotator>();
  decoration->_rotationSpeed = kDecorationDegreesPerSecond;

  GameObject* crowd = Child(*root, "Crowd");
  const std::shared_ptr<const AnimationSheet> sheet = CrowdSheet();
  const engine::MaterialPtr material = engine::Material::Create("CrowdAnimated");
  std::vector<AudiencePerson*> people;
  // Seat rows step back along the sector's local negative x. The yaw turns that direction away
  // from the pitch: 0 degrees keeps it at negative x on the left, 180 makes it positive x on the
  // right, and 90 makes it positive z behind. One call per sector, three in all, to agree with
  // kArenaSectors.
  BuildSector(*crowd, 0, {-kStandDistance, 1.0f, 0.0f}, 0.0f, sheet, material, people);
  BuildSector(*crowd, 1, {kStandDistance, 1.0f, 0.0f}, 180.0f, sheet, material, people);
  BuildSector(*crowd, 2, {0.0f, 1.0f, kStandBackDistance}, 90.0f, sheet, material, people);
  auto* manager = crowd->AddComponent<AudienceManager>();
  manager->rootNode = crowd;
  // Handed over after the last sector, so the manager gets all 60 spectators, in sector order; the
  // local list is not used again.
  manager->peopleArray = std::move(people);
}

void RegisterArenaScenes(engine::World& world) { world.RegisterScene(kBuiltinArenaScene, &BuildArenaScene); }

}  // namespace front_end
