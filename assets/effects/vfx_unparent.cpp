/*
 * Each way of playing first moves the object in world space and then calls Play, so the system is
 * already in place when it starts.
 */
#include "assets/effects/vfx_unparent.h"

#include "assets/effects/scene_motions.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/ui/animation_player.h"

namespace effects {

void VFXUnparent::Start() {
  GetTransform().SetParent(nullptr, true);
  PS = GetComponent<ui::ParticleSystem>();
}

void VFXUnparent::Play() {
  // PS is found in Start; before that, or without a particle system, the object still moves but
  // nothing plays.
  if (PS) PS->Play();
}

void VFXUnparent::CopyLocRotPlay(const engine::Transform& transform) {
  GetTransform().SetPosition(transform.Position());
  GetTransform().SetRotation(transform.Rotation());
  Play();
}

void VFXUnparent::CopyLocforwardPlay(engine::Vector3 position, engine::Vector3 forward) {
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(engine::Quaternion::LookRotation(forward));
  Play();
}

namespace {

// The target is resolved only after the wait, since a raw pointer could dangle by then.
engine::Routine PlayAfterDelay(VFXUnparent& effect, TransformRef transform) {
  co_await engine::WaitSeconds{VFXUnparent::kPlayDelaySeconds};
  if (engine::Transform* at = transform.Get()) effect.CopyLocRotPlay(*at);
}

}  // namespace

void VFXUnparent::CopyLocRotPlayInDelay(engine::Transform& transform) {
  StartRoutine(PlayAfterDelay(*this, &transform));
}

}  // namespace effects
