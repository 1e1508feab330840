#pragma once

// AttributeCompareView is one comparison row of two attribute values, the
// player's on the left and the opponent's on the right: a title, a
// description for its tooltip, two value bars, two optional maximum bars
// and two arrows. The team and deck screens own its look and layout; the
// deck comparison panel sees only this interface, declared here, below
// both. Frame-loop only.

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"

namespace framework::widgets {

class AttributeCompareView : public engine::Component {
 public:
  // The left side: icon, value as text, bar at the normalised value; the
  // value is kept for the arrows; animPlay plays the side's effect player.
  virtual void SetupLeftAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                                  bool animPlay) = 0;
  virtual void SetupRightAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                                   bool animPlay) = 0;
  // The maximum bars.
  virtual void SetupLeftFullAttribute(float value, float normalizedValue) = 0;
  virtual void SetupRightFullAttribute(float value, float normalizedValue) = 0;
  // The title (upper case) and the tooltip's description.
  virtual void SetupAttributeInfo(const std::string& name, const std::string& description) = 0;
  // The arrow on the side with the larger value; equal values leave the
  // arrows as they are.
  virtual void UpdateArrows(bool animPlay) = 0;
  // Both sides empty with `icon`, bars at zero, arrows hidden.
  virtual void ResetAtttributes(std::optional<engine::Sprite> icon) = 0;
};

}  // namespace framework::widgets
