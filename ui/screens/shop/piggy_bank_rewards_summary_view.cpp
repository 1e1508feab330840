/*
 * Turns reward types and amounts into cells under the template's rows, and rewrites the amount of
 * a single cell later. The type-based calls look up the art and end in AddReward, which counts the
 * reward, picks a row, instantiates the cell template and fills the cell in. Placement keeps no
 * cursor: the row is worked out each time from the cells already under the rows, and no method
 * here removes a cell. `_piggyBankAssets` has to be set before rewards are added by type, since
 * without it no type has art.
 */
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

const assets::PiggyBankSummaryAssets* PiggyBankRewardsSummaryView::FindAssets(const std::string& type) const {
  if (!_piggyBankAssets) return nullptr;
  for (const assets::PiggyBankSummaryAssets& entry : _piggyBankAssets->SummaryAssets) {
    if (entry.Type == type) return &entry;
  }
  return nullptr;
}

void PiggyBankRewardsSummaryView::AddRewardOfType(const std::string& type, const std::optional<std::string>& subType,
                                                  int32_t amount) {
  // The null icon and the empty key stand for the type's own art; the longer overload replaces
  // both.
  AddRewardOfType(type, subType, amount, nullptr, "");
}

void PiggyBankRewardsSummaryView::AddRewardOfType(const std::string& type, const std::optional<std::string>&,
                                                  int32_t amount, assets::SpritePromisePtr icon,
                                                  const std::string& nameKey) {
  const assets::PiggyBankSummaryAssets* art = FindAssets(type);
  if (!art) {
    // Leaves before the count goes up, so a type without art uses up none of the summary's
    // capacity.
    core::Logger::LogWarning("Piggy-bank summary has no art for reward type {Type}", type);
    return;
  }
  if (!icon) icon = std::make_shared<assets::AssetPromise<assets::SpriteAsset>>(art->Icon);
  AddReward(icon, amount, art->formatRewardAmount, art->isSingleIcon, nameKey.empty() ? art->TitleKey : nameKey,
            art->TitleColor, art->expandedSize);
}

void PiggyBankRewardsSummaryView::AddReward(const assets::SpritePromisePtr& icon, int32_t amount, bool formatReward,
                                            bool isSingleReward, const std::string& titleKey,
                                            const engine::Gradient& titleGradient, int32_t expandedSize) {
  // Counted ahead of the spacing test below, so the seventh reward already sees 7 > 6 and applies
  // the spacing.
  ++_elementsCount;
  engine::World& world = GetWorld();
  const std::string title = economy::ToUpperLocalized(world, economy::Localized(world, titleKey));
  engine::GameObject* row = GetNextRowTransform();
  if (!row) return;
  auto* cell = world.Instantiate<SmallRewardView>(_cellTemplate, row);
  if (!cell) return;
  cell->SetRewardIcon(icon);
  // Comes after the cell exists, so a failed instantiation does not reveal an empty row.
  row->SetActive(true);
  if (formatReward) {
    cell->SetFormattedRewardAmount(amount);
  } else {
    cell->SetRewardAmount(amount);
  }
  cell->SetIsSingleRewardLayout(isSingleReward);
  cell->SetTitle(title);
  cell->SetTitleGradient(titleGradient);
  cell->SetShowTitle(_showTitle);
  cell->SetRewardAmountColor(_amountColor);
  cell->SetExpandedSize(expandedSize);
  if (_manyElementsSpacing > 0.0f && _elementsCount > kManyElementsAbove) {
    if (ui::VerticalLayoutGroup* layout = _vlg.Get()) layout->SetSpacing(_manyElementsSpacing);
  }
}

std::vector<SmallRewardView*> PiggyBankRewardsSummaryView::CellsOf(const engine::GameObject& row) {
  std::vector<SmallRewardView*> cells;
  for (engine::GameObject* child : row.Children()) {
    // Children without a SmallRewardView take up no place in the row.
    if (auto* cell = child->GetComponent<SmallRewardView>()) cells.push_back(cell);
  }
  return cells;
}

engine::GameObject* PiggyBankRewardsSummaryView::GetNextRowTransform() const {
  engine::GameObject* last = nullptr;
  for (const engine::Weak<engine::GameObject>& weak : _rows) {
    engine::GameObject* row = weak.Get();
    if (!row) continue;
    // With 3 and 1 cells in two rows the second is returned; with 3 and 3 neither has room, and
    // the last live row takes the extra cell.
    if (static_cast<int32_t>(CellsOf(*row).size()) < ItemsPerRow) return row;
    last = row;
  }
  return last;
}

void PiggyBankRewardsSummaryView::SetRewardAmount(int32_t index, int32_t amount, bool formatReward,
                                                  bool highlightAmount) {
  const size_t rowIndex = static_cast<size_t>(index / ItemsPerRow);
  // Division truncates toward zero, so -1 / 3 is row 0 and would pass the range test; the sign
  // test stops it. Index 4 gives row 1, place 1.
  if (index < 0 || rowIndex >= _rows.size()) return;
  engine::GameObject* row = _rows[rowIndex].Get();
  if (!row) return;
  const std::vector<SmallRewardView*> cells = CellsOf(*row);
  const size_t place = static_cast<size_t>(index % ItemsPerRow);
  if (place >= cells.size()) return;
  SmallRewardView* cell = cells[place];
  if (formatReward) {
    cell->SetFormattedRewardAmount(amount);
  } else {
    cell->SetRewardAmount(amount);
  }
  // Set on each call, so a later call without the highlight brings the normal colour back.
  cell->SetRewardAmountColor(highlightAmount ? _amountColorHightlight : _amountColor);
}

void PiggyBankRewardsSummaryView::AddExtraPrizesLabel() {
  engine::GameObject* label = _extraPrizesLabel.Get();
  // Asked for once the cells are placed, since the answer depends on them: after five cells it is
  // the second row, which holds two.
  engine::GameObject* row = GetNextRowTransform();
  if (!label || !row) return;
  label->SetSiblingIndex(row->ChildCount() - 1);
  label->SetActive(true);
}

}  // namespace shop
