#pragma once

// ShaderVariantsWarmer is the authored set of shader variants the client
// prepares ahead of use, one collection per quality tier, for the default
// game and for the onboarding match. Warming up prepares the variants of the
// current tier at once. Frame-loop only.

#include "platform/engine/resources.h"

namespace assets {

struct QualityShaderVariantCollection {
  engine::ShaderVariantCollection High;
  engine::ShaderVariantCollection Medium;
  engine::ShaderVariantCollection Low;

  // Level 1 Medium, level 2 High, any other level Low.
  void WarmUp(engine::World& world) const;
};

class ShaderVariantsWarmer {
 public:
  static constexpr const char* kAssetName = "DefaultWarmer";
  static constexpr const char* QualityHighKeyword = "QUALITY_HIGH";
  static constexpr const char* QualityMediumKeyword = "QUALITY_MEDIUM";
  static constexpr const char* QualityLowKeyword = "";

  ShaderVariantsWarmer(QualityShaderVariantCollection default_collection, QualityShaderVariantCollection onboarding)
      : _default(std::move(default_collection)), _onboardingGameplay(std::move(onboarding)) {}

  void PrepareDefault(engine::World& world) const { _default.WarmUp(world); }
  void PrepareOnboardingGameplay(engine::World& world) const { _onboardingGameplay.WarmUp(world); }

 private:
  QualityShaderVariantCollection _default;
  QualityShaderVariantCollection _onboardingGameplay;
};

}  // namespace assets
