/*
 * Turns catalogue items, strings and whole decks into attribute rows. Construction scans the
 * catalogue once for the largest values, and later calls use these as the bar maxima. Items are
 * parsed on their own, strings relative to a set of physics attributes. The deck functions build
 * on both: they start from the character's rows, add the other equipped items' rows by position,
 * and sum the result into one power number.
 */
#include "assets/items/item_attribute_factory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace assets {

using gameplay_data::ItemConfig;

// The scan in the body parses every item that is not a string, so parser_ has to be ready by then.
// The maxima are taken only here; items added to the catalogue later would not raise them.
ItemAttributeFactory::ItemAttributeFactory(const gameplay_data::IItemConfigCollection& catalogue,
                                           const metagame::IAttributesConfig& config,
                                           ItemAttributeSpriteDelegate sprites,
                                           metagame::IMetagameLocalization& localization, engine::CultureInfo culture)
    : config_(config),
      catalogue_(catalogue),
      parser_(config, std::move(sprites), localization, std::move(culture)),
      aggregator_(catalogue) {
  for (const gameplay_data::ItemConfigPtr& item : catalogue_.GetAllItemsList()) {
    // Strings stay out of both maxima because their rows are scaled by kConsumableMaxValue.
    if (item->IsString()) continue;
    // A reference to the chosen member, so the next line updates that member: equipment peaking at
    // 40, then 55, then 30 leaves 55.
    float& maximum = item->IsCharacter() ? character_max_value_ : equipment_max_value_;
    maximum = std::max(maximum, ItemMaxAttributeValue(*item));
  }
}

std::vector<ItemAttributeData> ItemAttributeFactory::GetItemAttributes(const ItemConfig& item, int level) const {
  const float maximum = item.IsEquipment() ? equipment_max_value_ : character_max_value_;
  return parser_.ParseForItemAbsolute(item.MetagameInfo().Type(), item.GetPhysics(level), maximum);
}

std::vector<ItemAttributeData> ItemAttributeFactory::GetItemRelevantAttributes(const ItemConfig& item,
                                                                               int level) const {
  std::vector<ItemAttributeData> rows = GetItemAttributes(item, level);
  std::erase_if(rows, [&item](const ItemAttributeData& row) {
    return !item.IsRelevantAttribute(row.GetAttributeIdentifierType());
  });
  // Moves the primary attribute to the end and keeps the others in order: primary, A, B becomes A,
  // B, primary. Any other row count keeps the parser's order.
  if (rows.size() == 2 || rows.size() == 3) {
    const AttributeIdentifierType primary = config_.GetItemPrimaryAttribute(item.MetagameInfo().Type());
    std::stable_partition(rows.begin(), rows.end(), [primary](const ItemAttributeData& row) {
      return row.GetAttributeIdentifierType() != primary;
    });
  }
  return rows;
}

std::vector<ItemAttributeData> ItemAttributeFactory::GetConsumableAttributes(
    const ItemConfig& string_item, std::span<const gameplay_data::ServerItem> deck_items) const {
  // The totals cover all the items passed in, so the rows change with the rest of the deck and not
  // just with the string.
  const gameplay_data::PhysicsAttributes deck = aggregator_.AggregateItems(deck_items);
  return parser_.ParseForItemRelative(string_item.MetagameInfo().Type(), string_item.GetPhysics(0), deck,
                                      kConsumableMaxValue);
}

// Here the string is measured against default-constructed attributes, so no deck is needed. Skill
// rows are appended after the physics rows, and the stable sort keeps that order within a tier:
// physics tiers 2 and 1 plus a skill of tier 1 come out as physics 1, skill 1, physics 2.
std::vector<ItemAttributeData> ItemAttributeFactory::GetConsumableRelevantAttributes(
    const ItemConfig& string_item) const {
  std::vector<ItemAttributeData> rows =
      parser_.ParseForItemRelative(string_item.MetagameInfo().Type(), string_item.GetPhysics(0),
                                   gameplay_data::PhysicsAttributes(), kConsumableMaxValue);
  std::vector<ItemAttributeData> skills = parser_.ParseForSkills(string_item.SkillAttributes());
  std::move(skills.begin(), skills.end(), std::back_inserter(rows));
  std::erase_if(rows, [](const ItemAttributeData& row) { return !row.IsRelevantToDisplay(); });
  std::stable_sort(rows.begin(), rows.end(), [](const ItemAttributeData& a, const ItemAttributeData& b) {
    return a.AttributeTier() < b.AttributeTier();
  });
  return rows;
}

float ItemAttributeFactory::ItemMaxAttributeValue(const ItemConfig& item) const {
  // Runs while the maxima are still being gathered, so 0 is passed as the maximum. Only StartValue
  // is read, which does not depend on it; a normalised value from these rows would divide by zero.
  const std::vector<ItemAttributeData> rows =
      parser_.ParseForItemAbsolute(item.MetagameInfo().Type(), item.GetPhysics(item.GetMaxLevel()), 0.0f);
  // Starting at 0 means an item without relevant rows, or with negative ones only, leaves the
  // maximum unchanged.
  float largest = 0.0f;
  for (const ItemAttributeData& row : rows) {
    if (item.IsRelevantAttribute(row.GetAttributeIdentifierType())) largest = std::max(largest, row.StartValue());
  }
  return largest;
}

std::vector<ItemAttributeData> DeckExtensions::GetDeckAttributes(const gameplay_data::Deck& deck,
                                                                 const ItemAttributeFactory& factory) {
  const gameplay_data::PlayerItemInfoPtr character = deck.TryGetItemInfo(gameplay_data::ItemType::Character);
  if (!character || !character->ItemId()) throw std::out_of_range("The deck has no character");
  const std::string& character_id = *character->ItemId();
  std::vector<ItemAttributeData> result =
      factory.GetItemAttributes(*factory.Catalogue().GetItemConfig(character_id), character->Level());

  // Gathered in full before any row is added, since a string is parsed against the whole set, the
  // character and the string itself included. Empty slots are left out.
  std::vector<gameplay_data::ServerItem> equipped;
  for (const auto& [type, item] : deck.Items()) {
    if (item && item->ItemId()) equipped.push_back({*item->ItemId(), item->Level()});
  }
  for (const gameplay_data::ServerItem& item : equipped) {
    // The character's rows are already the base of the result; adding them again would count them
    // twice.
    if (item.Id == character_id) continue;
    const gameplay_data::ItemConfigPtr config = factory.Catalogue().GetItemConfig(item.Id);
    const std::vector<ItemAttributeData> rows = config->IsString() ? factory.GetConsumableAttributes(*config, equipped)
                                                                   : factory.GetItemAttributes(*config, item.Level);
    // Rows are matched by index, not by type, so this relies on the parser giving the same
    // attribute order for each item. With 4 rows against 5, indices 3 down to 0 are combined and
    // the fifth stays as it was; with no rows the loop body does not run.
    for (size_t n = std::min(rows.size(), result.size()); n-- > 0;) result[n].Combine(rows[n]);
  }
  return result;
}

int32_t DeckExtensions::GetDeckPower(const gameplay_data::Deck& deck, const ItemAttributeFactory& factory) {
  int64_t power = 0;
  // Each combined row is floored before it is added: 10.6 and 20.6 give 10 + 20 = 30, not 31. The
  // 64-bit sum lets the clamp below cap a large total instead of letting it overflow.
  for (const ItemAttributeData& row : GetDeckAttributes(deck, factory)) power += static_cast<int64_t>(row.StartValue());
  return static_cast<int32_t>(std::clamp<int64_t>(power, INT32_MIN, INT32_MAX));
}

}  // namespace assets
