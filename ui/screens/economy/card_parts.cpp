/*
 * Turns texts, rarities and numbers into display strings and empties a holder of its children.
 * Upper-casing and rarity names look up the localization manager on each call and have a fallback
 * without one; grouping depends only on the current culture.
 */
#include "ui/screens/economy/card_parts.h"

#include <cctype>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/transform.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {

std::string ToUpperLocalized(engine::World& world, std::string_view text) {
  if (services::LocalizationManager* manager = services::LocalizationManager::Instance(world)) {
    metagame::MetagameLocalization texts(*manager);
    return metagame::LocalizationExtensions::ToUpperLocalized(texts, text);
  }
  std::string upper(text);
  // The unsigned cast is needed because toupper is undefined for negative values other than EOF,
  // which bytes above 127 become where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string RarityName(engine::World& world, gameplay_data::ItemRarity rarity) {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
  if (!manager) return shared::UIExtensions::GetString(nullptr, rarity);
  metagame::MetagameLocalization texts(*manager);
  return shared::UIExtensions::GetString(&texts, rarity);
}

std::string GroupedNumber(engine::World& world, double value) {
  return assets::ThousandSeparatorText(static_cast<float>(value), engine::CultureInfo::Current(world));
}

void DestroyChildren(engine::GameObject& holder) {
  // A copy of the list, so detaching children inside the loop cannot disturb the iteration.
  const std::vector<engine::GameObject*> children = holder.Children();
  // Taken off first: the destroy waits for the frame's end.
  for (engine::GameObject* child : children) {
    child->GetTransform().SetParent(nullptr, false);
    holder.GetWorld().Destroy(child);
  }
}

}  // namespace economy
