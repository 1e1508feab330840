/*
 * Drives each spectator by writing clip vectors and a tint into its renderer's property block,
 * which the shader plays against its own clock. A track number is first wrapped into the sheet's
 * range, then turned into an idle and a custom vector that are written together. AudiencePerson
 * adds a flag that refuses a one-shot clip while another runs, cleared by a timed routine or by a
 * return to idle.
 */
#include "match/front_end/art/audience_animator.h"

#include "platform/engine/console.h"
#include "platform/engine/random.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/shader_clock.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

// A clip of zero length gives a rate of 0 instead of infinity.
float Reciprocal(double value) { return value != 0.0 ? static_cast<float>(1.0 / value) : 0.0f; }

// Holds the flag by reference across the wait, so the flag's owner must outlive the routine.
engine::Routine ClearAfter(float seconds, bool& flag) {
  co_await engine::WaitSeconds{seconds};
  flag = false;
}

}  // namespace

int32_t AudienceAnimator::GetTrackCount() const {
  return animationSheet != nullptr ? static_cast<int32_t>(animationSheet->animations.size()) : 0;
}

// Tracks out of range give 0 here; they are not wrapped as in SetIdleTrack.
float AudienceAnimator::GetTrackDuration(int32_t track) const {
  if (track < 0 || track >= GetTrackCount()) return 0.0f;
  return static_cast<float>(animationSheet->animations[static_cast<size_t>(track)].duration);
}

bool AudienceAnimator::Wrap(int32_t track) {
  const int32_t count = GetTrackCount();
  if (count == 0) {
    if (!warned_) GetWorld().GetConsole().LogError("AudienceAnimator " + Name() + ": the animation sheet has no clips");
    warned_ = true;
    return false;
  }
  // The second modulo brings negative tracks into range: with 8 clips, -1 becomes 7 and 9 becomes
  // 1.
  currentTrack = ((track % count) + count) % count;
  return true;
}

engine::Vector4 AudienceAnimator::ClipVector(const AnimationSheet::TextureAnimationClip& clip, float start) const {
  // For a clip at frame 180 with 30 of 240 frames and 1.6 seconds, this gives (start, 0.625, 180,
  // 0.125).
  return engine::Vector4{
      start, Reciprocal(clip.duration), static_cast<float>(clip.start),
      animationSheet->frameCount != 0.0 ? static_cast<float>(clip.resolution / animationSheet->frameCount) : 0.0f};
}

void AudienceAnimator::SetIdleTrack(int32_t track) {
  if (!Wrap(track)) return;
  idleAnim = animationSheet->animations[static_cast<size_t>(currentTrack)];
  // A random offset of up to one clip length keeps neighbours from moving in step.
  const float offset = engine::Random::Of(GetWorld()).Range(0.0f, static_cast<float>(idleAnim->duration));
  const float now = engine::ShaderTime(GetWorld()).y;
  Write(ClipVector(*idleAnim, now + offset), engine::Vector4{0.0f, 0.0f, 0.0f, 0.0f}, false);
}

void AudienceAnimator::TriggerAnimation(int32_t track, bool loop) {
  if (!Wrap(track)) return;
  const AnimationSheet::TextureAnimationClip& clip = animationSheet->animations[static_cast<size_t>(currentTrack)];
  if (!idleAnim) idleAnim = animationSheet->animations.front();
  const float s = engine::ShaderTime(GetWorld()).y + engine::Random::Of(GetWorld()).Range(0.0f, kMaxTriggerDelay);
  // The idle clip is timed to start as the custom one ends: with s = 10.5 and a clip of 1.2
  // seconds, idle starts at 11.7.
  Write(ClipVector(*idleAnim, s + static_cast<float>(clip.duration)), ClipVector(clip, s), loop);
}

void AudienceAnimator::Write(engine::Vector4 idle, engine::Vector4 custom, bool loop) {
  if (meshRenderer != nullptr) {
    // Read back first, so that the tint set by RandomizeColor survives the write.
    meshRenderer->GetPropertyBlock(_block);
    _block.SetVector(IdleAnimParams, idle);
    _block.SetVector(CustomAnimParams, custom);
    meshRenderer->SetPropertyBlock(_block);
  }
  if (loop != loopAnimating) {
    engine::ShaderGlobals::Of(GetWorld()).SetInt(LoopCustomAnimation, loop ? 1 : 0);
    loopAnimating = loop;
  }
}

void AudienceAnimator::RandomizeColor() {
  if (meshRenderer == nullptr) return;
  engine::Random& random = engine::Random::Of(GetWorld());
  const int32_t k = random.Range(0, 3);
  // k = 0, 1 or 2 gives no red or green, red, or green.
  const engine::Color tint{k % 2 == 1 ? 1.0f : 0.0f, k == 2 ? 1.0f : 0.0f, 0.5f, random.Value()};
  meshRenderer->GetPropertyBlock(_block);
  _block.SetColor(TintColor, tint);
  meshRenderer->SetPropertyBlock(_block);
}

void AudienceAnimator::OnEnable() {
  SetIdleTrack(currentTrack);
  // Names the base version, which leaves AudiencePerson's running flag alone.
  AudienceAnimator::TriggerAnimation(currentTrack, true);
  RandomizeColor();
}

void AudiencePerson::StartIdleTrack() {
  _runningCustomAnimation = false;
  const bool second = engine::Random::Of(GetWorld()).Range(0, 2) == 1;
  SetIdleTrack(static_cast<int32_t>(second ? AudienceAnimationType::Idle2 : AudienceAnimationType::Idle));
  RandomizeColor();
}

void AudiencePerson::TriggerAnimation(int32_t track, bool loop) {
  if (loop) {
    // A loop replaces even a running clip and starts no timer to clear the flag; StartIdleTrack
    // clears it.
    AudienceAnimator::TriggerAnimation(track, true);
    _runningCustomAnimation = true;
    return;
  }
  if (_runningCustomAnimation) return;
  AudienceAnimator::TriggerAnimation(track, false);
  _runningCustomAnimation = true;
  StartRoutine(ClearAfter(GetTrackDuration(track), _runningCustomAnimation));
}

}  // namespace front_end
