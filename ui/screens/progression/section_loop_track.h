#pragma once

// The section loop: a custom track type for the screens' animation
// sequences that loops a section of a screen animation. While the
// director's playhead is inside a SectionLoopAsset clip, every frame puts
// the director back to the clip's loopStart frame (60 frames a second), so
// the animation runs from that frame to the clip's start again and again
// until it is stopped. Frame-loop only.

#include <cstdint>
#include <memory>

#include "platform/engine/weak.h"
#include "platform/ui/clip_playable.h"
#include "platform/ui/sequence_director.h"

namespace progression {

// Why 60: the art's animation frames.
inline constexpr double kSectionLoopFramesPerSecond = 60.0;

class SectionLoopBehaviour final : public ui::ClipPlayable {
 public:
  SectionLoopBehaviour(ui::SequenceDirector& director, uint64_t loop_start)
      : _director(&director), _loopStartTime(loop_start) {}
  void ProcessFrame(const ui::ClipFrame& frame, const std::any& binding) override;
  // The frame the section starts at.
  uint64_t LoopStartTime() const { return _loopStartTime; }

 private:
  // Fixed after construction.
  const engine::Weak<ui::SequenceDirector> _director;
  const uint64_t _loopStartTime;
};

class SectionLoopAsset final : public ui::ClipAsset {
 public:
  explicit SectionLoopAsset(uint64_t loop_start) : loopStart(loop_start) {}
  std::shared_ptr<ui::ClipBehaviour> CreateBehaviour(ui::SequenceDirector& owner) override {
    return std::make_shared<SectionLoopBehaviour>(owner, loopStart);
  }

  const uint64_t loopStart;
};

// The track type; it binds nothing.
class SectionLoopTrack final : public ui::CustomTrack {
 public:
  void OnGraphBuild(const ui::SequenceTrack&, const std::any&) override {}
};

}  // namespace progression
