#pragma once

// PhysicsAggregator turns an equipped set into the attribute records of a
// match profile: the character gives the base, equipment adds to it, the
// String multiplies stamina and brings its skills. Client and match server
// run the same rules over the same catalogue, so both compute identical
// attributes. Stateless between calls; every call returns new records.

#include <memory>
#include <span>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/physics_attributes.h"
#include "gameplay_data/player_item_info.h"

namespace gameplay_data {

class PhysicsAggregator {
 public:
  // The catalogue must outlive the aggregator.
  explicit PhysicsAggregator(const IItemConfigCollection& catalogue) : catalogue_(catalogue) {}

  // Each throws std::out_of_range (after the catalogue's log) for an id the
  // catalogue lacks or a level without physics; no partial record.
  PhysicsAttributes AggregateItems(std::span<const ServerItem> items) const;
  DeckDependentAttributes GetDeckDependentAttributes(std::span<const ServerItem> items) const;
  // A clone of the first String's skills, so a match never moves the
  // catalogue's usage positions. The speed has no influence on the result.
  StringSkillsAttributes GetStringSkillsAttributes(float deck_final_character_speed,
                                                   std::span<const ServerItem> items) const;

  // v rounded to two decimals (ties to even) when |v| is above the smallest
  // positive float, else 1: 0 means "no change".
  static float RelativeBuff(float v);

 private:
  static void SetBasicItem(PhysicsAttributes& a, const PhysicsItemInfo& p, const ConstantPhysicsItemInfo& c);
  static void CombineItemAbsolute(PhysicsAttributes& a, const PhysicsItemInfo& p);
  static void CombineString(PhysicsAttributes& a, const PhysicsItemInfo& p);

  const IItemConfigCollection& catalogue_;
};

// The three attribute records of one participant, aggregated from its items by a new aggregator. When
// `bot_physics` is given the physics are then overridden from it (the "physics" of the bot's entry), and the string
// skills read the overridden character speed. Throws what the aggregator and OverrideBotAttributes throw.
std::shared_ptr<AttributesWrapper> AggregateProfileAttributes(const IItemConfigCollection& catalogue,
                                                              std::span<const ServerItem> items,
                                                              const core::Json* bot_physics = nullptr);

}  // namespace gameplay_data
