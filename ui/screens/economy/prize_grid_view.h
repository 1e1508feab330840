#pragma once

// PrizeGridView is what the bag's two prize grids share: the layout chosen
// from the prize count (the default configuration up to 9 prizes, else the
// adaptive one, whose last n mod columns cards fill a second grid for the
// last row), the item cards they create, found again by their displayed
// name, and the release of those cards' picture callbacks.
// PrizeSummaryConfig is the data asset of one layout. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/layout.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/item_card_view.h"

namespace economy {

struct PrizeSummaryConfig {
  int32_t ColumnCount = 3;
  engine::Vector2 CellSize{300.0f, 420.0f};
  engine::Vector2 Spacing{20.0f, 20.0f};

  // A fixed column count, the cell size and the spacing.
  void ApplyTo(ui::GridLayoutGroup& grid) const;
};

class PrizeGridView : public engine::Component {
 public:
  static constexpr int32_t MaxItemsBeforeAdaptLayout = 9;

  // ---- Template fields ----
  engine::Weak<ui::GridLayoutGroup> _gridContainer;
  engine::Weak<ui::GridLayoutGroup> _lastRowContainer;
  PrizeSummaryConfig _adaptativeLayoutConfig;
  PrizeSummaryConfig _defaultLayoutConfig;
  std::string _itemCardTemplate;

  // Every card releases its picture callbacks.
  void CleanItemCardViews();

  // The live item cards, in the order created.
  std::vector<ItemCardView*> Cards() const;
  int32_t PrizesInLastRow() const { return _prizesInLastRow; }
  int32_t PrizesRemaining() const { return _prizesRemaining; }

 protected:
  // Sets the remaining count and applies the layout for `prizeCount` to both grids.
  void ChooseLayout(int32_t prizeCount);
  // The main grid while fewer cards are due than the last row holds, else the last-row grid.
  engine::GameObject* ReceivingContainer() const;
  // An item card under `container` set up as a summary card, joined to the
  // cards and put at `position` among its siblings (the end for -1); null
  // when the template builds no card.
  ItemCardView* CreateItemCard(const BagItemPrizeData& prize, engine::GameObject& container, int position);
  // The first card showing that name, or null.
  ItemCardView* FindCard(const std::string& name) const;
  // Destroys the card of that name; answers its place among its container's
  // children, or -1 when no card has that name.
  int RemoveItemCard(const std::string& name) { return RemoveItemCard(FindCard(name)); }
  // The same for one card (-1 for null).
  int RemoveItemCard(ItemCardView* card);

  int32_t _prizesInLastRow = -1;
  int32_t _prizesRemaining = 0;
  std::vector<engine::Weak<ItemCardView>> _cards;
};

// The place of `object` among its parent's children; -1 without a parent.
int SiblingIndexOf(const engine::GameObject& object);

}  // namespace economy
