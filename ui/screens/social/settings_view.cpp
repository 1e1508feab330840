/*
 * Builds the settings list row by row and plays its staggered entrance. The labelled ButtonAdd
 * overloads spawn a row through NewRow, set it up and hand it to the overload that stores it. The
 * list holds weak handles, so a row destroyed elsewhere is passed over. TransitionEnter covers
 * just the rows listed when it is called, so it belongs after the adds.
 */
#include "ui/screens/social/settings_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace social {

// Spawns and names the row but does not list it. The name comes from the current list size, so the
// caller must append the row before asking for another: with three rows listed the new one is
// SettingsRow3.
SettingsButtonView* SettingsView::NewRow() {
  engine::GameObject* parent = _buttonHolder.Get() ? _buttonHolder.Get() : &GetGameObject();
  auto* row = GetWorld().Instantiate<SettingsButtonView>(_buttonTemplate, parent);
  // Named by position, so each row's parts have a path of their own.
  if (row) row->GetGameObject().SetName("SettingsRow" + std::to_string(_buttonList.size()));
  return row;
}

SettingsButtonView* SettingsView::ButtonAdd(const std::string& label, SettingsButtonView::Callback callback) {
  SettingsButtonView* row = NewRow();
  if (!row) return nullptr;
  row->Setup(label, std::move(callback));
  ButtonAdd(row);
  return row;
}

SettingsButtonView* SettingsView::ButtonAdd(const std::string& label, const std::string& offText,
                                            const std::string& onText, int32_t initialValue,
                                            SettingsButtonView::Callback callback, bool onlyEnableToggle) {
  SettingsButtonView* row = NewRow();
  if (!row) return nullptr;
  row->Setup(label, offText, onText, initialValue, std::move(callback), onlyEnableToggle);
  ButtonAdd(row);
  return row;
}

SettingsButtonView* SettingsView::ButtonAdd(const std::string& label, std::vector<std::string> options,
                                            int32_t currentIndex, SettingsButtonView::Callback callback,
                                            SettingsButtonView::MenuOpener opener) {
  SettingsButtonView* row = NewRow();
  if (!row) return nullptr;
  row->Setup(label, std::move(options), currentIndex, std::move(callback), std::move(opener));
  ButtonAdd(row);
  return row;
}

void SettingsView::ButtonAdd(SettingsButtonView* row) {
  if (row) _buttonList.emplace_back(row);
}

void SettingsView::ButtonClear() {
  for (const engine::Weak<SettingsButtonView>& row : _buttonList) {
    // The whole game object goes, not just the row component on it.
    if (SettingsButtonView* live = row.Get()) GetWorld().Destroy(&live->GetGameObject());
  }
  _buttonList.clear();
}

void SettingsView::TransitionEnter(std::function<void()> completion) {
  if (_buttonList.empty()) {
    if (completion) completion();
    return;
  }
  for (size_t i = 0; i < _buttonList.size(); ++i) {
    SettingsButtonView* row = _buttonList[i].Get();
    const bool last = i + 1 == _buttonList.size();
    // The delay follows the list position: five rows start at 0, 0.025, 0.05, 0.075 and 0.1 s. A
    // destroyed row still takes up its slot, so the others keep their timing.
    if (row) row->TransitionEnter(static_cast<double>(i) * kRowEnterDelaySeconds, last ? completion : nullptr);
  }
}

std::vector<SettingsButtonView*> SettingsView::Rows() const {
  std::vector<SettingsButtonView*> rows;
  for (const engine::Weak<SettingsButtonView>& row : _buttonList) {
    if (SettingsButtonView* live = row.Get()) rows.push_back(live);
  }
  return rows;
}

void SettingsView::Update() {
  if (_syncProviders) _syncProviders();
}

}  // namespace social
