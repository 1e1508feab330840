/*
 * Derives what a row shows from one raw start value. Display texts and both deltas pass through
 * StartValue, while normalisation receives the raw number. No result is cached, so a Combine shows
 * up in the next call of each.
 */
#include "assets/items/item_attribute_data.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace assets {

ItemAttributeData::ItemAttributeData(std::shared_ptr<const IAttributeDisplayer> displayer, AttributeIdentifierType type,
                                     float start_value, float max_value, bool relevant_to_display,
                                     metagame::IMetagameLocalization& localization)
    : displayer_(std::move(displayer)),
      max_value_(max_value),
      relevant_to_display_(relevant_to_display),
      identifier_(type),
      start_value_(start_value) {
  assert(displayer_ != nullptr);
  // Assigned in the body because both strings are declared before identifier_ and so are
  // initialised first; asking it from the initialiser list would read an unconstructed member.
  name_ = identifier_.GetAttributeLabel(localization);
  description_ = identifier_.GetAttributeDescription(localization);
}

float ItemAttributeData::StartValue() const { return std::floor(start_value_); }

float ItemAttributeData::GetStartValueNormalizedBySlowdownFactor(float slowdown_factor) const {
  // Without a subscriber the record has no normalisation to ask: the bar stays empty.
  if (normalizations_.empty()) return 0.0f;
  return normalizations_.back().second(start_value_, slowdown_factor);
}

std::string ItemAttributeData::GetDisplayValue() const { return displayer_->GetDisplayFormatted(StartValue()); }

int32_t ItemAttributeData::GetDeltaValue(const ItemAttributeData& other) const {
  // Both sides are floored before the subtraction: 87.9 against 90.2 gives 90 - 87 = 3, where the
  // raw 2.3 would truncate to 2.
  return TruncateToInt32(other.StartValue() - StartValue());
}

std::string ItemAttributeData::GetDeltaDisplayValue(const ItemAttributeData& other) const {
  return displayer_->GetDisplayFormatted(other.StartValue() - StartValue());
}

ItemAttributeData& ItemAttributeData::SetAttributeSprite(std::optional<engine::Sprite> sprite) {
  sprite_ = std::move(sprite);
  return *this;
}

ItemAttributeData& ItemAttributeData::SetAttributeTier(int16_t tier) {
  tier_ = tier;
  return *this;
}

ItemAttributeData& ItemAttributeData::SetAttributeBuff(float buff) {
  buff_ = buff;
  return *this;
}

int ItemAttributeData::SubscribeNormalization(Normalization normalization) {
  const int id = next_normalization_id_++;
  // An empty function uses up an id but is not stored, so back() never yields a callable that
  // throws when invoked.
  if (normalization) normalizations_.emplace_back(id, std::move(normalization));
  return id;
}

void ItemAttributeData::UnsubscribeNormalization(int id) {
  // The order of the rest is kept, so removing the newest hands over to the one subscribed before
  // it; an unknown id removes nothing.
  std::erase_if(normalizations_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace assets
