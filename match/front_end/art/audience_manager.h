#pragma once

// The crowd's scene parts. AudienceManager triggers a clip drawn from a
// list for a random share of its people (1 reaches everybody), optionally
// restarting their idle clip and tint first. AudienceGrid lays seats out in
// rows (authoring): rows rise by the row height and step back by the row
// depth, each centred on the grid with a small random jitter along the row.
// AudienceSector colours the seats below it through one property block;
// only the outermost sector colours. Frame-loop only.

#include <vector>

#include "match/front_end/art/audience_animator.h"
#include "platform/engine/color.h"
#include "platform/engine/material.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace front_end {

class AudienceManager final : public engine::Component {
 public:
  // An empty track list triggers nothing.
  void TriggerAnimation(const std::vector<AudienceAnimationType>& tracks, float percentAffected, bool loop,
                        bool restartIdle);

  engine::MaterialPtr occupiedMaterial;
  engine::MaterialPtr emptyMaterial;
  uint32_t layerMask = 0;
  engine::GameObject* rootNode = nullptr;
  std::vector<AudienceAnimationType> gameplayIdleTracks{AudienceAnimationType::Idle, AudienceAnimationType::Idle2};
  std::vector<AudienceAnimationType> menuIdleTracks{
      AudienceAnimationType::Idle,          AudienceAnimationType::Idle2,   AudienceAnimationType::ClappingSit,
      AudienceAnimationType::ClappingStand, AudienceAnimationType::Leaning, AudienceAnimationType::Watching};
  std::vector<AudiencePerson*> peopleArray;
};

class AudienceSeat final : public engine::Component {
 public:
  static constexpr const char* Color = "_Color";

  void UpdateSeatParams(engine::Color color, engine::MaterialPropertyBlock& block);
};

class AudienceGrid final : public engine::Component {
 public:
  void CreateGrid();
  void ClearGrid();
  const std::vector<engine::Transform*>& Grid() const { return _gridElements; }
  engine::Vector3 RotationOffset() const { return _rotationOffset; }
  engine::Vector3 PositionOffset() const { return _positionOffset; }

  std::vector<engine::Transform*> _gridElements;
  engine::Vector3 _rotationOffset{0.0f, 0.0f, 0.0f};
  engine::Vector3 _positionOffset{0.0f, 0.0f, 0.0f};
  int32_t _rowCount = 1;
  float _rowHeight = 1.0f;
  float _rowDepth = 1.0f;
  int32_t _meshesPerRow = 20;
  float _meshWidth = 1.0f;
  float _alignmentFactor = 0.2f;
};

struct AudienceGroup {
  std::vector<engine::GameObject*> prefabs;
  std::vector<engine::MaterialPtr> materials;
  engine::Vector3 rotation{0.0f, 0.0f, 0.0f};
  float scale = 1.0f;
};

class AudienceSector final : public engine::Component {
 public:
  void UpdateParams();

  engine::Color seatColor = engine::Color::White();
  const AudienceGroup* prefabGroup = nullptr;
  float occupancy = 0.8f;

 protected:
  void Start() override { UpdateParams(); }
};

}  // namespace front_end
