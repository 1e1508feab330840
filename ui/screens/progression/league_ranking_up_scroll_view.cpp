/*
 * Builds a fixed set of rows around the player's new place and animates the player's climb from
 * the old one. SetRankingInfo creates the objects, stacks them and files rows and offsets by
 * pre-match place; StartSwapAnimation needs those maps, so it runs afterwards. During the
 * animation the outer rows keep their positions as reference points while only their inner
 * rectangles move, and the labels are rewritten as each move ends.
 */
#include "ui/screens/progression/league_ranking_up_scroll_view.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace progression {

void LeagueRankingUpScrollView::SetLeagueRewardInfo(std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                                    const assets::BagAssetsFactory* factory) {
  _rewardsInfo = std::move(rewards_info);
  _bagAssetsFactory = factory;
}

const metagame::LeaguePlayerEntry* LeagueRankingUpScrollView::EntryOfPlace(int32_t place) const {
  for (const auto& entry : _entries) {
    if (entry && entry->Rank() == place) return entry.get();
  }
  return nullptr;
}

// `place` is separate from the entry's own rank because the animation shows an entry at a place it
// did not hold before; the bag follows `place`.
void LeagueRankingUpScrollView::SetupRow(LeagueRankingViewCell& row, const metagame::LeaguePlayerEntry& entry,
                                         int32_t place) const {
  row.Setup(entry.Name(), place, entry.Earnings());
  if (const std::optional<LeaguePlaceBag> bag = LeagueBagForPlace(_rewardsInfo, place)) {
    row.SetupBag(_bagAssetsFactory ? _bagAssetsFactory->GetBagSprite(bag->type) : std::nullopt, nullptr);
  } else {
    row.HideBag();
  }
}

void LeagueRankingUpScrollView::SetRankingInfo(const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                               int32_t promotion, int32_t demotion, int32_t previous_place,
                                               int32_t new_place) {
  ui::RectTransform* content = _content.Get();
  if (!content) return;
  _entries = entries;
  _rows = LeagueRankingRows(static_cast<int32_t>(entries.size()), promotion, demotion);
  _oldPos = previous_place;
  _newPos = new_place;
  const int32_t count = _rows.RowCount();
  for (int32_t index = 0; index < count; ++index) {
    const int32_t entry_index = _rows.EntryForRow(index);
    const bool promotion_line = index == _rows.PromotionLineRow();
    const bool demotion_line = index == _rows.DemotionLineRow();
    // A line is tied to the last entry above the promotion line or the first below the demotion line.
    const int32_t tied = promotion_line  ? _rows.EntryForRow(index - 1)
                         : demotion_line ? _rows.EntryForRow(index + 1)
                                         : entry_index;
    // With P = 3 the promotion line is row 3, tied to entry 2, so the line passes these checks
    // exactly when that entry does.
    if (tied < 0 || tied >= static_cast<int32_t>(entries.size()) || !entries[tied]) continue;
    const metagame::LeaguePlayerEntry& entry = *entries[tied];
    // For new place 20 this keeps ranks 10 to 30, plus the player's row from farther away.
    if (std::abs(new_place - entry.Rank()) > kPlacesAround && !entry.IsPlayer()) continue;
    const std::string& builder = promotion_line  ? promotionLineTemplate
                                 : demotion_line ? demotionLineTemplate
                                                 : rowTemplate;
    engine::GameObject* object = GetWorld().Instantiate(builder, &content->GetGameObject());
    ui::RectTransform* rect = object ? ui::RectTransform::Of(*object) : nullptr;
    if (!rect) continue;
    // Counts the objects built, not list rows, so skipped rows leave no gap. The third object has
    // top 330.
    const float top = kRowPitch * static_cast<float>(_instantiatedCellsCount);
    if (!promotion_line && !demotion_line) _anchoredPositions[entry.Rank()] = top;
    ++_instantiatedCellsCount;
    // Rows stack down from the content's top edge, their anchors at its top-left corner.
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    // The pivot is the centre, so half the height goes on top of the offset: top 330 with a height
    // of 165 gives y = -412.5.
    rect->SetAnchoredPosition({content->SizeDelta().x / 2.0f, -top - rect->SizeDelta().y / 2.0f});
    if (promotion_line || demotion_line) continue;
    auto* row = object->GetComponent<LeagueRankingViewCell>();
    if (!row) continue;
    SetupRow(*row, entry, entry.Rank());
    if (entry.IsPlayer()) row->SetCurrentPlayer(true);
    _cellMap[entry.Rank()] = row;
  }
  content->SetSizeDelta({content->SizeDelta().x, kRowPitch * static_cast<float>(_instantiatedCellsCount)});
  const auto at = _anchoredPositions.find(new_place);
  const float p = at != _anchoredPositions.end() ? at->second : 0.0f;
  // Scrolls so that the new place starts 577.5 below the top: an offset of 1650 gives 1072.5. A
  // place in the first rows, or one not built, leaves the content at 0.
  content->SetAnchoredPosition({0.0f, std::max(0.0f, p - kTopMargin)});
}

LeagueRankingViewCell* LeagueRankingUpScrollView::RowOfPlace(int32_t place) const {
  const auto it = _cellMap.find(place);
  return it != _cellMap.end() ? it->second.Get() : nullptr;
}

ui::RectTransform* LeagueRankingUpScrollView::InnerOf(const LeagueRankingViewCell& row) {
  const ui::Image* background = row._background.Get();
  return background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
}

ui::RectTransform* LeagueRankingUpScrollView::RemoveCellFromContainer(LeagueRankingViewCell& row) {
  ui::RectTransform* content = _content.Get();
  ui::RectTransform* inner = InnerOf(row);
  ui::RectTransform* rect = row.GetRectTransform();
  if (!content || !inner || !rect) return nullptr;
  inner->SetPivot({0.5f, 0.5f});
  inner->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  inner->GetTransform().SetParent(&content->GetTransform(), false);
  inner->SetSizeDelta(rect->SizeDelta());
  // The inner rectangle now has the same parent, anchors and pivot as its row, so the row's
  // position puts it on the same spot.
  inner->SetAnchoredPosition(rect->AnchoredPosition());
  inner->GetTransform().SetAsLastSibling();
  // The emptied row stays in the content, because the row above still measures its slide against
  // it.
  rect->GetTransform().SetSiblingIndex(1);
  return inner;
}

engine::Routine LeagueRankingUpScrollView::StartSwapAnimation() {
  if (ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
  co_await engine::WaitSeconds{kStartDelay};
  // Looked up after the wait, since rows can be destroyed meanwhile.
  LeagueRankingViewCell* target = RowOfPlace(_oldPos);
  LeagueRankingViewCell* new_row = RowOfPlace(_newPos);
  const metagame::LeaguePlayerEntry* player = EntryOfPlace(_oldPos);
  if (!target || !new_row || !player || !new_row->GetRectTransform()) co_return;
  const float a = new_row->GetRectTransform()->AnchoredPosition().y;
  if (ui::RectTransform* lifted = RemoveCellFromContainer(*target)) {
    const engine::Weak<LeagueRankingUpScrollView> self = this;
    const engine::Weak<LeagueRankingViewCell> weak_target = target;
    // The target is in the content's coordinates: a = -412.5 gives -420.75. The handler copies the
    // entry and holds weak references, so it may run after the view or row is gone.
    ui::TweenAnchoredPositionY(*lifted, a - kLiftOffset, kMoveDuration)
        .SetEase(ui::Ease::kOutExpo)
        .OnComplete([self, weak_target, entry = *player] {
          LeagueRankingUpScrollView* view = self.Get();
          LeagueRankingViewCell* row = weak_target.Get();
          if (!view || !row) return;
          view->SetupRow(*row, entry, view->_newPos);
          row->SetCurrentPlayer(true);
        });
  }
  const int32_t row_count = _rows.RowCount();
  for (const auto& [k, weak_row] : _cellMap) {
    // Moving from 8 to 5 slides places 5, 6 and 7. When the new place is not above the old one, no
    // row passes.
    if (k < _newPos || k >= _oldPos) continue;
    LeagueRankingViewCell* row = weak_row.Get();
    LeagueRankingViewCell* below = RowOfPlace(k + 1);
    const metagame::LeaguePlayerEntry* entry = EntryOfPlace(k);
    ui::RectTransform* inner = row ? InnerOf(*row) : nullptr;
    if (!row || !below || !entry || !inner || !row->GetRectTransform() || !below->GetRectTransform()) continue;
    // A better place gets a higher sibling index, so a sliding row is drawn over the one below it.
    row->GetTransform().SetSiblingIndex(row_count - k - 1);
    // With rows 165 high, neighbouring slots give -165, but a line between the two rows makes it
    // -330. The distance is relative because the inner rectangle is still a child of its own row.
    const float down = below->GetRectTransform()->AnchoredPosition().y - row->GetRectTransform()->AnchoredPosition().y;
    const engine::Weak<LeagueRankingUpScrollView> self = this;
    ui::TweenAnchoredPositionY(*inner, down, kMoveDuration)
        .OnComplete([self, weak = engine::Weak<LeagueRankingViewCell>(row), entry = *entry, place = k] {
          LeagueRankingUpScrollView* view = self.Get();
          LeagueRankingViewCell* live = weak.Get();
          if (view && live) view->SetupRow(*live, entry, place + 1);
        });
  }
}

}  // namespace progression
