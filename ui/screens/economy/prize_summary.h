#pragma once

// PrizeSummary is the closing grid of a bag: filled card by card while the
// prizes come out (item cards for cards and characters, consumable cards for
// strings, coins and gems) and shown when the sequence ends. After a reroll
// phase the presenter removes the item cards and adds the final ones again;
// the consumable cards stay. Frame-loop only.

#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/prize_grid_view.h"

namespace economy {

class PrizeSummary : public PrizeGridView {
 public:
  // ---- Template fields ----
  std::string _consumableCardTemplate;
  engine::Weak<engine::GameObject> _summaryTitle;
  engine::Weak<engine::GameObject> _tapToContinue;
  std::optional<engine::Sprite> goldCardImage;
  std::optional<engine::Sprite> diamondsCardImage;
  std::optional<engine::Sprite> singleDiamondCardImage;

  void SetUp(int32_t prizeCount) { ChooseLayout(prizeCount); }
  // Into the grid that receives the next card; `position` (or -1, the end)
  // places item cards only. Lowers the remaining count.
  void AddCard(const BagItemPrizeData& prize, int position = -1);
  void AddCoinCard(int32_t coins);
  void AddGemCard(int32_t gems);
  // The new prize takes the old card's place in the grid that held it; a
  // name no card shows adds the prize as AddCard does.
  void ReplaceCard(const std::string& oldName, const BagItemPrizeData& newPrize);
  // Destroys the item card of that name; its place in its grid, or -1.
  int RemoveCard(const std::string& name) { return RemoveItemCard(name); }
  // Every item card, last first.
  void RemoveAllCards();
  void ShowPrizeSummary();
  void SetPrizesRemaining(int32_t remaining) { _prizesRemaining = remaining; }

 private:
  void AddCardTo(engine::GameObject& container, const BagItemPrizeData& prize, int position);
};

}  // namespace economy
