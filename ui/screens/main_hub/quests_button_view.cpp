/*
 * Turns the quests' state, points and time left into active panels, fill sizes and label texts.
 * UpdateState records the state that UpdateTime later reads, so the choice between countdown and
 * current quest follows the last state drawn. The wheel is told to start over only when that
 * recorded state changes. Template parts are reached through weak references, and a part that is
 * gone is skipped.
 */
#include "ui/screens/main_hub/quests_button_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "metagame/models/metagame_utils.h"

namespace main_hub {

namespace {

template <typename T>
void SetShown(const engine::Weak<T>& part, bool shown) {
  if (T* live = part.Get()) live->GetGameObject().SetActive(shown);
}

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* live = label.Get()) live->SetText(text);
}

void SetSize(const engine::Weak<ui::Image>& image, engine::Vector2 size) {
  if (ui::Image* live = image.Get()) {
    if (ui::RectTransform* rect = ui::RectTransform::Of(live->GetGameObject())) rect->SetSizeDelta(size);
  }
}

}  // namespace

void QuestsButtonView::Setup(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                             const core::IClock& clock) {
  _questsWheelView->SetDataFetcher(quests, bags, clock);
  _questsWheelView->UpdateQuestWheelIfPossible();
}

void QuestsButtonView::UpdateState(QuestsState state, std::optional<engine::Sprite> bagSprite, int32_t points,
                                   int32_t maximum) {
  for (const auto& icon : _questsBagIcons) {
    if (ui::Image* image = icon.Get()) image->SetSprite(bagSprite);
  }
  // Compared before _state is overwritten below. A redraw with the same state, such as a change of
  // points, leaves the wheel where it is; so does a first update with Default, the initial value.
  if (state != _state) {
    _questsWheelView->ResetDataFetcher();
    _questsWheelView->UpdateQuestWheelIfPossible();
  }
  _state = state;
  SetShown(_newQuestsPanel, state == QuestsState::HasUnseenQuests);
  SetShown(_normalStatePanel, state == QuestsState::Default);
  SetShown(_claimRewardsPanel, state == QuestsState::HasClaimableRewards);
  SetShown(_allClearPanel, state == QuestsState::HasNoQuestsLeft);
  SetupQuestsBagProgressBar(points, maximum);
}

void QuestsButtonView::SetupQuestsBagProgressBar(int32_t score, int32_t target) {
  const ui::RectTransform* frame = _questsBagBG.Get();
  const engine::Rect rect = frame ? frame->GetRect() : engine::Rect{};
  const engine::Vector2 size{rect.width, rect.height};
  // A bag that needs no points is full (the ratio would be undefined).
  const float ratio = target > 0 ? std::min(1.0f, static_cast<float>(score) / static_cast<float>(target)) : 1.0f;
  // The inset comes off before the ratio applies: a 300 x 60 frame at 5 of 10 points gives (300 -
  // 8) * 0.5 = 146 wide and 52 high.
  const engine::Vector2 fill{(size.x - kFillInset) * ratio, size.y - kFillInset};
  SetSize(_questsBagFill, fill);
  SetSize(_allClearQuestsBagFill, fill);
  // The label takes the raw score, so only the bar is capped here: 12 of 10 would read "12/10"
  // beside a full bar.
  const std::string progress = std::to_string(score) + "/" + std::to_string(target);
  SetText(_labelQuestBagProgress, progress);
  SetText(_labelAllClearQuestBagProgress, progress);
}

void QuestsButtonView::UpdateTime(int64_t secondsLeft) {
  // At exactly 0 both panels keep what the previous call chose, while the texts below are still
  // rewritten.
  if (secondsLeft != 0) {
    const bool countdown = secondsLeft <= kSecondsToShowQuestsResetsIn && _state == QuestsState::Default;
    SetShown(_currentQuestPanel, !countdown);
    SetShown(_questsResetsInPanel, countdown);
  }
  if (!texts) return;
  const std::string left = metagame::MetagameUtils::PrettyStringFromSeconds(*texts, secondsLeft);
  SetText(_questsResetsIn, left);
  SetText(_allClearQuestsResetsIn, left);
}

// Each pair is switched together, so one button of a pair is active at a time, whatever the
// quests' state.
void QuestsButtonView::ToggleButtonAnimation(bool animated) {
  SetShown(_claimQuestButtonAnimated, animated);
  SetShown(_claimQuestButtonPlain, !animated);
  SetShown(_newQuestButtonAnimated, animated);
  SetShown(_newQuestButtonPlain, !animated);
}

}  // namespace main_hub
