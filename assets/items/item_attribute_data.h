#pragma once

// ItemAttributeData is one displayed attribute row: type, localized name and
// description (resolved once, at construction), icon, raw start value, bar
// maximum, relevance flag, tier and buff, and the normalisation used by the
// comparison panels. Value texts and deltas always start from the floored
// start value. A plain record owned by whoever asked for it; every parser call
// makes new ones. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/attribute_identifier.h"
#include "platform/engine/sprite.h"

namespace assets {

class ItemAttributeData {
 public:
  // (raw start value, slowdown factor) -> normalised value.
  using Normalization = std::function<float(float value, float slowdown_factor)>;

  // REQUIRES: `displayer` is set. Looks the name and description up now.
  ItemAttributeData(std::shared_ptr<const IAttributeDisplayer> displayer, AttributeIdentifierType type,
                    float start_value, float max_value, bool relevant_to_display,
                    metagame::IMetagameLocalization& localization);

  AttributeIdentifierType GetAttributeIdentifierType() const { return identifier_.Type(); }
  std::string AttributeIconName() const { return identifier_.GetAttributeIconName(); }
  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  float MaxValue() const { return max_value_; }
  // As stored, not rounded.
  float RawStartValue() const { return start_value_; }

  // The start value floored to a whole number (-0.5 gives -1).
  float StartValue() const;
  // Raw start value / max value; a max of 0 gives an infinite or NaN result, unchanged.
  float GetStartValueNormalized() const { return start_value_ / max_value_; }
  // The last subscribed normalisation of (raw start value, factor); 0 when none is subscribed.
  float GetStartValueNormalizedBySlowdownFactor(float slowdown_factor) const;
  std::string GetDisplayValue() const;
  // other.StartValue() - StartValue(), as a whole number.
  int32_t GetDeltaValue(const ItemAttributeData& other) const;
  // This row's displayer applied to other.StartValue() - StartValue().
  std::string GetDeltaDisplayValue(const ItemAttributeData& other) const;
  // Adds the other's raw start value to this one's.
  void Combine(const ItemAttributeData& other) { start_value_ += other.start_value_; }

  ItemAttributeData& SetAttributeSprite(std::optional<engine::Sprite> sprite);
  ItemAttributeData& SetAttributeTier(int16_t tier);
  ItemAttributeData& SetAttributeBuff(float buff);
  const std::optional<engine::Sprite>& GetAttributeSprite() const { return sprite_; }
  bool IsRelevantToDisplay() const { return relevant_to_display_; }
  int16_t AttributeTier() const { return tier_; }
  float AttributeBuff() const { return buff_; }

  // The id to unsubscribe with; ids are never reused by a record.
  int SubscribeNormalization(Normalization normalization);
  void UnsubscribeNormalization(int id);

 private:
  // Fixed after construction.
  std::shared_ptr<const IAttributeDisplayer> displayer_;
  float max_value_;
  bool relevant_to_display_;
  std::string description_;
  std::string name_;
  AttributeIdentifier identifier_;
  // Changed by the setters and Combine.
  std::optional<engine::Sprite> sprite_;
  float start_value_;
  int16_t tier_ = 0;
  float buff_ = 0;
  std::vector<std::pair<int, Normalization>> normalizations_;
  int next_normalization_id_ = 1;
};

}  // namespace assets
