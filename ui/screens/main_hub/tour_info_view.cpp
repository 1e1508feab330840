/*
 * Writes the popup's localized texts, instantiates bag rows under the grid, and runs one
 * transition player forwards for entering and backwards for leaving. Fields are resolved from
 * their weak references at each use, so a missing text is skipped, and both transitions still
 * report completion without a player.
 */
#include "ui/screens/main_hub/tour_info_view.h"

#include <string>
#include <utility>

#include "core/logging/logger.h"

namespace main_hub {

std::string TourInfoView::Text(std::string_view key, int32_t value) const {
  // Until SetTexts has run, the bare key comes back without the number, so the texts must be set
  // before the tour and the cap.
  return texts_ ? texts_->GetLocalizedString(key, {std::to_string(value)}) : std::string(key);
}

void TourInfoView::SetTour(int32_t tourNumber) {
  if (ui::Text* title = _title.Get()) title->SetText(Text(kTitleKey, tourNumber));
}

void TourInfoView::SetCapLevel(int32_t capLevel) {
  if (ui::Text* description = _capDescription.Get()) description->SetText(Text(kCapDescriptionKey, capLevel));
  for (const engine::Weak<ui::Text>& level : _itemsLevels) {
    if (ui::Text* text = level.Get()) text->SetText(std::to_string(capLevel));
  }
}

void TourInfoView::AddBagReward(const assets::SpriteField& sprite, const metagame::BagSummary& summary) {
  engine::GameObject* grid = _rewardsGrid.Get();
  if (!grid || !GetWorld().HasTemplate(_bagRowTemplate)) {
    core::Logger::LogError("The tour info popup has no bag row template: {template}", _bagRowTemplate);
    return;
  }
  engine::GameObject* row = GetWorld().Instantiate(_bagRowTemplate, grid);
  IBagRewardRow* bag = row ? row->GetComponent<IBagRewardRow>() : nullptr;
  if (!bag) {
    core::Logger::LogError("The tour info popup's bag row is no bag row: {template}", _bagRowTemplate);
    // Instantiate has already put the row under the grid, so it must be destroyed or it would stay
    // there unfilled.
    if (row) GetWorld().Destroy(row);
    return;
  }
  bag->SetSprite(sprite);
  bag->SetSummary(summary);
}

void TourInfoView::TransitionEnter(double delay, std::function<void()> completion) {
  if (framework::effects::FxActionPlayer* transition = _transitionEnter.Get()) {
    transition->Play(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void TourInfoView::TransitionExit(double delay, std::function<void()> completion) {
  if (framework::effects::FxActionPlayer* transition = _transitionEnter.Get()) {
    transition->PlayReverse(delay, std::move(completion));
  } else if (completion) {
    // The controller raises Closed from this completion; dropping it would leave a popup without a
    // transition open.
    completion();
  }
}

}  // namespace main_hub
