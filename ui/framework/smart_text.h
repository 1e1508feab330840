#pragma once

// Language-aware text. For Chinese, Japanese and Korean the labels switch
// to a font made at run time from fonts installed on the device and shrink
// their type size to fit. SmartTextInitializer decides, once per selected
// language and per world, which device fonts to use and by how much to
// scale; SmartText is the label that applies it when it is created. Labels
// made before a language change keep the font they were given.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/assets.h"
#include "platform/ui/text.h"

namespace framework {

// The localization languages (the localization manager's numbering).
enum class Language : int32_t {
  kEnglish = 0,
  kPortuguese = 1,
  kChineseSimplified = 2,
  kChineseTraditional = 3,
  kJapanese = 4,
  kSpanish = 5,
  kKorean = 6,
  kItalian = 7,
  kTurkish = 8,
  kFrench = 9,
  kGerman = 10,
  kRussian = 11,
  kArabic = 12,
  kRomanian = 13,
  kUnknown = 14,
};

// The device fonts to try for a language, in preference order, and the
// scale its labels take.
struct FallbackFont {
  float FontScale;
  std::vector<std::string> FontNames;
};

class SmartTextInitializer {
 public:
  // Why 16: the size dynamic fonts are made at; labels set their own.
  static constexpr int kDynamicFontSize = 16;

  SmartTextInitializer(Language language, std::optional<ui::Font> font, float font_scale)
      : language_(language), font_(std::move(font)), font_scale_(font_scale) {}
  // Scale 1 and no font.
  explicit SmartTextInitializer(Language language) : SmartTextInitializer(language, std::nullopt, 1.0f) {}

  Language GetLanguage() const { return language_; }
  // The device font to use; none for languages without a fallback.
  const std::optional<ui::Font>& Font() const { return font_; }
  float FontScale() const { return font_scale_; }

  // `selected`: the localization manager's selected language;
  // `installed_fonts`: the names of the fonts installed on the device.
  static void Init(engine::World& world, Language selected, const std::vector<std::string>& installed_fonts);
  // Makes a new initializer only when `selected` differs from the current one's.
  static void OnLanguageUpdated(engine::World& world, Language selected,
                                const std::vector<std::string>& installed_fonts);
  // For a language with a fallback: a dynamic font of the fallback's names
  // that are installed (in the fallback's order) and its scale; otherwise
  // scale 1 and no font.
  static std::shared_ptr<const SmartTextInitializer> CreateInstance(Language language,
                                                                    const std::vector<std::string>& installed_fonts);
  static bool HasFallbackFont(Language language);
  // The fallback entry, or null.
  static const FallbackFont* FallbackFor(Language language);
  // The current initializer's scale; 1 without one.
  static float GetFontScale(engine::World& world);
  // The world's current initializer, or null before Init.
  static std::shared_ptr<const SmartTextInitializer> Instance(engine::World& world);
  // Applies the current initializer to a label: nothing without one or for
  // a language without a fallback; otherwise the label takes its font, its
  // size (and its best-fit maximum) times the scale, truncated, and aligns
  // glyphs by geometry.
  static void InitSmartText(ui::Text& smart_text);

 private:
  Language language_;
  std::optional<ui::Font> font_;
  float font_scale_;
};

// A label that applies the current SmartTextInitializer when it is created
// (its Awake): give it its asset font and sizes in its view template, whose
// builder runs before Awake.
class SmartText : public ui::Text {
 protected:
  void Awake() override;
};

}  // namespace framework
