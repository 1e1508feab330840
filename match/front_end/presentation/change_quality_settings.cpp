/*
 * Applies quality levels and a target frame rate to the world, either from the on-screen switch or
 * once through Quality::Setup. The level is held by the world's quality settings, so both paths
 * change the same value and the later call wins.
 */
#include "match/front_end/presentation/change_quality_settings.h"

#include <cmath>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/ui/text.h"

namespace front_end {

void ChangeQualitySettings::Awake() {
  GetWorld().GetApplication().SetTargetFrameRate(kTargetFrameRate);
  engine::QualitySettings::Of(GetWorld()).SetQualityLevel(qualityLevel, true);
  WriteQualityText();
}

void ChangeQualitySettings::Update() {
  // Moves a tenth of the way to the newest frame time. Since the value starts at 0, the readout
  // begins too high and settles: a first frame of 0.1 s gives 0.01 s, shown as 100.
  deltaTime += (GetWorld().GetTime().DeltaTime() - deltaTime) * 0.1f;
  // A frame time of 0 would show an infinite rate.
  if (fpsText != nullptr && deltaTime > 0.0f) {
    fpsText->SetText(std::to_string(static_cast<int64_t>(std::ceil(1.0f / deltaTime))));
  }
}

void ChangeQualitySettings::ChangeQuality() {
  engine::QualitySettings& settings = engine::QualitySettings::Of(GetWorld());
  // Read once before both tests; reading it again would let the second line undo a change from 0
  // to 1.
  const int32_t level = settings.GetQualityLevel();
  if (level == 0) settings.SetQualityLevel(1, true);
  if (level == 1) settings.SetQualityLevel(0, true);
  WriteQualityText();
}

void ChangeQualitySettings::WriteQualityText() {
  if (qualityText == nullptr) return;
  engine::QualitySettings& settings = engine::QualitySettings::Of(GetWorld());
  // The level is read back from the settings, so the text also fits a level set elsewhere.
  qualityText->SetText("Quality: " + settings.LevelName(settings.GetQualityLevel()));
}

void Quality::Setup(engine::World& world) {
  constexpr int32_t kFirstFastSdk = 27;
  if (native::DeviceInfoRetrieverOf(world).GetSystemSdkInt() >= kFirstFastSdk) {
    engine::QualitySettings::Of(world).SetQualityLevel(5, true);
    world.GetApplication().SetTargetFrameRate(60);
  } else {
    engine::QualitySettings::Of(world).SetQualityLevel(1, true);
  }
}

}  // namespace front_end
