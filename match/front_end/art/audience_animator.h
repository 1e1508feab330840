#pragma once

// The crowd's spectators: each one's clip, timing and tint live in its
// renderer's shader properties against the shader clock, so nothing runs per
// frame. AudienceAnimator writes the idle and custom clip vectors (start
// time, 1 ÷ duration, clip start, resolution ÷ frame count) through one
// reused property block per spectator; track numbers wrap modulo the clip
// count; the global "_LoopCustomAnimation" changes only when a spectator's
// loop flag differs from its last write. AudiencePerson starts on a random
// idle clip and guards a running one-shot clip until it ends. A sheet
// without clips animates nothing (logged once). Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/shader_values.h"

namespace engine {
class Renderer;
}

namespace front_end {

struct AnimationSheet {
  struct TextureAnimationClip {
    TextureAnimationClip() = default;
    TextureAnimationClip(float clipStart, float clipDuration, int32_t clipResolution)
        : start(clipStart), duration(clipDuration), resolution(clipResolution) {}
    double start = 0.0;
    double duration = 0.0;
    double resolution = 0.0;
  };

  int32_t vertexCount = 0;
  double frameCount = 0.0;
  engine::Vector3 minBound{0.0f, 0.0f, 0.0f};
  engine::Vector3 maxBound{0.0f, 0.0f, 0.0f};
  int32_t iterations = 0;
  std::vector<TextureAnimationClip> animations;
};

enum class AudienceAnimationType : int32_t {
  Idle = 0,
  Idle2 = 1,
  ClappingSit = 2,
  ClappingStand = 3,
  Leaning = 4,
  Watching = 5,
  Walking = 6,
  WalkingPhone = 7,
};

class AudienceAnimator : public engine::Component {
 public:
  static constexpr const char* IdleAnimParams = "_IdleAnimParams";
  static constexpr const char* CustomAnimParams = "_CustomAnimParams";
  static constexpr const char* LoopCustomAnimation = "_LoopCustomAnimation";
  static constexpr const char* TintColor = "_TintColor";
  static constexpr float kMaxTriggerDelay = 1.5f;

  void SetIdleTrack(int32_t track);
  void TriggerAnimation(int32_t track, bool loop);
  void RandomizeColor();
  int32_t GetTrackCount() const;
  float GetTrackDuration(int32_t track) const;

  engine::Renderer* MeshRenderer() const { return meshRenderer; }
  const std::string& OriginalRendererMaterialName() const { return originalRendererMaterialName; }
  void SetOriginalRendererMaterialName(std::string name) { originalRendererMaterialName = std::move(name); }

  engine::Renderer* meshRenderer = nullptr;
  std::shared_ptr<const AnimationSheet> animationSheet;
  int32_t currentTrack = 0;
  std::optional<AnimationSheet::TextureAnimationClip> idleAnim;
  bool loopAnimating = false;
  std::string originalRendererMaterialName;

 protected:
  void OnEnable() override;

 private:
  // Wraps `track` into currentTrack and answers its clip; false without clips.
  bool Wrap(int32_t track);
  engine::Vector4 ClipVector(const AnimationSheet::TextureAnimationClip& clip, float start) const;
  void Write(engine::Vector4 idle, engine::Vector4 custom, bool loop);

  engine::MaterialPropertyBlock _block;
  bool warned_ = false;
};

class AudiencePerson final : public AudienceAnimator {
 public:
  void StartIdleTrack();
  // Hides the animator's: a one-shot clip is not interrupted by another.
  void TriggerAnimation(int32_t track, bool loop);

  bool _runningCustomAnimation = false;

 protected:
  void Awake() override { StartIdleTrack(); }
};

}  // namespace front_end
