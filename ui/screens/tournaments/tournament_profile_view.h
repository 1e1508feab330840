#pragma once

// TournamentProfileView is the full-screen view of a tournament profile hub:
// the viewed player's name, trophies and picture, a loading placeholder
// shown until the hub's content is loaded (exactly one of the two shows),
// the tab buttons, built from their template under the buttons' holder in
// the order added (a button's index is its tab's), the container of the
// tabs' views, the enter effect (played in reverse it is the exit) and the
// close button. As the tab bar's ITabBarSelector it moves the buttons'
// selection. A view without an effect completes its transitions at once.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"

namespace tournaments {

class TournamentProfileView : public framework::MainCanvasView, public main_hub::ITabBarSelector {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _loadingHolder;
  engine::Weak<engine::GameObject> _loadedHolder;
  engine::Weak<ui::Image> _playerImage;
  engine::Weak<ui::Text> _playerName;
  engine::Weak<ui::Text> _playerTrophies;
  engine::Weak<engine::GameObject> _tabsHolder;
  engine::Weak<engine::GameObject> _tabsContentHolder;
  // The builder of a tab button (a shared::ProfileMenuTabBarItemView).
  std::string _tabButtonTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;

  // Name as given (rich text off: it is the player's own text), trophies "{0}".
  void Setup(const std::string& playerName, int32_t playerTrophies);
  void SetupPicture(const ui::Sprite& sprite);
  // The close button's action.
  void SetCloseCallback(Action action) { _closeCallback = std::move(action); }
  void OnClose();
  // A new button at the end, labelled and bound to `callback`; null (nothing
  // added) when the template builds none.
  shared::ProfileMenuTabBarItemView* AddTab(const std::string& name, Action callback);
  // Null off the list.
  shared::ProfileMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  // The loaded content exactly when `loaded`, the placeholder otherwise.
  void SetLoaded(bool loaded);
  void TransitionEnter(double delay, Action onComplete);
  void TransitionExit(double delay, Action onComplete);

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override;
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return _tabsContentHolder.Get(); }

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  Action _closeCallback;
  std::vector<engine::Weak<shared::ProfileMenuTabBarItemView>> _tabViews;
};

}  // namespace tournaments
