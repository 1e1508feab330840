/*
 * Lays out the stands' seats, colours them and starts animations on a random share of the crowd. A
 * grid creates its seats as children, a sector passes its colour to the seats below it, and the
 * manager works on the spectators listed in peopleArray. Seat colours go through property blocks,
 * so seats can share a material.
 */
#include "match/front_end/art/audience_manager.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {

void AudienceManager::TriggerAnimation(const std::vector<AudienceAnimationType>& tracks, float percentAffected,
                                       bool loop, bool restartIdle) {
  // Without tracks there is no valid index to draw below.
  if (tracks.empty()) return;
  engine::Random& random = engine::Random::Of(GetWorld());
  for (AudiencePerson* person : peopleArray) {
    if (person == nullptr) continue;
    const float u = random.Value();
    // The share is a fraction from 0 to 1: at 0.25 about one spectator in four goes on.
    if (percentAffected < u) continue;
    // Must come before the trigger: it clears the running flag, without which a busy spectator
    // ignores a one-shot clip.
    if (restartIdle) person->StartIdleTrack();
    const AudienceAnimationType track =
        tracks[static_cast<size_t>(random.Range(0, static_cast<int32_t>(tracks.size())))];
    person->TriggerAnimation(static_cast<int32_t>(track), loop);
  }
}

void AudienceSeat::UpdateSeatParams(engine::Color color, engine::MaterialPropertyBlock& block) {
  auto* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  renderer->GetPropertyBlock(block);
  block.SetColor(Color, color);
  renderer->SetPropertyBlock(block);
}

void AudienceGrid::CreateGrid() {
  ClearGrid();
  engine::Random& random = engine::Random::Of(GetWorld());
  engine::Transform& grid = GetTransform();
  std::vector<engine::Transform*> seats;
  for (int32_t i = 0; i < _rowCount; ++i) {
    for (int32_t j = 0; j < _meshesPerRow; ++j) {
      const float f = random.Range(-_alignmentFactor, _alignmentFactor);
      // Rows step back and up; seats spread along z around the middle. With 10 seats, j - 5 runs
      // from -5 to 4, plus the random shift f, all times the mesh width.
      const engine::Vector3 offset{-_rowDepth * static_cast<float>(i), _rowHeight * static_cast<float>(i),
                                   _meshWidth * (static_cast<float>(j - _meshesPerRow / 2) + f)};
      engine::GameObject* seat =
          GetWorld().CreateGameObject("AudienceGridPosition" + std::to_string(i) + "," + std::to_string(j));
      seat->GetTransform().SetPositionAndRotation(grid.Position() + grid.Rotation() * offset, grid.Rotation());
      // The seat is already placed in world space, so parenting must keep that pose.
      seat->GetTransform().SetParent(&grid, true);
      seat->AddComponent<AudienceSeat>();
      seats.push_back(&seat->GetTransform());
    }
  }
  _gridElements = std::move(seats);
}

void AudienceGrid::ClearGrid() {
  engine::Transform& grid = GetTransform();
  // Runs backwards because destroying a child at once moves the later ones down. Every child of
  // the grid goes, not just seats.
  for (int i = grid.ChildCount() - 1; i >= 0; --i) GetWorld().DestroyImmediate(&grid.GetChild(i).GetGameObject());
  _gridElements.clear();
}

void AudienceSector::UpdateParams() {
  for (engine::Transform* up = GetTransform().Parent(); up != nullptr; up = up->Parent()) {
    // A sector below another leaves the colouring to the outer one, so its own colour is not
    // applied.
    if (up->GetGameObject().GetComponent<AudienceSector>() != nullptr) return;
  }
  engine::MaterialPropertyBlock block;
  for (AudienceSeat* seat : GetGameObject().GetComponentsInChildren<AudienceSeat>(true)) {
    seat->UpdateSeatParams(seatColor, block);
  }
}

}  // namespace front_end
