/*
 * Keeps a list of options and the index of the one shown. Setup and both steps end in Select,
 * which alone moves the index and writes the option text, so its clamping covers them all.
 */
#include "ui/screens/social/friendly_match_settings_view.h"

#include <algorithm>
#include <utility>

namespace social {

void FriendlyMatchSettingsView::Awake() {
  // The template's wiring: for the row's whole life.
  if (ui::Button* next = _btNext.Get()) next->AddListener([this] { Next(); });
  if (ui::Button* prev = _btPrev.Get()) prev->AddListener([this] { Prev(); });
}

void FriendlyMatchSettingsView::Setup(const std::string& title, std::vector<std::string> options, int32_t selected,
                                      bool active) {
  if (ui::Text* text = _txTitle.Get()) text->SetText(title);
  // Stored ahead of Select, which clamps against the new list.
  _options = std::move(options);
  SetActive(active);
  Select(selected);
}

void FriendlyMatchSettingsView::Next() {
  if (_active) Select(_curSel + 1);
}

void FriendlyMatchSettingsView::Prev() {
  if (_active) Select(_curSel - 1);
}

void FriendlyMatchSettingsView::SetActive(bool active) {
  _active = active;
  if (ui::Button* next = _btNext.Get()) next->GetGameObject().SetActive(active);
  if (ui::Button* prev = _btPrev.Get()) prev->GetGameObject().SetActive(active);
}

void FriendlyMatchSettingsView::Select(int32_t index) {
  // With three options last is 2, so 3 becomes 2 and -1 becomes 0. With none last is -1, and the
  // inner max keeps the upper bound from falling below the lower, as std::clamp requires.
  const auto last = static_cast<int32_t>(_options.size()) - 1;
  _curSel = std::clamp(index, 0, std::max(last, 0));
  if (ui::Text* text = _txOption.Get()) {
    text->SetText(_options.empty() ? std::string() : _options[static_cast<size_t>(_curSel)]);
  }
}

}  // namespace social
