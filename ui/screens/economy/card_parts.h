#pragma once

// What the card widgets share: showing and hiding template parts that may
// be missing, the texts they localize, upper-case and group, and the link
// that lends a card's circular loader to its picture wrappers without
// owning it. Frame-loop only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "assets/items/asset_promise_usecase.h"
#include "gameplay_data/item_config.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"
#include "ui/framework/widgets/circular_loader_view.h"

namespace economy {

template <typename T>
void SetVisible(const engine::Weak<T>& part, bool visible) {
  if (T* object = part.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      object->SetActive(visible);
    } else {
      object->GetGameObject().SetActive(visible);
    }
  }
}

template <typename T>
bool IsVisible(const engine::Weak<T>& part) {
  T* object = part.Get();
  if (!object) return false;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return object->ActiveSelf();
  } else {
    return object->GetGameObject().ActiveSelf();
  }
}

// Writes the text or the colour of a part that may be missing.
inline void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}
template <typename T>
void SetColor(const engine::Weak<T>& graphic, engine::Color color) {
  if (T* g = graphic.Get()) g->SetColor(color);
}

// The key's text with `arguments`; the key itself without a live manager.
template <typename... Args>
std::string Localized(engine::World& world, std::string_view key, Args&&... arguments) {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
  return manager ? manager->GetLocalizedString(key, std::forward<Args>(arguments)...) : std::string(key);
}

// Upper case with the selected language's rules (invariant without a manager).
std::string ToUpperLocalized(engine::World& world, std::string_view text);

// The rarity's localized name (UIExtensions::GetString), "" outside the four rarities.
std::string RarityName(engine::World& world, gameplay_data::ItemRarity rarity);

// A whole number with the current culture's thousands separators ("N0").
std::string GroupedNumber(engine::World& world, double value);

// Detaches and destroys every child of `holder`, so it holds only what comes next.
void DestroyChildren(engine::GameObject& holder);

using framework::widgets::LoaderLink;

}  // namespace economy
