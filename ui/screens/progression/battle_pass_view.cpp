#include "ui/screens/progression/battle_pass_view.h"

#include <utility>

#include "services/localization_format.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <typename T>
void SetObjectActive(const engine::Weak<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void BattlePassTabCellView::Awake() { shared::BindPress(_button.Get(), this, &BattlePassTabCellView::Clicked); }

void BattlePassTabCellView::Clicked() {
  // A copy: the callback may rebuild the bar.
  const std::function<void()> callback = Callback;
  if (callback) callback();
}

void BattlePassTabCellView::SetLabel(const std::string& label) {
  SetText(_inactiveLabel, label);
  SetText(_activeLabel, label);
}

void BattlePassTabCellView::SetTabSelected(bool selected) {
  SetActive(_activeTab, selected);
  SetActive(_inactiveTab, !selected);
}

void BattlePassTabCellView::SetupNotification(int32_t count) {
  for (const auto& badge : _badges) SetActive(badge, count > 0);
  const std::string text = services::FormatLocalizedText("{0:N0}", {count});
  for (const auto& label : _badgeLabels) SetText(label, text);
}

BattlePassTabCellView* BattlePassTabView::AddCell(const std::string& label, std::function<void()> callback) {
  engine::GameObject* object = GetWorld().Instantiate(_tabCellTemplate, _tabHolder.Get());
  auto* cell = object ? object->GetComponent<BattlePassTabCellView>() : nullptr;
  if (!cell) return nullptr;
  cell->SetLabel(label);
  cell->SetTabSelected(false);
  cell->Callback = std::move(callback);
  _tabCells.emplace_back(cell);
  return cell;
}

BattlePassTabCellView* BattlePassTabView::CellAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _tabCells.size()) return nullptr;
  return _tabCells[static_cast<size_t>(index)].Get();
}

void BattlePassTabView::SetSelected(int32_t index, bool selected) const {
  if (BattlePassTabCellView* cell = CellAt(index)) cell->SetTabSelected(selected);
}

void BattlePassView::Awake() {
  framework::MainCanvasView::Awake();
  shared::BindPress(_skipButton.Get(), this, &BattlePassView::RaiseSkip);
  shared::BindPress(_backButton.Get(), this, &BattlePassView::RaiseClose);
}

void BattlePassView::OnDestroy() {
  ClickedSkip.Clear();
  ClickedClose.Clear();
  Updated.Clear();
}

void BattlePassView::SelectTab(int32_t index) {
  if (BattlePassTabView* bar = _battlePassTab.Get()) bar->SetSelected(index, true);
}

void BattlePassView::DeselectTab(int32_t index) {
  if (BattlePassTabView* bar = _battlePassTab.Get()) bar->SetSelected(index, false);
}

void BattlePassView::SetupPendingSeason(bool pending) {
  SetObjectActive(_skipButton, pending);
  SetObjectActive(_backButton, !pending);
}

void BattlePassView::Setup(const BattlePassState& state, const std::string& season_number_text) {
  if (BattlePassProgressBarView* bar = _progressBar.Get()) bar->SetupProgressBar(state);
  for (const auto* header : {&_headerWithCharacter, &_headerWithoutCharacter}) {
    if (BattlePassHeaderSubView* h = header->Get()) SetText(h->_seasonNumber, season_number_text);
  }
}

void BattlePassView::RemainingTime(int64_t seconds, const std::string& countdown, const std::string& ends_in,
                                   const std::string& season_ended) {
  ui::Text* time = _seasonTimeText.Get();
  if (!time) return;
  const bool shown = time->GetGameObject().ActiveSelf();
  if (seconds > 0) {
    if (!shown) {
      SetText(_seasonEndsText, ends_in);
      SetObjectActive(_clockBorder, true);
      time->GetGameObject().SetActive(true);
    }
    time->SetText(countdown);
  } else if (shown) {
    SetText(_seasonEndsText, season_ended);
    SetObjectActive(_clockBorder, false);
    time->GetGameObject().SetActive(false);
  }
}

void BattlePassView::TransitionEnter() {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) player->Play(0.0, nullptr);
}

engine::Vector3 BattlePassView::GetClaimAnimationTarget() const {
  BattlePassProgressBarView* bar = _progressBar.Get();
  return bar ? bar->GetClaimAnimationTarget() : GetTransform().Position();
}

}  // namespace progression
