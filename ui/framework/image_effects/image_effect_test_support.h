#pragma once

// A camera of 1920 x 1080 pixels with every image-effect shader registered,
// and tellers of its recorded draws (scene draws left out): "S > t1 p0", the scene "S", the screen
// "screen", pooled textures "t1", "t2", ... in order of appearance, a draw
// into two targets "S > t1+t2 p7", a plain copy without " pN".

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/rendering.h"
#include "platform/engine/shader.h"
#include "platform/engine/world.h"

namespace framework::image_effects {

using Story = std::vector<std::string>;

class ImageEffectTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  ImageEffectTest() {
    world.GetScreen().SetSize(1920, 1080);
    for (const char* name : {"Hidden/BloomDual", "Hidden/BloomGaussian", "Hidden/OuterGlow", "Hidden/ColorCorrect",
                             "Hidden/ColorGrade", "Hidden/DOF", "Hidden/TiltShiftBlur", "Hidden/HitDistortion"}) {
      engine::ShaderLibrary::Of(world).Register(name, 9);
    }
    object = world.CreateGameObject("Cam");
    camera = object->AddComponent<engine::Camera>();
  }

  engine::RenderTexturePool& Pool() { return engine::RenderTexturePool::Of(world); }
  std::span<const engine::RecordedDraw> Draws() { return engine::Rendering::Of(world).Draws(); }
  // One frame; its draws after the scene draw.
  std::span<const engine::RecordedDraw> Frame() {
    world.RunFrame(kFrame);
    std::span<const engine::RecordedDraw> draws = Draws();
    while (!draws.empty() && draws.front().kind != engine::RecordedDrawKind::kBlit) {
      if (draws.front().kind == engine::RecordedDrawKind::kScene) scene_ = draws.front().destination.textureId;
      draws = draws.subspan(1);
    }
    return draws;
  }

  std::string Label(uint64_t id) {
    if (id == 0) return "screen";
    if (id == scene_) return "S";
    auto [it, added] = labels_.try_emplace(id, "t" + std::to_string(labels_.size() + 1));
    if (added) ids_[it->second] = id;
    return it->second;
  }
  Story Tell(std::span<const engine::RecordedDraw> draws) {
    labels_.clear();
    ids_.clear();
    Story out;
    for (const engine::RecordedDraw& d : draws) {
      if (d.kind == engine::RecordedDrawKind::kScene) {
        scene_ = d.destination.textureId;
        continue;
      }
      std::string line = Label(d.source.textureId) + " > " + Label(d.destination.textureId);
      for (const engine::RecordedTarget& more : d.moreDestinations) line += "+" + Label(more.textureId);
      if (d.material) line += " p" + std::to_string(d.pass);
      out.push_back(line);
    }
    return out;
  }
  Story FrameStory() { return Tell(Frame()); }
  // The texture labelled so by the last Tell.
  engine::RenderTexturePtr Texture(const std::string& label) {
    const auto it = ids_.find(label);
    return it == ids_.end() ? nullptr : Pool().Find(it->second);
  }
  // "480x270" of each label t1, t2, ... of the last Tell.
  Story Sizes() {
    Story out;
    for (size_t i = 1; i <= ids_.size(); ++i) {
      const engine::RenderTexturePtr t = Texture("t" + std::to_string(i));
      out.push_back(t ? std::to_string(t->Width()) + "x" + std::to_string(t->Height()) : "?");
    }
    return out;
  }
  // Every draw into a pooled texture found its contents discarded, none has
  // a depth buffer, and all are back in the pool.
  void ExpectTemporariesDiscardedAndReturned(std::span<const engine::RecordedDraw> draws) {
    for (const engine::RecordedDraw& d : draws) {
      if (d.destination.textureId != 0) {
        EXPECT_TRUE(d.discarded) << "into " << Label(d.destination.textureId);
      }
      if (const engine::RenderTexturePtr t = Pool().Find(d.destination.textureId)) {
        EXPECT_EQ(t->DepthBits(), 0);
      }
    }
    EXPECT_EQ(Pool().InUseCount(), 0);
  }
  // The name of the scene texture of the last frame.
  std::string SceneName() {
    const engine::RenderTexturePtr t = Pool().Find(scene_);
    return t ? t->Name() : "";
  }

  engine::World world;
  engine::GameObject* object = nullptr;
  engine::Camera* camera = nullptr;

 private:
  uint64_t scene_ = 0;
  std::map<uint64_t, std::string> labels_;
  std::map<std::string, uint64_t> ids_;
};

}  // namespace framework::image_effects
