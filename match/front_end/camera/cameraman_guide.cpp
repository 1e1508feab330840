/*
 * Keeps the enabled guides of each world in two lists and filters them by state for the camera.
 * OnEnable and OnDisable change the lists, while Iterate reads them and hands out plain pointers.
 * Those pointers do not keep a guide alive, so a caller should collect them anew for each pass, as
 * Cameraman does.
 */
#include "match/front_end/camera/cameraman_guide.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

struct GuideSets {
  std::vector<CameramanAnchor*> anchors;
  std::vector<CameramanTarget*> targets;
};

GuideSets& SetsOf(engine::World& world) { return world.PerWorld<GuideSets>(); }

template <typename T>
void Join(std::vector<T*>& set, T* guide) {
  // A guide listed twice would count double in the weighted average.
  if (std::find(set.begin(), set.end(), guide) == set.end()) set.push_back(guide);
}

template <typename T>
void Leave(std::vector<T*>& set, T* guide) {
  // Removal keeps the order of the remaining guides, and does nothing for a guide that is not in
  // the set.
  set.erase(std::remove(set.begin(), set.end(), guide), set.end());
}

template <typename T>
void IterateValid(const std::vector<T*>& set, const std::string* state, std::vector<const Cameraman::Guide*>& out) {
  for (const T* guide : set) {
    // Results are appended to what `out` already holds, so the caller clears it first.
    if (guide->IsValid(state)) out.push_back(guide);
  }
}

}  // namespace

engine::Vector3 CameramanGuideBase::GetPosition() const { return GetTransform().Position(); }

bool CameramanGuideBase::IsValid(const std::string* state) const {
  // The null test has to come before the search, which dereferences `state`.
  if (state == nullptr || states.empty()) return true;
  return std::find(states.begin(), states.end(), *state) != states.end();
}

const std::vector<CameramanAnchor*>& CameramanAnchor::All(engine::World& world) { return SetsOf(world).anchors; }

void CameramanAnchor::Iterate(engine::World& world, const std::string* state,
                              std::vector<const Cameraman::Guide*>& out) {
  IterateValid(SetsOf(world).anchors, state, out);
}

void CameramanAnchor::OnEnable() { Join(SetsOf(GetWorld()).anchors, this); }
void CameramanAnchor::OnDisable() { Leave(SetsOf(GetWorld()).anchors, this); }

const std::vector<CameramanTarget*>& CameramanTarget::All(engine::World& world) { return SetsOf(world).targets; }

void CameramanTarget::Iterate(engine::World& world, const std::string* state,
                              std::vector<const Cameraman::Guide*>& out) {
  IterateValid(SetsOf(world).targets, state, out);
}

void CameramanTarget::OnEnable() { Join(SetsOf(GetWorld()).targets, this); }
void CameramanTarget::OnDisable() { Leave(SetsOf(GetWorld()).targets, this); }

}  // namespace front_end
