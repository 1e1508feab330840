/*
 * Switches authored objects on or off by quality level or remote configuration.
 */
#include "assets/arenas/quality_lod.h"

#include "assets/arenas/quality_wrapper.h"

namespace assets {

void QualityLOD::OnEnable() {
  // Changes raised while disabled are missed, so the update below catches up.
  quality_changed_ = QualityWrapper::QualityChanged(GetWorld()).Subscribe([this] { UpdateQuality(); });
  UpdateQuality();
}

void QualityLOD::OnDisable() { quality_changed_ = {}; }

void QualityLOD::UpdateQuality() {
  // All go off first, so at most the current level's variant ends up shown.
  for (const auto* variant : {&_low, &_mid, &_high}) {
    if (*variant) (*variant)->SetActive(false);
  }
  const int32_t level = QualityWrapper::Level(GetWorld());
  const engine::Weak<engine::GameObject>& shown = level == 0 ? _low : (level == 1 ? _mid : _high);
  if (shown) shown->SetActive(true);
}

void RemoteConfigObjectDisabler::Start() {
  if (QualityWrapper::ShouldDisableObject(GetWorld(), id)) GetGameObject().SetActive(false);
}

}  // namespace assets
