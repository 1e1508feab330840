/*
 * Keeps the state of render textures and recycles temporary ones within a world. GetTemporary
 * looks through the pool's entries for a match and otherwise makes and records a texture;
 * ReleaseTemporary only clears the entry's flag. Whether a released texture can be reused is
 * decided at the next request from its reference count, so holders need not tell the pool when
 * they let go.
 */
#include "platform/engine/render_texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/engine/world.h"

namespace engine {

namespace {
// The pool and Make share this counter, so a texture from Make never has the id of a pooled one.
// Starting at 1 keeps 0 unused.
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

RenderTextureDescriptor AtLeastOnePixel(RenderTextureDescriptor d) {
  d.width = std::max(d.width, 1);
  d.height = std::max(d.height, 1);
  d.depthBits = std::max(d.depthBits, 0);
  return d;
}
}  // namespace

RenderTexture::RenderTexture(std::string name, RenderTextureDescriptor descriptor, uint64_t id, bool temporary)
    : name_(std::move(name)), descriptor_(AtLeastOnePixel(descriptor)), id_(id), temporary_(temporary) {}

RenderTexturePtr RenderTexture::Make(std::string name, RenderTextureDescriptor descriptor) {
  return std::make_shared<RenderTexture>(std::move(name), descriptor, NextTextureId(), false);
}

RenderTexturePtr RenderTexture::GetTemporary(World& world, int width, int height, int depth_bits,
                                             RenderTextureFormat format, FilterMode filter,
                                             RenderTextureReadWrite read_write) {
  return RenderTexturePool::Of(world).GetTemporary({width, height, depth_bits, filter, format, read_write});
}

void RenderTexture::ReleaseTemporary(World& world, const RenderTexturePtr& texture) {
  RenderTexturePool::Of(world).ReleaseTemporary(texture);
}

bool RenderTexture::Create() {
  created_ = true;
  return true;
}

void RenderTexture::Release() {
  created_ = false;
  discarded_ = false;
}

void RenderTexture::MarkDrawn() {
  created_ = true;
  discarded_ = false;
}

// shared_from_this needs a shared_ptr that already owns the object; on a texture built any other
// way it throws std::bad_weak_ptr.
Texture RenderTexture::AsTexture() { return Texture{name_, descriptor_.width, descriptor_.height, shared_from_this()}; }

RenderTexturePool& RenderTexturePool::Of(World& world) { return world.PerWorld<RenderTexturePool>(); }

RenderTexturePtr RenderTexturePool::GetTemporary(RenderTextureDescriptor descriptor) {
  // Stored descriptors are already clamped, so the request must be clamped before it is compared.
  // Otherwise a request for width 0 would never match the 1-pixel texture made for the last one.
  descriptor = AtLeastOnePixel(descriptor);
  for (Entry& e : entries_) {
    // use_count 1: only the pool holds it, so nothing shows its contents.
    if (!e.inUse && e.texture->Descriptor() == descriptor && e.texture.use_count() == 1) {
      // The texture comes back as it was left: its created and discarded marks are not reset here.
      e.inUse = true;
      return e.texture;
    }
  }
  ++created_;
  const uint64_t id = NextTextureId();
  auto texture = std::make_shared<RenderTexture>("TempBuffer " + std::to_string(id), descriptor, id, true);
  // Entries are never removed, so the pool keeps every texture it made for as long as it lives.
  entries_.push_back({texture, true});
  return texture;
}

void RenderTexturePool::ReleaseTemporary(const RenderTexturePtr& texture) {
  if (!texture) return;
  for (Entry& e : entries_) {
    if (e.texture == texture) {
      e.inUse = false;
      return;
    }
  }
}

int RenderTexturePool::InUseCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inUse; }));
}

// Counts every released texture, including those still held elsewhere, which GetTemporary would
// pass over.
int RenderTexturePool::FreeCount() const { return static_cast<int>(entries_.size()) - InUseCount(); }

bool RenderTexturePool::IsInUse(const RenderTexture& texture) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.inUse && e.texture.get() == &texture; });
}

// Finds textures in use and free ones alike. The returned pointer counts as a holder, so keeping
// it stops the texture from being reused.
RenderTexturePtr RenderTexturePool::Find(uint64_t id) const {
  for (const Entry& e : entries_) {
    if (e.texture->Id() == id) return e.texture;
  }
  return nullptr;
}

}  // namespace engine
