/*
 * Gives labels a font that can draw the selected language when it is one of four East Asian ones.
 * Init or OnLanguageUpdated builds an initializer and stores it per world; each SmartText then
 * reads it in Awake and changes its own font and sizes. The initializer must be in place before a
 * label wakes, and swapping it touches no label by itself.
 */
#include "ui/framework/smart_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace framework {
namespace {

struct InitializerState {
  std::shared_ptr<const SmartTextInitializer> instance;
};

struct FallbackEntry {
  Language language;
  FallbackFont font;
};

// Why 0.85: these scripts' glyphs are wider than the Latin ones the labels
// were laid out for.
const std::array<FallbackEntry, 4>& FallbackTable() {
  // Static, so the pointers FallbackFor returns into it stay valid.
  static const std::array<FallbackEntry, 4> table = {{
      {Language::kJapanese, {0.85f, {"Noto Sans", "Roboto", "Noto Sans CJK JP"}}},
      {Language::kChineseSimplified, {0.85f, {"Noto Sans", "Roboto", "Noto Sans CJK SC"}}},
      {Language::kChineseTraditional, {0.85f, {"Noto Sans", "Roboto", "Noto Sans CJK TC"}}},
      {Language::kKorean, {0.85f, {"Noto Sans", "Roboto", "Noto Sans CJK KR"}}},
  }};
  return table;
}

// Truncates rather than rounds: 30 at 0.85 is 25.5 and becomes 25.
int Scaled(int size, float scale) { return static_cast<int>(static_cast<float>(size) * scale); }

}  // namespace

const FallbackFont* SmartTextInitializer::FallbackFor(Language language) {
  for (const FallbackEntry& entry : FallbackTable()) {
    if (entry.language == language) return &entry.font;
  }
  return nullptr;
}

bool SmartTextInitializer::HasFallbackFont(Language language) { return FallbackFor(language) != nullptr; }

std::shared_ptr<const SmartTextInitializer> SmartTextInitializer::CreateInstance(
    Language language, const std::vector<std::string>& installed_fonts) {
  const FallbackFont* fallback = FallbackFor(language);
  // Other languages get an initializer without a font, and InitSmartText then leaves labels as
  // they are.
  if (!fallback) return std::make_shared<SmartTextInitializer>(language);
  ui::Font font;
  font.name = "Dynamic";
  font.size = kDynamicFontSize;
  font.dynamic = true;
  // Keeps the table's order of preference; if none is installed, the font is still made, with an
  // empty name list.
  for (const std::string& name : fallback->FontNames) {
    if (std::find(installed_fonts.begin(), installed_fonts.end(), name) != installed_fonts.end()) {
      font.os_font_names.push_back(name);
    }
  }
  return std::make_shared<SmartTextInitializer>(language, std::move(font), fallback->FontScale);
}

void SmartTextInitializer::Init(engine::World& world, Language selected,
                                const std::vector<std::string>& installed_fonts) {
  world.PerWorld<InitializerState>().instance = CreateInstance(selected, installed_fonts);
}

void SmartTextInitializer::OnLanguageUpdated(engine::World& world, Language selected,
                                             const std::vector<std::string>& installed_fonts) {
  auto& state = world.PerWorld<InitializerState>();
  // Compares only the language, so a changed list of installed fonts needs Init to take effect.
  if (state.instance && state.instance->GetLanguage() == selected) return;
  state.instance = CreateInstance(selected, installed_fonts);
}

float SmartTextInitializer::GetFontScale(engine::World& world) {
  const auto& instance = world.PerWorld<InitializerState>().instance;
  // Before Init there is no instance and sizes stay unscaled.
  return instance ? instance->FontScale() : 1.0f;
}

std::shared_ptr<const SmartTextInitializer> SmartTextInitializer::Instance(engine::World& world) {
  return world.PerWorld<InitializerState>().instance;
}

void SmartTextInitializer::InitSmartText(ui::Text& smart_text) {
  const auto instance = Instance(smart_text.GetWorld());
  if (!instance || !HasFallbackFont(instance->GetLanguage()) || !instance->Font()) return;
  const float scale = instance->FontScale();
  smart_text.SetFont(*instance->Font());
  // Scales the current size, so a second call would shrink the label again: 30, 25, then 21.
  smart_text.SetFontSize(Scaled(smart_text.FontSize(), scale));
  smart_text.SetAlignByGeometry(true);
  // Best fit picks its size up to this maximum, so the maximum has to shrink as well.
  if (smart_text.ResizeTextForBestFit()) {
    smart_text.SetResizeTextMaxSize(Scaled(smart_text.ResizeTextMaxSize(), scale));
  }
}

void SmartText::Awake() {
  ui::Text::Awake();
  SmartTextInitializer::InitSmartText(*this);
}

}  // namespace framework
