/*
 * Turns camera renders, copies and command lists into a growing list of RecordedDraw entries
 * instead of drawing. The world's render hook calls RenderFrame, which sorts the cameras and hands
 * them to Render; that walks the stages, and RunStage passes matching command lists to
 * ExecuteCommandBuffer, which interprets them command by command. Draws of any origin end in
 * Record, which snapshots the shader values at that moment. Renders can nest, so effects_ and
 * temporaries_ are used as stacks: a user notes the size on entry, works above it and cuts back to
 * it. Of must be the way in, since it binds the world the other methods need.
 */
#include "platform/engine/rendering.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine/game_object.h"
#include "platform/engine/system_info.h"
#include "platform/engine/world.h"

namespace engine {

namespace {

// A value as the shader saw it, without keeping any render texture alive:
// the record must never keep a pooled texture out of circulation.
void SetSeen(ShaderValues& out, const std::string& name, const ShaderValues::Value& value) {
  // One branch matches by exact type. A new alternative in ShaderValues::Value needs a branch here
  // too: without one this still compiles and the value is silently left out of the copy.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, float>) out.SetFloat(name, v);
        if constexpr (std::is_same_v<V, int>) out.SetInt(name, v);
        if constexpr (std::is_same_v<V, Color>) out.SetColor(name, v);
        if constexpr (std::is_same_v<V, Vector4>) out.SetVector(name, v);
        if constexpr (std::is_same_v<V, std::vector<Vector4>>) out.SetVectorArray(name, v);
        if constexpr (std::is_same_v<V, Texture>) out.SetTexture(name, Texture{v.name, v.width, v.height});
        if constexpr (std::is_same_v<V, std::vector<float>>) out.SetFloatArray(name, v);
        if constexpr (std::is_same_v<V, Matrix4x4>) out.SetMatrix(name, v);
        if constexpr (std::is_same_v<V, ShaderValues::BufferPtr>) out.SetBuffer(name, v);
      },
      value);
}

// The record keeps names and sizes of textures, never the render textures.
void StripRenderTextures(ShaderValues& values) {
  // The name being set is already present, so the loop replaces a value and adds no entry while it
  // iterates.
  for (const auto& [name, value] : values.Values()) {
    if (const Texture* t = std::get_if<Texture>(&value); t && t->renderTexture) {
      values.SetTexture(name, Texture{t->name, t->width, t->height});
    }
  }
}

// Overlays `in` on `out`: a name in both takes the value from `in`, other values of `out` stay,
// and keywords are only added, not cleared.
void CopySeen(ShaderValues& out, const ShaderValues& in) {
  for (const auto& [name, value] : in.Values()) SetSeen(out, name, value);
  for (const std::string& keyword : in.Keywords()) out.EnableKeyword(keyword);
}

// Clamps to 1..65536 and truncates: 0.5 gives 1, 1919.7 gives 1919, 1e9 gives 65536. The negated
// comparison also sends NaN to 1, and the upper bound comes before the cast because converting a
// float outside int's range is undefined.
int PixelSize(float pixels) {
  if (!(pixels >= 1.0f)) return 1;
  return pixels > 65536.0f ? 65536 : static_cast<int>(pixels);
}

}  // namespace

// A null world_ marks the first use. The render hook is added by Bind, so a world has no render
// phase until something calls this for it.
Rendering& Rendering::Of(World& world) {
  Rendering& rendering = world.PerWorld<Rendering>();
  if (!rendering.world_) rendering.Bind(world);
  return rendering;
}

// The hook captures `this`, so the object must keep its address once bound.
void Rendering::Bind(World& world) {
  world_ = &world;
  render_hook_ = world.AddRenderHook([this] { RenderFrame(); });
}

// Appending keeps the cameras in the order they were enabled, which the stable sort in RenderFrame
// relies on for equal depths. Duplicates are not filtered: a camera added twice would render twice
// a frame.
void Rendering::AddCamera(Camera& camera) { cameras_.emplace_back(&camera); }

// Also sweeps out entries whose camera is already destroyed.
void Rendering::RemoveCamera(Camera& camera) {
  std::erase_if(cameras_, [&](const Weak<Camera>& c) { return c.Get() == &camera || !c.Get(); });
}

// Works on a copy because callbacks may enable or disable cameras, which changes cameras_ during
// the loop. A camera added during the phase therefore waits for the next frame.
void Rendering::RenderFrame() {
  frame_cameras_.assign(cameras_.begin(), cameras_.end());
  // Insertion sort: stable, and no buffer to allocate every frame.
  for (size_t i = 1; i < frame_cameras_.size(); ++i) {
    for (size_t j = i; j > 0; --j) {
      Camera* a = frame_cameras_[j - 1].Get();
      Camera* b = frame_cameras_[j].Get();
      // Stopping at equal depths is what makes the sort stable. With depths 1, -1, 1 the -1 moves
      // past the first 1, and the last 1 stops at once, so the two 1s keep their order.
      if (!a || !b || a->Depth() <= b->Depth()) break;
      std::swap(frame_cameras_[j - 1], frame_cameras_[j]);
    }
  }
  // Checked at the camera's own turn, since an earlier camera's render may have destroyed or
  // disabled it.
  for (const Weak<Camera>& c : frame_cameras_) {
    if (Camera* camera = c.Get(); camera && camera->IsActiveAndEnabled()) Render(*camera);
  }
}

// Goes by index and rereads the size at each step, so a callback may add a component to the object
// without breaking an iterator.
void Rendering::CallRenderCallbacks(GameObject& object, bool pre) {
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.IsActiveAndEnabled()) continue;
    if (ICameraRenderCallbacks* callbacks = object.As<ICameraRenderCallbacks>(c)) {
      if (pre) {
        callbacks->OnPreRender();
      } else {
        callbacks->OnPostRender();
      }
    }
  }
}

// Lists of one stage run in the order they stand in the camera's list, whatever other stages lie
// between them; null entries are skipped.
void Rendering::RunStage(Camera& camera, CameraEvent stage) {
  const auto& lists = camera.CommandBuffers();
  for (size_t i = 0; i < lists.size(); ++i) {
    if (lists[i].first == stage && lists[i].second) ExecuteCommandBuffer(*lists[i].second);
  }
}

void Rendering::Render(Camera& camera) {
  // Tested before any state changes, so a refused render has nothing to restore.
  if (depth_ >= kMaxNestedRenders) return;
  ++depth_;
  // Kept weakly, because the outer camera may be destroyed during this render; restoring it then
  // makes CurrentCamera() null. Together with previous_target this lets an outer render go on
  // where it was.
  const Weak<Camera> previous_camera = current_camera_;
  RenderTexturePtr previous_target = camera_target_;
  current_camera_ = &camera;
  // Callbacks can destroy the camera, so this is asked again after them and before the later
  // stages.
  const Weak<Camera> alive(&camera);
  GameObject& object = camera.GetGameObject();

  CallRenderCallbacks(object, true);
  if (alive.Get()) {
    // Held for the whole render: a callback that changes the camera's target from here on affects
    // the next render, not this one.
    const RenderTexturePtr target = camera.TargetTexture();
    // This render's effects start here. If an outer render has two effects pending, a nested one
    // begins at index 2 and cuts back to 2 when done, leaving the outer entries untouched.
    const size_t effects_base = effects_.size();
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
      if (!components[i]->IsActiveAndEnabled()) continue;
      if (IImageEffect* effect = object.As<IImageEffect>(*components[i])) effects_.push_back(effect);
    }
    const bool has_effects = effects_.size() > effects_base;
    RenderTextureDescriptor scene_descriptor{PixelSize(camera.PixelWidth()), PixelSize(camera.PixelHeight()), 24,
                                             FilterMode::kBilinear, RenderTextureFormat::kDefault};
    RenderTexturePool& pool = RenderTexturePool::Of(*world_);
    const RenderTexturePtr scene = has_effects ? pool.GetTemporary(scene_descriptor) : target;
    // Command lists that name the camera target get the scene texture from here until the effects
    // have run, then the real target.
    camera_target_ = scene;
    SetActive(scene);

    RunStage(camera, CameraEvent::kBeforeDepthTexture);
    if (HasFlag(camera.GetDepthTextureMode(), DepthTextureMode::kDepth) ||
        HasFlag(camera.GetDepthTextureMode(), DepthTextureMode::kDepthNormals)) {
      // One depth draw is recorded even when both modes are set, and it names no target.
      Record(RecordedDrawKind::kDepthTexture, {}, nullptr, {}, nullptr, -1);
    }
    RunStage(camera, CameraEvent::kAfterDepthTexture);
    RunStage(camera, CameraEvent::kBeforeForwardOpaque);
    if (scene) scene->MarkDrawn();
    Record(RecordedDrawKind::kScene, {}, nullptr, TargetOf(scene), nullptr, -1);
    for (CameraEvent stage : {CameraEvent::kAfterForwardOpaque, CameraEvent::kBeforeSkybox, CameraEvent::kAfterSkybox,
                              CameraEvent::kBeforeForwardAlpha, CameraEvent::kAfterForwardAlpha}) {
      if (alive.Get()) RunStage(camera, stage);
    }
    CallRenderCallbacks(object, false);
    if (alive.Get()) RunStage(camera, CameraEvent::kBeforeImageEffects);

    RenderTexturePtr source = scene;
    // Fixed before the loop, as an effect may start a nested render that pushes its own entries
    // above this point and removes them again. Indices stay valid if that makes the vector
    // reallocate.
    const size_t effects_end = effects_.size();
    // With two effects: the first reads the scene texture S and writes a temporary T, then S is
    // released; the second reads T and writes the target, then T is released. At the end `source`
    // is the target, which is not released, and at most two temporaries are out at once.
    for (size_t i = effects_base; i < effects_end; ++i) {
      const bool last = i + 1 == effects_end;
      RenderTexturePtr destination = last ? target : pool.GetTemporary(scene_descriptor);
      effects_[i]->OnRenderImage(source, destination);
      pool.ReleaseTemporary(source);
      source = std::move(destination);
    }
    effects_.resize(effects_base);

    camera_target_ = target;
    SetActive(target);
    if (alive.Get()) RunStage(camera, CameraEvent::kAfterImageEffects);
    if (alive.Get()) RunStage(camera, CameraEvent::kAfterEverything);
  }
  // The camera and its target are put back, but active_ stays on whatever was bound last.
  current_camera_ = previous_camera;
  camera_target_ = std::move(previous_target);
  --depth_;
}

// The list is reset lazily, by comparing frame numbers, rather than by a hook. NewDraw calls this
// first, so the first draw of a new frame also drops the old ones.
std::span<const RecordedDraw> Rendering::Draws() {
  if (world_ && world_->GetTime().FrameCount() != draws_frame_) {
    draw_count_ = 0;
    draws_frame_ = world_->GetTime().FrameCount();
  }
  return {draws_.data(), draw_count_};
}

// A reused entry still holds an earlier draw's data, so the caller must set the remaining fields.
// Growing draws_ may move the entries, which ends the life of references and spans handed out
// before.
RecordedDraw& Rendering::NewDraw(RecordedDrawKind kind) {
  Draws();
  if (draw_count_ == draws_.size()) draws_.emplace_back();
  RecordedDraw& draw = draws_[draw_count_++];
  draw.kind = kind;
  if (Camera* camera = current_camera_.Get()) {
    draw.camera = camera->Name();
  } else {
    draw.camera.clear();
  }
  return draw;
}

// Resets whatever NewDraw leaves stale; a field added to RecordedDraw needs a reset here as well.
// Callers fill in discarded, depthBufferId and moreDestinations afterwards.
RecordedDraw& Rendering::Record(RecordedDrawKind kind, const RecordedTarget& source,
                                const RenderTexturePtr& source_texture, const RecordedTarget& destination,
                                const MaterialPtr& material, int pass) {
  RecordedDraw& draw = NewDraw(kind);
  draw.source = source;
  draw.destination = destination;
  draw.moreDestinations.clear();
  draw.depthBufferId = 0;
  draw.discarded = false;
  draw.material = material;
  draw.pass = pass;
  if (kind != RecordedDrawKind::kBlit) {
    draw.values.Clear();
    return draw;
  }
  // Assigning over the reused record keeps its storage; the overlays below
  // then replace values in place.
  draw.values = ShaderGlobals::Of(*world_);
  if (material) CopySeen(draw.values, *material);
  // Needed for the globals, which hold live render textures after a kSetGlobalTexture command;
  // CopySeen has already reduced the material's.
  StripRenderTextures(draw.values);
  // Set last so that it wins over a "_MainTex" from the globals or the material. With a null
  // source, such a value stays.
  if (source_texture) {
    draw.values.SetTexture("_MainTex",
                           Texture{source_texture->Name(), source_texture->Width(), source_texture->Height()});
  }
  return draw;
}

void Rendering::Blit(const RenderTexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material,
                     int pass) {
  RecordedDraw& draw = Record(RecordedDrawKind::kBlit, TargetOf(source), source, TargetOf(destination), material, pass);
  // Read before MarkDrawn, which makes the contents valid again.
  draw.discarded = destination && destination->ContentsDiscarded();
  if (destination) destination->MarkDrawn();
  SetActive(destination);
}

// Clearing the extra targets and the depth buffer here is what ends a multi-target binding. The
// parameter is a copy, so a caller may pass active_ itself.
void Rendering::SetActive(RenderTexturePtr target) {
  active_ = std::move(target);
  more_active_.clear();
  active_depth_ = nullptr;
}

void Rendering::SetRenderTarget(const RenderTexturePtr& target) { SetActive(target); }

void Rendering::SetRenderTargets(std::span<const RenderTexturePtr> colors, const RenderTexturePtr& depth) {
  const int supported = SystemInfo::Of(*world_).Facts().supportedRenderTargetCount;
  const bool all_set =
      std::all_of(colors.begin(), colors.end(), [](const RenderTexturePtr& c) { return c != nullptr; });
  // A device reporting 0 still gets one target. On an error the previous binding stays as it was.
  if (colors.empty() || !all_set || static_cast<int>(colors.size()) > std::max(supported, 1)) {
    world_->GetConsole().LogError("SetRenderTargets: " + std::to_string(colors.size()) +
                                  " colour targets do not fit the device's " + std::to_string(supported));
    return;
  }
  active_ = colors[0];
  more_active_.assign(colors.begin() + 1, colors.end());
  active_depth_ = depth;
}

void Rendering::DrawFullScreen(const RenderTexturePtr& source, const MaterialPtr& material, int pass) {
  RecordedDraw& draw = Record(RecordedDrawKind::kBlit, TargetOf(source), source, TargetOf(active_), material, pass);
  // Each target's flag is read before that target is marked drawn. With the first target discarded
  // and the second not, the result is false; with the screen bound it is false too, through the
  // test of active_ below.
  bool discarded = !active_ || active_->ContentsDiscarded();
  for (const RenderTexturePtr& target : more_active_) {
    draw.moreDestinations.push_back(TargetOf(target));
    discarded = discarded && target->ContentsDiscarded();
    target->MarkDrawn();
  }
  draw.discarded = active_ && discarded;
  draw.depthBufferId = active_depth_ ? active_depth_->Id() : 0;
  if (active_) active_->MarkDrawn();
}

// `ok` with a null texture means the screen; `ok` false means the target does not exist. Callers
// must keep the two apart.
Rendering::Resolved Rendering::Resolve(const RenderTargetIdentifier& id, size_t temporaries_base) const {
  switch (id.GetKind()) {
    case RenderTargetIdentifier::Kind::kScreen:
      return {true, nullptr, {}};
    case RenderTargetIdentifier::Kind::kTexture: {
      RenderTexturePtr texture = id.Texture();
      if (!texture) return {};
      return {true, texture, TargetOf(texture)};
    }
    case RenderTargetIdentifier::Kind::kTemporary:
      // Newest first, so a name requested twice means the later texture until that one is
      // released. Entries below the base belong to another list and are not seen.
      for (size_t i = temporaries_.size(); i > temporaries_base; --i) {
        const Temporary& t = temporaries_[i - 1];
        if (t.name == id.TemporaryName()) return {true, t.texture, {t.texture->Id(), t.name}};
      }
      return {};
    case RenderTargetIdentifier::Kind::kCameraTarget:
      return {true, camera_target_, TargetOf(camera_target_)};
    case RenderTargetIdentifier::Kind::kCurrentActive:
      return {true, active_, TargetOf(active_)};
  }
  return {};
}

void Rendering::Run(const RenderCommand& command, size_t temporaries_base, const std::string& list_name) {
  // Returns nothing, so `return fail(...)` skips this one command and the rest of the list still
  // runs.
  auto fail = [&](const std::string& what) {
    world_->GetConsole().LogError("Command list \"" + list_name + "\": " + what);
  };
  switch (command.kind) {
    case RenderCommand::Kind::kGetTemporary:
      temporaries_.push_back({command.name, RenderTexturePool::Of(*world_).GetTemporary(command.descriptor)});
      return;
    case RenderCommand::Kind::kReleaseTemporary:
      // Same newest-first search as in Resolve; an unknown name does nothing. The erase keeps the
      // order of the others, which that search depends on.
      for (size_t i = temporaries_.size(); i > temporaries_base; --i) {
        if (temporaries_[i - 1].name == command.name) {
          RenderTexturePool::Of(*world_).ReleaseTemporary(temporaries_[i - 1].texture);
          temporaries_.erase(temporaries_.begin() + static_cast<std::ptrdiff_t>(i - 1));
          return;
        }
      }
      return;
    case RenderCommand::Kind::kBlit: {
      const Resolved source = Resolve(command.source, temporaries_base);
      const Resolved destination = Resolve(command.destination, temporaries_base);
      if (!source.ok || !destination.ok) return fail("a copy names a target that does not exist");
      // Records directly instead of calling Blit, which would lose the temporaries' names:
      // TargetOf fills in just the id.
      RecordedDraw& draw = Record(RecordedDrawKind::kBlit, source.recorded, source.texture, destination.recorded,
                                  command.material, command.pass);
      draw.discarded = destination.texture && destination.texture->ContentsDiscarded();
      if (destination.texture) destination.texture->MarkDrawn();
      SetActive(destination.texture);
      return;
    }
    case RenderCommand::Kind::kSetGlobal:
      // SetSeen reduces a texture to its name and size, so live textures go through
      // kSetGlobalTexture, which keeps the render texture.
      SetSeen(ShaderGlobals::Of(*world_), command.name, command.value);
      return;
    case RenderCommand::Kind::kSetGlobalTexture: {
      const Resolved texture = Resolve(command.source, temporaries_base);
      // The screen resolves with `ok` but has no texture to offer, so it is refused here as well.
      if (!texture.ok || !texture.texture) return fail("global texture \"" + command.name + "\" names no texture");
      ShaderGlobals::Of(*world_).SetTexture(command.name, texture.texture->AsTexture());
      return;
    }
  }
}

void Rendering::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  const size_t base = temporaries_.size();
  for (const RenderCommand& command : buffer.Commands()) Run(command, base, buffer.Name());
  RenderTexturePool& pool = RenderTexturePool::Of(*world_);
  // Run removes entries it releases, so what lies above the base is what the list left unreleased,
  // and nothing is returned twice.
  for (size_t i = base; i < temporaries_.size(); ++i) pool.ReleaseTemporary(temporaries_[i].texture);
  temporaries_.resize(base);
}

}  // namespace engine
