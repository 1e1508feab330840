/*
 * Tracks for each material slot whether the renderer already has its own material. owned_ runs
 * parallel to materials_ and must be resized with it, because OwnSlot indexes both. The shared
 * setters clear the flag; GetMaterial and Materials go through OwnSlot, which copies once and sets
 * it.
 */
#include "platform/engine/renderer.h"

#include <utility>

namespace engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

MaterialPtr Renderer::GetMaterial() {
  if (materials_.empty()) return nullptr;
  OwnSlot(0);
  return materials_.front();
}

const std::vector<MaterialPtr>& Renderer::Materials() {
  for (size_t i = 0; i < materials_.size(); ++i) OwnSlot(i);
  return materials_;
}

void Renderer::SetMaterial(MaterialPtr material) {
  SetSharedMaterial(std::move(material));
  // Must follow SetSharedMaterial, which clears the flag and adds slot 0 when there is none.
  owned_.front() = true;
}

void Renderer::OwnSlot(size_t slot) {
  if (owned_[slot]) return;
  owned_[slot] = true;
  MaterialPtr& material = materials_[slot];
  if (!material) return;
  material = material->Copy();
  material->SetName(material->Name() + " (Instance)");
}

}  // namespace engine
