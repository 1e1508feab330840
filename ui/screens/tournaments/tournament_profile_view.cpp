/*
 * Shows the header of the tournament profile hub, its row of tab buttons and either its content or
 * a loading placeholder. Tabs are added one by one and later addressed by the order in which
 * AddTab succeeded. Widgets are looked up at each use and skipped when absent, so a template may
 * leave some out.
 */
#include "ui/screens/tournaments/tournament_profile_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

void TournamentProfileView::Awake() {
  framework::MainCanvasView::Awake();
  shared::BindPress(_closeButton.Get(), this, &TournamentProfileView::OnClose);
}

void TournamentProfileView::Setup(const std::string& playerName, int32_t playerTrophies) {
  if (ui::Text* name = _playerName.Get()) {
    // Rich text is turned off so that markup typed into a player name appears as plain characters
    // instead of being applied.
    name->SetSupportRichText(false);
    name->SetText(playerName);
  }
  if (ui::Text* trophies = _playerTrophies.Get()) {
    trophies->SetText(services::FormatLocalizedText("{0}", {playerTrophies}));
  }
}

void TournamentProfileView::SetupPicture(const ui::Sprite& sprite) {
  if (ui::Image* image = _playerImage.Get()) image->SetSprite(sprite);
}

void TournamentProfileView::OnClose() {
  if (_closeCallback) _closeCallback();
}

shared::ProfileMenuTabBarItemView* TournamentProfileView::AddTab(const std::string& name, Action callback) {
  // Without a tabs holder the button is placed directly under this view.
  engine::GameObject* parent = _tabsHolder ? _tabsHolder.Get() : &GetGameObject();
  engine::GameObject* root = GetWorld().Instantiate(_tabButtonTemplate, parent);
  auto* tab = root ? root->GetComponentInChildren<shared::ProfileMenuTabBarItemView>(true) : nullptr;
  if (!tab) {
    // An instance without the tab component is removed again, so no dead button stays on screen.
    // It takes no index either, so the next tab that succeeds gets it.
    if (root) GetWorld().Destroy(root);
    return nullptr;
  }
  _tabViews.emplace_back(tab);
  tab->Setup(name, std::move(callback));
  return tab;
}

shared::ProfileMenuTabBarItemView* TournamentProfileView::GetItemViewAtIndex(int32_t index) const {
  // With two tabs, 0 and 1 are valid while -1 and 2 give null, which makes the select and deselect
  // calls below do nothing.
  if (index < 0 || static_cast<size_t>(index) >= _tabViews.size()) return nullptr;
  return _tabViews[static_cast<size_t>(index)].Get();
}

// The two holders are switched in opposite directions, so content and placeholder do not show
// together.
void TournamentProfileView::SetLoaded(bool loaded) {
  if (engine::GameObject* content = _loadedHolder.Get()) content->SetActive(loaded);
  if (engine::GameObject* placeholder = _loadingHolder.Get()) placeholder->SetActive(!loaded);
}

void TournamentProfileView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(onComplete));
}

void TournamentProfileView::TransitionExit(double delay, Action onComplete) {
  // Uses the same animation as the entry with the flag flipped, so a change to that animation
  // affects both directions.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(onComplete));
}

void TournamentProfileView::SelectTab(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Select();
}

void TournamentProfileView::SelectTabInitial(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->SelectInitial();
}

void TournamentProfileView::DeselectTab(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Deselect();
}

}  // namespace tournaments
