/*
 * Fills one reward cell through weak references to its template parts; the label, root and
 * gradient setters do nothing when their part is absent. The three icon wrappers are made together
 * on the first icon and disposed when the cell is destroyed. The title's text has to be set before
 * SetShowTitle(true), which reads it to decide whether there is anything to show.
 */
#include "ui/screens/shop/small_reward_view.h"

#include "platform/ui/rect_transform.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/progress_bar_view.h"

namespace shop {

void SmallRewardView::MakeWrappers() {
  // The three wrappers are made together, so the first stands for all of them and later icons
  // reuse them.
  if (_single) return;
  _single = std::make_unique<assets::SpritePromiseImageWrapper>(_singleRewardIcon.Get());
  _left = std::make_unique<assets::SpritePromiseImageWrapper>(_doubleRewardIconLeft.Get());
  _right = std::make_unique<assets::SpritePromiseImageWrapper>(_doubleRewardIconRight.Get());
}

void SmallRewardView::SetRewardIcon(const assets::SpritePromisePtr& icon) {
  MakeWrappers();
  for (auto* wrapper : {_single.get(), _left.get(), _right.get()}) wrapper->SetSprite(icon);
}

void SmallRewardView::SetRewardAmount(int32_t amount) {
  if (ui::Text* text = _rewardAmount.Get()) text->SetText(economy::GroupedNumber(GetWorld(), amount));
}

void SmallRewardView::SetFormattedRewardAmount(int32_t amount) {
  if (ui::Text* text = _rewardAmount.Get()) text->SetText("x" + economy::GroupedNumber(GetWorld(), amount));
}

// The two roots take opposite states, so one call switches between the layouts.
void SmallRewardView::SetIsSingleRewardLayout(bool single) {
  if (engine::GameObject* root = _singleRewardsRoot.Get()) root->SetActive(single);
  if (engine::GameObject* root = _doubleRewardsRoot.Get()) root->SetActive(!single);
}

void SmallRewardView::SetTitle(const std::string& title) {
  ui::Text* text = _title.Get();
  if (!text) return;
  text->SetText(title);
  // A title with text does not switch a hidden label back on; SetShowTitle(true) does that.
  if (title.empty()) text->GetGameObject().SetActive(false);
}

void SmallRewardView::SetTitleGradient(const engine::Gradient& gradient) {
  if (auto* graphic = _gradient.Get()) graphic->SetGradient(StartEndGradient(gradient));
}

void SmallRewardView::SetShowTitle(bool show) {
  if (ui::Text* text = _title.Get()) text->GetGameObject().SetActive(show && !text->GetText().empty());
}

void SmallRewardView::SetRewardAmountColor(engine::Color color) {
  if (ui::Text* text = _rewardAmount.Get()) text->SetColor(color);
}

void SmallRewardView::SetExpandedSize(int32_t width) {
  ui::Text* text = _title.Get();
  if (!text || width < 1) return;
  if (auto* rect = text->GetGameObject().GetComponent<ui::RectTransform>()) {
    rect->SetSizeDelta({static_cast<float>(width), rect->SizeDelta().y});
  }
}

void SmallRewardView::OnDestroy() {
  for (auto* wrapper : {_single.get(), _left.get(), _right.get()}) {
    // The wrappers are null in a cell that was never given an icon.
    if (wrapper) wrapper->Dispose();
  }
}

}  // namespace shop
