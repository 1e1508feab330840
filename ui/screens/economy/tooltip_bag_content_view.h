#pragma once

// TooltipBagContentView is the bubble that tells what a bag holds: its
// total of cards and the rare, epic and unique counts (a BagContentPanel:
// a rarity the bag lacks hides, none of the three leaves the total alone),
// and, when the bag grants rerolls, their count ("prize_rerolls_count" with
// "x<rerolls>") in place of the arrows. It is a TooltipView: shown once and discarded on
// Hide. BuildTemplate makes the registered template. Frame-loop only.

#include <cstdint>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/tooltip_view.h"
#include "ui/screens/economy/bag_content_view.h"

namespace economy {

inline constexpr const char* kTooltipBagContentViewBuilder = "economy.TooltipBagContentView";

class TooltipBagContentView : public framework::widgets::TooltipView {
 public:
  // ---- Template fields ----
  engine::Weak<BagContentPanel> _bagContent;
  std::vector<engine::Weak<engine::GameObject>> _arrows;
  std::vector<engine::Weak<engine::GameObject>> _rerollComponents;
  engine::Weak<ui::Text> _labelRerolls;

  // The counts of `summary` (a rarity it lacks counts 0); the arrows shown
  // for rerolls < 1, the reroll parts for rerolls > 0.
  void Setup(const metagame::BagSummary& summary, int32_t rerolls);

  // The bubble "BagTooltipBubble" with the content panel's parts named
  // "BagTooltip<part>" (BagContentPanel::BuildTemplate), the arrow
  // "BagTooltipArrow" and the reroll line "BagTooltipRerolls" (its label
  // "BagTooltipRerollsLabel"); no transitions.
  static void BuildTemplate(engine::GameObject& root);
};

}  // namespace economy
