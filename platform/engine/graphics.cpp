/*
 * Records a world's draw calls for one frame. Writing and reading both go through Roll, which
 * clears the list once the world's frame count differs from the recorded one.
 */
#include "platform/engine/graphics.h"

#include <utility>

#include "platform/engine/world.h"

namespace engine {

Graphics& Graphics::Of(World& world) {
  Graphics& graphics = world.PerWorld<Graphics>();
  graphics.world_ = &world;
  return graphics;
}

void Graphics::Roll() {
  const int64_t frame = world_->GetTime().FrameCount();
  if (frame == frame_) return;
  draws_.clear();
  frame_ = frame;
}

void Graphics::DrawProcedural(ProceduralDraw draw) {
  Roll();
  draws_.push_back(std::move(draw));
}

const std::vector<ProceduralDraw>& Graphics::Draws() {
  Roll();
  return draws_;
}

}  // namespace engine
