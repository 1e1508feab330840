#pragma once

// TournamentAssets is the authored look of one tournament: background,
// overlay, character and logo art with their overrides per screen, the
// timeline and cell colours, the event-popup gradient, its own bag art by
// rank and its popup templates. Loaded by bundle and asset name (an asset
// promise); its readers run SetEventPopupBgFallback as the asset loads, so a
// tournament without an authored popup gradient shows the default blue one.
// Read-only after that; frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/art_fields.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"
#include "platform/ui/image.h"

namespace assets {

struct BagAssets;

// A look that applies at one place only.
template <typename T>
class ICustomizationOverridable {
 public:
  virtual ~ICustomizationOverridable() = default;
  virtual T OverrideLocation() const = 0;
};

enum class CharacterCustomizationOverrideLocation : int32_t {
  NoOverride = 0,
  TournamentEntry = 1,
  TournamentReward = 2
};
enum class LogoCustomizationOverrideLocation : int32_t { NoOverride = 0, EventPopup = 1, MatchScreen = 2 };

struct CharacterCustomizable final : ICustomizationOverridable<CharacterCustomizationOverrideLocation> {
  CharacterCustomizationOverrideLocation OverrideLocation() const override { return overrideLocation; }

  CharacterCustomizationOverrideLocation overrideLocation = CharacterCustomizationOverrideLocation::NoOverride;
  SpriteField characterImage;
  engine::Vector2 characterSize;
  engine::Vector2 characterOffset;
  engine::Color characterGlow;
  bool characterFade = false;
};

struct LogoCustomizable final : ICustomizationOverridable<LogoCustomizationOverrideLocation> {
  LogoCustomizationOverrideLocation OverrideLocation() const override { return overrideLocation; }

  LogoCustomizationOverrideLocation overrideLocation = LogoCustomizationOverrideLocation::NoOverride;
  SpriteField logoImage;
  engine::Vector2 logoSize;
  engine::Vector2 logoOffset;
  SpriteField backgroundImage;
  engine::Gradient leftBackgroundGradient;
  engine::Gradient backgroundGradient;
  bool overrideHorizontalOffset = false;
};

// A bag shown for a ranking place.
struct TournamentBagAssets {
  int32_t rank = 0;
  std::shared_ptr<const BagAssets> bag;
};

class TournamentAssets {
 public:
  // The authored fields under their serialized names, with the defaults of a new asset.
  struct Fields {
    SpriteField BackgroundImage;
    engine::Color BackgroundColor;
    ui::Image::Type BackgroundType = ui::Image::Type::kSimple;
    float BackgroundSize = 0.0f;
    engine::Gradient BackgroundLeftGradient;
    engine::Gradient BackgroundGradient;
    SpriteField OverlayImage;
    engine::MaterialPtr OverlayMaterial;
    engine::Vector2 OverlaySize;
    engine::Vector2 OverlayPosition;
    SpriteField CharacterImage;
    engine::Vector2 CharacterSize;
    engine::Vector2 CharacterOffset;
    engine::Color CharacterGlowColor;
    bool CharacterFade = false;
    std::vector<CharacterCustomizable> OverrideCharacter;
    SpriteField LogoImage;
    engine::Vector2 LogoOffset;
    engine::Vector2 LogoSize;
    engine::Gradient LogoGradient;
    std::string LogoText;
    bool HideMatchesCount = false;
    std::vector<LogoCustomizable> OverrideLogo;
    SpriteField SmallLogoImage;
    engine::Color TimelineActiveColor;
    engine::Color TimelineInactiveColor;
    engine::Color TimelineFrameStroke = engine::Color::Clear();
    bool UseTimeLineCustomTextColor = false;
    engine::Color TimelineActiveTextColor;
    engine::Color TimelineInactiveTextColor;
    engine::Color RewardGlowColor;
    engine::Color RewardLabelsColor;
    // Empty until authored or set by the fallback.
    std::optional<engine::Gradient> EventPopupBgColor;
    engine::Color RewardCellBgColor{0, 0, 0, 0.5f};
    engine::Color LeagueCellBgColor{0, 0, 0, 0.5f};
    int32_t EventPopupTopMargin = 0;
    bool DisableGradientMask = false;
    bool HideEventTitleKey = false;
    std::string CustomEventDescriptionKey;
    std::vector<TournamentBagAssets> CustomBagAssets;
    TemplateField RegisterPopup;
    TemplateField RegisterConfirmationPopup;
    TemplateField CustomRulesPopup;
  };

  // The colours of the fallback event-popup gradient, from 0 to 1.
  static constexpr const char* kEventPopupFallbackFrom = "#0274D5";
  static constexpr const char* kEventPopupFallbackTo = "#0D45D5";

  TournamentAssets() = default;
  explicit TournamentAssets(Fields fields) : f_(std::move(fields)) {}

  // When EventPopupBgColor is empty it becomes the two-key gradient from
  // kEventPopupFallbackFrom to kEventPopupFallbackTo, fully opaque; an
  // authored gradient is left alone.
  void SetEventPopupBgFallback();

  const SpriteField& BackgroundImage() const { return f_.BackgroundImage; }
  engine::Color BackgroundColor() const { return f_.BackgroundColor; }
  ui::Image::Type BackgroundType() const { return f_.BackgroundType; }
  float BackgroundSize() const { return f_.BackgroundSize; }
  const engine::Gradient& BackgroundLeftGradient() const { return f_.BackgroundLeftGradient; }
  const engine::Gradient& BackgroundGradient() const { return f_.BackgroundGradient; }
  const SpriteField& OverlayImage() const { return f_.OverlayImage; }
  const engine::MaterialPtr& OverlayMaterial() const { return f_.OverlayMaterial; }
  engine::Vector2 OverlaySize() const { return f_.OverlaySize; }
  engine::Vector2 OverlayPosition() const { return f_.OverlayPosition; }
  const SpriteField& CharacterImage() const { return f_.CharacterImage; }
  engine::Vector2 CharacterSize() const { return f_.CharacterSize; }
  engine::Vector2 CharacterOffset() const { return f_.CharacterOffset; }
  engine::Color CharacterGlowColor() const { return f_.CharacterGlowColor; }
  bool CharacterFade() const { return f_.CharacterFade; }
  const std::vector<CharacterCustomizable>& OverrideCharacter() const { return f_.OverrideCharacter; }
  const SpriteField& LogoImage() const { return f_.LogoImage; }
  engine::Vector2 LogoOffset() const { return f_.LogoOffset; }
  engine::Vector2 LogoSize() const { return f_.LogoSize; }
  const engine::Gradient& LogoGradient() const { return f_.LogoGradient; }
  const std::string& LogoText() const { return f_.LogoText; }
  bool HideMatchesCount() const { return f_.HideMatchesCount; }
  const std::vector<LogoCustomizable>& OverrideLogo() const { return f_.OverrideLogo; }
  const SpriteField& SmallLogoImage() const { return f_.SmallLogoImage; }
  engine::Color TimelineActiveColor() const { return f_.TimelineActiveColor; }
  engine::Color TimelineInactiveColor() const { return f_.TimelineInactiveColor; }
  engine::Color TimelineFrameStroke() const { return f_.TimelineFrameStroke; }
  bool UseTimeLineCustomTextColor() const { return f_.UseTimeLineCustomTextColor; }
  engine::Color TimelineActiveTextColor() const { return f_.TimelineActiveTextColor; }
  engine::Color TimelineInactiveTextColor() const { return f_.TimelineInactiveTextColor; }
  engine::Color RewardGlowColor() const { return f_.RewardGlowColor; }
  engine::Color RewardLabelsColor() const { return f_.RewardLabelsColor; }
  const std::optional<engine::Gradient>& EventPopupBgColor() const { return f_.EventPopupBgColor; }
  engine::Color RewardCellBgColor() const { return f_.RewardCellBgColor; }
  engine::Color LeagueCellBgColor() const { return f_.LeagueCellBgColor; }
  int32_t EventPopupTopMargin() const { return f_.EventPopupTopMargin; }
  bool DisableGradientMask() const { return f_.DisableGradientMask; }
  bool HideEventTitleKey() const { return f_.HideEventTitleKey; }
  const std::string& CustomEventDescriptionKey() const { return f_.CustomEventDescriptionKey; }
  const std::vector<TournamentBagAssets>& CustomBagAssets() const { return f_.CustomBagAssets; }
  const TemplateField& RegisterPopup() const { return f_.RegisterPopup; }
  const TemplateField& RegisterConfirmationPopup() const { return f_.RegisterConfirmationPopup; }
  const TemplateField& CustomRulesPopup() const { return f_.CustomRulesPopup; }

 private:
  Fields f_;
};

}  // namespace assets
