/*
 * Each label owns two prebuilt tween sequences, one towards the selected look and one towards the
 * deselected, and a change of selection replays the matching one. Setup builds them on its first
 * call only; later calls just renew the title and the click. Select, SelectInitial and Deselect
 * pair a sequence with the button's state.
 */
#include "ui/screens/social/inbox_menu_tab_bar_item_view.h"

#include <utility>

#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace social {

void InboxMenuTabBarItemView::Setup(std::string title, std::function<void()> clickCallback) {
  TabBarItemView::Setup(std::move(title), std::move(clickCallback));
  if (built_) return;
  built_ = true;
  BuildSequences();
}

void InboxMenuTabBarItemView::BuildSequences() {
  ui::RectTransform* rect = ui::RectTransform::Of(GetGameObject());
  const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
  // Both targets come from the template's height, read before a sequence has run. With 40 the
  // selected label grows to 52 and the deselected one returns to 40; building again while selected
  // would start from 52 and grow to 64.
  height_ = size.y;
  const auto build = [&](float height, engine::Color background, engine::Color text) {
    ui::Sequence sequence = ui::NewSequence(GetWorld());
    if (rect) sequence.Join(ui::TweenSizeDelta(*rect, {size.x, height}, transitionSpeed));
    if (ui::Image* image = backgroundImage.Get()) sequence.Join(ui::TweenColor(*image, background, transitionSpeed));
    if (ui::Text* label = labelName.Get()) sequence.Join(ui::TweenColor(*label, text, transitionSpeed));
    // Without this a finished sequence would be discarded and could not be restarted at the next
    // selection.
    sequence.SetAutoKill(false);
    sequence.Pause();
    return sequence;
  };
  select_ = build(height_ + kSelectedExtraHeight, activeBackgroundColor, activeTextColor);
  deselect_ = build(height_, disabledBackgroundColor, disabledTextColor);
  SetSelection(false, false);
}

void InboxMenuTabBarItemView::Select() {
  SetButtonEnabled(false);
  SetSelection(true, true);
}

void InboxMenuTabBarItemView::SelectInitial() {
  SetButtonEnabled(false);
  SetSelection(true, false);
}

void InboxMenuTabBarItemView::Deselect() {
  SetButtonEnabled(true);
  SetSelection(false, true);
}

void InboxMenuTabBarItemView::SetSelection(bool selected, bool animate) {
  ui::Sequence& sequence = selected ? select_ : deselect_;
  if (!sequence.IsValid()) return;
  // Restarted even without animation: completing then jumps from the start to the end, also when
  // the sequence had already finished earlier.
  sequence.Restart();
  if (!animate) sequence.Complete();
}

void InboxMenuTabBarItemView::ActivateBadge(std::string text) {
  if (ui::Text* label = badgeText.Get()) label->SetText(std::move(text));
  if (ui::Image* image = badgeImage.Get()) image->GetGameObject().SetActive(true);
}

void InboxMenuTabBarItemView::DeactivateBadge() {
  if (ui::Image* image = badgeImage.Get()) image->GetGameObject().SetActive(false);
}

void InboxMenuTabBarItemView::SetButtonEnabled(bool enabled) {
  if (ui::Button* button = buttonClick.Get()) button->SetInteractable(enabled);
}

}  // namespace social
