#pragma once

// BagMiniView is a small bag icon with its card count, used in the list of a
// tour's bag rewards; a tap opens the bag's content tooltip (a
// TooltipBagContentView with no rerolls) under its tooltip holder.
// Frame-loop only.

#include <optional>
#include <string>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace economy {

class BagMiniView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _image;
  engine::Weak<ui::Text> _amount;
  engine::Weak<engine::GameObject> _tooltipHolder;
  // The builder of the tooltip (a TooltipBagContentView).
  std::string _tooltipTemplate;

  // Keeps the summary; the count reads "x" and the grouped total.
  void SetSummary(const metagame::BagSummary& summary);
  const metagame::BagSummary& Summary() const { return _summary; }
  void SetSprite(std::optional<engine::Sprite> sprite);
  // The icon's button: a new tooltip of the kept summary, shown.
  void OnClick();

 private:
  metagame::BagSummary _summary;
};

}  // namespace economy
