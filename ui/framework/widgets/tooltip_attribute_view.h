#pragma once

// TooltipAttributeView is the tooltip of an attribute row: the base tooltip's
// bubble and text with the attribute's icon and name, the bubble and its
// pointer placed on the side the anchor names. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/tooltip_view.h"

namespace framework::widgets {

class TooltipAttributeView : public TooltipView {
 public:
  // Where the tooltip opens beside the row. Values are stored in templates.
  enum class Anchor : uint8_t { Top = 0, Left = 1, Right = 2 };
  // Why 180: half the bubble's width, so the pointer sits on the row's edge.
  static constexpr float kSideOffset = 180.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _tooltipBody;
  engine::Weak<ui::RectTransform> _tooltipTriangle;
  engine::Weak<ui::Image> _attributeIcon;
  engine::Weak<ui::Text> _attributeName;

  // Icon, name and description; `Right` puts the body at (-180, 0) and the
  // pointer at (180, 0), `Left` the mirror image, `Top` keeps the template's.
  void Setup(std::optional<engine::Sprite> attributeIcon, const std::string& attributeName,
             const std::string& description, Anchor anchor);
};

}  // namespace framework::widgets
