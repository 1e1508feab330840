/*
 * Funnels changes of the options and of the value through Set, which clamps the index, refreshes
 * the caption and raises the event last, so listeners see the new state.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

namespace ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Keeps the index, not the chosen text, and stays silent even if clamping moves it.
  Set(value_, false);
}

void Dropdown::SetCaptionText(Text* caption) {
  caption_ = caption;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = caption_.Get();
  if (caption == nullptr) return;
  caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::Show() {
  if (IsActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::Select(int index) {
  if (!expanded_) return;
  // Closes the list before the index is checked, so a bad index still closes it.
  expanded_ = false;
  if (index >= 0 && static_cast<size_t>(index) < options_.size()) Set(index, true);
}

void Dropdown::OnPointerClick(PointerEventData&) { expanded_ ? Hide() : Show(); }

void Dropdown::Set(int value, bool notify) {
  // With no options the range becomes 0 to 0, since std::clamp needs a low bound not above the
  // high one.
  const int last = options_.empty() ? 0 : static_cast<int>(options_.size()) - 1;
  const int clamped = std::clamp(value, 0, last);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  if (notify && changed) OnValueChanged.Raise(value_);
}

}  // namespace ui
