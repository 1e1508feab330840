#pragma once

// RenderTexture is an image that cameras and draws render into, and
// RenderTexturePool the world's pool of temporary ones. Nothing is drawn by
// the headless engine: a render texture is its size, depth buffer, filter and
// format, and whether its storage exists (made by the first draw into it, or
// by Create) and its contents were marked discardable. Render textures are
// shared by pointer; the same texture means the same object.
//
// The pool hands out a free texture of the same descriptor, or makes one.
// A released texture goes back to the pool, but is never handed out again
// while anything besides the pool still holds it (a material or the shader
// globals through its Texture value, a camera as its target, a caller's
// pointer): what they show is never overwritten behind their back. Sizes
// below one pixel are made one pixel. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace engine {

class World;

enum class FilterMode : uint8_t { kPoint, kBilinear, kTrilinear };

// Members numbered as in RenderTextureFormats() (system_info.h).
enum class RenderTextureFormat : int32_t {
  // The device's default colour format; not a member of RenderTextureFormats().
  kDefault = -1,
  kARGB32 = 0,
  kDepth = 1,
  kARGBHalf = 2,
  kRGB565 = 4,
  kDefaultHDR = 7,
  kRGHalf = 13,
  kR8 = 15,
  kRHalf = 16,
};

// How colours are stored: as the project's colour space says, or always
// linear (data such as a circle of confusion), or always sRGB.
enum class RenderTextureReadWrite : uint8_t { kDefault, kLinear, kSRGB };

struct RenderTextureDescriptor {
  int width = 1;
  int height = 1;
  // Bits of the depth buffer; 0 for none.
  int depthBits = 0;
  FilterMode filter = FilterMode::kBilinear;
  RenderTextureFormat format = RenderTextureFormat::kDefault;
  RenderTextureReadWrite readWrite = RenderTextureReadWrite::kDefault;
  bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  // A texture outside the pool, without storage until Create or a draw.
  static RenderTexturePtr Make(std::string name, RenderTextureDescriptor descriptor);
  // RenderTexturePool::Of(world).GetTemporary / ReleaseTemporary.
  static RenderTexturePtr GetTemporary(World& world, int width, int height, int depth_bits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::kDefault,
                                       FilterMode filter = FilterMode::kBilinear,
                                       RenderTextureReadWrite read_write = RenderTextureReadWrite::kDefault);
  static void ReleaseTemporary(World& world, const RenderTexturePtr& texture);

  RenderTexture(std::string name, RenderTextureDescriptor descriptor, uint64_t id, bool temporary);

  const std::string& Name() const { return name_; }
  // Unique within the process; never 0.
  uint64_t Id() const { return id_; }
  const RenderTextureDescriptor& Descriptor() const { return descriptor_; }
  int Width() const { return descriptor_.width; }
  int Height() const { return descriptor_.height; }
  int DepthBits() const { return descriptor_.depthBits; }
  FilterMode Filter() const { return descriptor_.filter; }
  RenderTextureFormat Format() const { return descriptor_.format; }
  RenderTextureReadWrite ReadWrite() const { return descriptor_.readWrite; }
  bool IsTemporary() const { return temporary_; }

  // Makes the storage when it does not exist; answers true.
  bool Create();
  // Frees the storage; the next draw into the texture makes it afresh.
  void Release();
  bool IsCreated() const { return created_; }
  // Marks the contents as not needed: the next draw need not keep them.
  void DiscardContents() { discarded_ = true; }
  bool ContentsDiscarded() const { return discarded_; }
  // Called by every draw into the texture: storage made, contents valid.
  void MarkDrawn();

  // The texture value that shaders read; it holds this render texture.
  Texture AsTexture();

 private:
  std::string name_;
  RenderTextureDescriptor descriptor_;
  uint64_t id_;
  bool temporary_;
  bool created_ = false;
  bool discarded_ = false;
};

class RenderTexturePool {
 public:
  static RenderTexturePool& Of(World& world);

  // A free texture of that descriptor that nothing else holds, else a new
  // one (without storage, named "TempBuffer <n>").
  RenderTexturePtr GetTemporary(RenderTextureDescriptor descriptor);
  // Back to the pool. A texture the pool did not hand out, or already
  // released, is ignored; so is null.
  void ReleaseTemporary(const RenderTexturePtr& texture);

  // Handed out and not yet released.
  int InUseCount() const;
  int FreeCount() const;
  // Textures the pool made in its life.
  int64_t CreatedCount() const { return created_; }
  bool IsInUse(const RenderTexture& texture) const;
  // The texture of that id the pool made, or null.
  RenderTexturePtr Find(uint64_t id) const;

 private:
  struct Entry {
    RenderTexturePtr texture;
    bool inUse;
  };
  std::vector<Entry> entries_;
  int64_t created_ = 0;
};

}  // namespace engine
