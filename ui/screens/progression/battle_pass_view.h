#pragma once

// The battle pass hub's view. BattlePassView is the full-screen season
// screen: two headers (with and without the season's character), the
// season's countdown, the score bar, the tab bar and the container of the
// tabs' views, the skip and back buttons and the enter transition. It raises
// ClickedSkip, ClickedClose and, every frame while it exists, Updated. As the
// tab bar's ITabBarSelector it moves the cells' selection. BattlePassTabView
// builds one BattlePassTabCellView per tab from its cell template under its
// holder; a cell's index is its tab's. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/season_assets.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/progression/battle_pass_progress_bar_view.h"
#include "ui/screens/progression/battle_pass_state_handler.h"

namespace progression {

// A season's logo at its native size with the name label hidden; without a
// logo sprite the logo hidden and the name label showing `season_name`.
void ShowSeasonLogoOrName(ui::Image* logo_image, ui::Text* name_label, const assets::SpriteField& logo,
                          const std::string& season_name);

class BattlePassHeaderSubView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<framework::widgets::CustomRotatedGradient> _leftBarGradient;
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<ui::Image> _seasonLogo;
  engine::Weak<ui::Text> _seasonNumber;
  engine::Weak<ui::Text> _seasonName;

  // The season's character (placed by its override), its logo at native
  // size or else `season_name` (the logo's fallback text, localized and
  // upper-cased), the left bar's gradient and the title colour.
  void Customization(const assets::SeasonAssets& season, const std::string& season_name);
};

class BattlePassTabCellView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _inactiveLabel;
  engine::Weak<ui::Text> _activeLabel;
  engine::Weak<engine::GameObject> _inactiveTab;
  engine::Weak<engine::GameObject> _activeTab;
  engine::Weak<ui::RectTransform> _inactiveRect;
  engine::Weak<ui::RectTransform> _activeRect;
  engine::Weak<framework::widgets::CustomRotatedGradient> _inactiveGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _activeGradient;
  engine::Weak<ui::Image> _activeBorder;
  std::vector<engine::Weak<engine::GameObject>> _badges;
  std::vector<engine::Weak<ui::Text>> _badgeLabels;
  engine::Weak<ui::Button> _button;

  // Run on a press, when set.
  std::function<void()> Callback;

  void SetLabel(const std::string& label);
  // The active tab object shown and the inactive one hidden, or the reverse.
  void SetTabSelected(bool selected);
  // Every badge shown for count > 0 with count as "{0:N0}", else hidden.
  void SetupNotification(int32_t count);
  void SetColors(const engine::Gradient& inactive, const engine::Gradient& active, engine::Color border);
  // Both rectangles' left (or right) edge moved to `x`, the vertical offsets kept.
  void SetLeftOffset(float x);
  void SetRightOffset(float x);

 protected:
  void Awake() override;

 private:
  void Clicked();
};

class BattlePassTabView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _tabHolder;
  // The builder of a cell.
  std::string _tabCellTemplate;
  engine::Weak<framework::widgets::CustomRotatedGradient> _progressHolderGradient;
  engine::Weak<ui::Image> _progressHolderBorder;

  // Why these: the end cells reach past the holder's rounded ends.
  static constexpr float kEndCellOverhang = 50.0f;
  // Where the active gradient's end colour is taken.
  static constexpr float kActiveGradientSplit = 0.3f;

  // A new cell under the holder, both labels `label`; null when the
  // template builds none.
  BattlePassTabCellView* AddCell(const std::string& label, std::function<void()> callback);
  // The cell at `index`, or null off the list.
  BattlePassTabCellView* CellAt(int32_t index) const;
  void SetSelected(int32_t index, bool selected) const;
  // With C the season's active gradient G at kActiveGradientSplit: every
  // cell gets the inactive gradient, G's first key to C (opaque) and the
  // border colour, deselected; the end cells reach out by kEndCellOverhang;
  // the progress holder runs from C to G's second key (opaque).
  void Customization(const assets::SeasonAssets& season);

 private:
  // Frame-loop state.
  std::vector<engine::Weak<BattlePassTabCellView>> _tabCells;
};

// The hub's screen animation: plays its sequence with every root track
// unmuted, then calls back once the sequence's duration has passed.
class PlayableView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::SequenceDirector> _director;
  std::shared_ptr<ui::SequenceAsset> _screenAnimation;

  // `callback` may be empty.
  void Play(std::function<void()> callback);

 protected:
  void OnDestroy() override { _done.Kill(); }

 private:
  // Frame-loop state.
  ui::Tween _done;
};

class BattlePassView : public framework::MainCanvasView, public main_hub::ITabBarSelector {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::widgets::CustomRotatedGradient> _backgroundGradient;
  engine::Weak<ui::Image> _contentBackground;
  engine::Weak<ui::Image> _clockHand;
  engine::Weak<PlayableView> _playableView;
  engine::Weak<BattlePassHeaderSubView> _headerWithCharacter;
  engine::Weak<BattlePassHeaderSubView> _headerWithoutCharacter;
  engine::Weak<ui::Text> _seasonEndsText;
  engine::Weak<ui::Text> _seasonTimeText;
  engine::Weak<ui::Image> _clockBorder;
  engine::Weak<engine::GameObject> _tabs;
  engine::Weak<BattlePassTabView> _battlePassTab;
  engine::Weak<engine::GameObject> _tabContentHolder;
  engine::Weak<BattlePassProgressBarView> _progressBar;
  engine::Weak<ui::Button> _skipButton;
  engine::Weak<ui::Button> _backButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  engine::Event<> ClickedSkip;
  engine::Event<> ClickedClose;
  // Every frame while the view exists.
  engine::Event<> Updated;

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override { SelectTab(index); }
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return _tabs.Get(); }

  // Skip shown and back hidden in pending mode, the reverse otherwise.
  void SetupPendingSeason(bool pending);
  // The bar set up with `state`; both headers show `season_number_text`.
  void Setup(const BattlePassState& state, const std::string& season_number_text);
  // The countdown: the labels' keys are written only when its visibility
  // flips (`ends_in` and `season_ended` are the localized texts).
  void RemainingTime(int64_t seconds, const std::string& countdown, const std::string& ends_in,
                     const std::string& season_ended);
  // The enter effect forward and the screen animation.
  void TransitionEnter();
  engine::Vector3 GetClaimAnimationTarget() const;
  // The season's look; `season_name` as the headers show it without a logo.
  void Customization(const assets::SeasonAssets& season, const std::string& season_name);

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }
  void OnDestroy() override;

 private:
  void RaiseSkip() { ClickedSkip.Raise(); }
  void RaiseClose() { ClickedClose.Raise(); }
};

}  // namespace progression
