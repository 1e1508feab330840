/*
 * Picks a grid layout from the prize count and makes, finds and removes the item cards that a
 * prize view shows. ChooseLayout sets the remaining count and the size of the last row, and
 * ReceivingContainer compares the two to name the grid for the next card, so the layout has to be
 * chosen before cards are placed by it. Cards are held by weak handles, which lookups resolve on
 * each use and skip when the card is gone.
 */
#include "ui/screens/economy/prize_grid_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace economy {

void PrizeSummaryConfig::ApplyTo(ui::GridLayoutGroup& grid) const {
  grid.SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid.SetConstraintCount(ColumnCount);
  grid.SetCellSize(CellSize);
  grid.SetSpacing(Spacing);
}

int SiblingIndexOf(const engine::GameObject& object) {
  const engine::GameObject* parent = object.Parent();
  if (!parent) return -1;
  const auto& children = parent->Children();
  const auto found = std::find(children.begin(), children.end(), &object);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void PrizeGridView::ChooseLayout(int32_t prizeCount) {
  _prizesRemaining = prizeCount;
  const PrizeSummaryConfig* config = &_defaultLayoutConfig;
  // -1 stays below a remaining count of zero or more, so ReceivingContainer then answers the main
  // grid.
  _prizesInLastRow = -1;
  if (prizeCount > MaxItemsBeforeAdaptLayout) {
    const ui::GridLayoutGroup* grid = _gridContainer.Get();
    // Floored at 1 so that the modulo below cannot divide by zero; 10 prizes over 4 columns leave
    // 2 for the last row, 12 leave 0.
    const int32_t columns = grid ? std::max(1, grid->ConstraintCount()) : 1;
    _prizesInLastRow = prizeCount % columns;
    config = &_adaptativeLayoutConfig;
  }
  for (const auto* container : {&_gridContainer, &_lastRowContainer}) {
    if (ui::GridLayoutGroup* grid = container->Get()) config->ApplyTo(*grid);
  }
}

engine::GameObject* PrizeGridView::ReceivingContainer() const {
  // With 10 prizes and 2 in the last row, counts 10 down to 3 go to the main grid, 2 and 1 to the
  // last row.
  const auto& container = _prizesInLastRow < _prizesRemaining ? _gridContainer : _lastRowContainer;
  ui::GridLayoutGroup* grid = container.Get();
  return grid ? &grid->GetGameObject() : nullptr;
}

ItemCardView* PrizeGridView::CreateItemCard(const BagItemPrizeData& prize, engine::GameObject& container,
                                            int position) {
  auto* card = GetWorld().Instantiate<ItemCardView>(_itemCardTemplate, &container);
  if (!card) return nullptr;
  card->SetupSummaryCard(prize.Rarity(), prize.Sprite(), prize.IsNewCard(), prize.Name(), prize.RelevantAttributes(),
                         prize.Quantity());
  // Joined at the end even when `position` puts the card earlier among its siblings, so the two
  // orders can differ.
  _cards.emplace_back(card);
  if (position >= 0) card->GetGameObject().SetSiblingIndex(position);
  return card;
}

std::vector<ItemCardView*> PrizeGridView::Cards() const {
  std::vector<ItemCardView*> cards;
  for (const auto& card : _cards) {
    if (ItemCardView* live = card.Get()) cards.push_back(live);
  }
  return cards;
}

ItemCardView* PrizeGridView::FindCard(const std::string& name) const {
  for (const auto& card : _cards) {
    if (ItemCardView* live = card.Get(); live && live->Name() == name) return live;
  }
  return nullptr;
}

int PrizeGridView::RemoveItemCard(ItemCardView* card) {
  if (!card) return -1;
  engine::GameObject& object = card->GetGameObject();
  const int position = SiblingIndexOf(object);
  std::erase_if(_cards, [card](const engine::Weak<ItemCardView>& held) { return held.Get() == card; });
  // Taken off at once, so the replacement takes its place: the destroy waits for the frame's end.
  object.GetTransform().SetParent(nullptr, false);
  GetWorld().Destroy(&object);
  return position;
}

void PrizeGridView::CleanItemCardViews() {
  for (ItemCardView* card : Cards()) card->DisposePromiseUsecase();
}

}  // namespace economy
