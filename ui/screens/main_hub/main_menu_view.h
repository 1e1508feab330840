#pragma once

// MainMenuView is the home tab's view: the Play and can't-play buttons, the
// top and bottom panels, the match-bag cells, the free bag, the season and
// quests buttons, the league element, the inbox, battle-log and
// champion-badge buttons, the side buttons' anchors and the downloading
// panel, all from the view template. It forwards its controls' taps to the
// controller's callbacks, places and slides the side buttons the
// controller adds, plays the screen's entrance and runs the season-points
// flights from the Play button to the season bar. It decides nothing.
//
// Destroying the view cleans up the flights still running; their
// completions do not run. The visibility switches of the side buttons,
// the champion-badge button and the downloading panel tolerate a missing
// element. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/caches/champion_badge_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/main_hub/bag_view_cell.h"
#include "ui/screens/main_hub/champion_badge_button_view.h"
#include "ui/screens/main_hub/free_bag_view.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/league_main_menu_view.h"
#include "ui/screens/main_hub/main_menu_button_cycle.h"
#include "ui/screens/main_hub/quests_button_view.h"
#include "ui/screens/main_hub/season_button_view.h"

namespace main_hub {

class MainMenuView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  using ChangeNameAction = std::function<void(bool tutorial)>;
  using RankingAction = std::function<void(int32_t tab)>;
  using StepAction = std::function<void(int32_t step)>;

  // The entrance's beats, in seconds.
  static constexpr float kCellGrowSeconds = 0.3f;
  static constexpr float kCellStagger = 0.1f;
  static constexpr float kGlowStagger = 0.15f;
  static constexpr float kGlowInSeconds = 0.2f;
  static constexpr float kGlowOutSeconds = 0.7f;
  static constexpr float kElementGrowSeconds = 0.1f;
  static constexpr float kParentsDelay = 0.15f;
  static constexpr float kEntriesDelay = 0.3f;
  static constexpr float kPlayDelay = 0.5f;
  static constexpr float kPlayGrowSeconds = 0.2f;
  static constexpr float kOutBackOvershoot = 1.8f;
  // The parents of the free bag and the two season entries start this small.
  static constexpr float kParentStartScale = 0.01f;
  // The side buttons' slide in.
  static constexpr float kButtonSlideSeconds = 0.8f;
  // The offer button's cycle.
  static constexpr const char* KOfferButtonCycle = "offer";
  static constexpr float kOfferHiddenSeconds = 0.75f;
  static constexpr float kOfferHidingSeconds = 0.5f;
  static constexpr float kOfferExposedSeconds = 6.0f;
  static constexpr float kOfferEnteringSeconds = 0.5f;
  // The points flight draws above the depth it is given.
  static constexpr float kFlightDepthOffset = 0.5f;

  // ---- Template fields ----
  std::optional<engine::Sprite> homeIcon;
  std::vector<engine::Weak<BagViewCell>> bagCells;
  engine::Weak<QuestsButtonView> _questsButtonView;
  engine::Weak<SeasonButtonView> _seasonsButtonView;
  engine::Weak<FreeBagView> _freeBagView;
  engine::Weak<ui::RectTransform> _championBadgeButtonView;
  engine::Weak<ui::Animator> _playButtonAnimator;
  engine::Weak<engine::GameObject> _buttonPlay;
  engine::Weak<engine::GameObject> _buttonCantPlay;
  engine::Weak<engine::GameObject> _topPanel;
  engine::Weak<engine::GameObject> _bottomPanel;
  std::vector<engine::Weak<engine::GameObject>> _hideTillAfter1stMatch;
  engine::Weak<LeagueMainMenuView> _leagueView;
  engine::Weak<InboxButtonMainMenuView> _inboxButtonView;
  engine::Weak<ui::RectTransform> _btnHistory;
  engine::Weak<ui::RectTransform> _offerButtonTransform;
  engine::Weak<ui::RectTransform> _leftOfferButtonTransform;
  engine::Weak<ui::Image> _playButtonVisual;
  engine::Weak<ui::RectTransform> _downloadingPanel;
  // The template of one points flight (a CurrencyAnimationBehaviour on its root).
  std::string _currencyAnimator;
  engine::Weak<engine::GameObject> _pnNewsBadge;
  engine::Weak<ui::Text> _txNewsCounter;
  engine::Weak<ui::Image> _championBadgeHighlightImage;

  // ---- Set-up ----
  void Setup(ChangeNameAction changeName, RankingAction ranking, Action battleLog, Action play, Action cantPlay);

  // ---- Elements ----
  BagViewCell* GetMatchBagViewAtIndex(int32_t index) const;
  ui::RectTransform* GetBagTransform(int32_t index) const;
  ui::Image* GetBagBg(int32_t index) const;
  ui::Image* GetBagTapToUnlock(int32_t index) const;
  QuestsButtonView* GetQuestsButtonView() const { return _questsButtonView.Get(); }
  SeasonButtonView* GetSeasonButtonView() const { return _seasonsButtonView.Get(); }
  FreeBagView* GetFreeBagView() const { return _freeBagView.Get(); }
  ui::Image* GetPlayButtonVisual() const { return _playButtonVisual.Get(); }
  std::optional<engine::Sprite> GetIcon() const { return homeIcon; }
  engine::Transform* GetDownloadingCharacterPanel() const;
  ui::RectTransform* OfferButtonTransform() const { return _offerButtonTransform.Get(); }
  ui::RectTransform* LeftOfferButtonTransform() const { return _leftOfferButtonTransform.Get(); }
  ui::RectTransform* FreeStringsButtonTransform() const { return _leftOfferButtonTransform.Get(); }
  ui::RectTransform* FreeCoinsTransform() const { return _freeCoinsButton.Get(); }
  ui::RectTransform* FreeStringsTransform() const { return _freeStringsButton.Get(); }
  ui::RectTransform* OfferButton() const { return _offerButton.Get(); }
  // The button's world position plus half its size: where a coins flight starts.
  engine::Vector3 FreeCoinsOriginPosition() const { return OriginOf(_freeCoinsButton); }
  engine::Vector3 FreeStringsOriginPosition() const { return OriginOf(_freeStringsButton); }
  ui::RectTransform* ChampionBadgeButtonTransform() const { return _championBadgeButtonView.Get(); }
  ui::Image* ChampionbadgeHighlightImage() const { return _championBadgeHighlightImage.Get(); }

  // ---- Switches ----
  void EnablePlayButton();
  void DisablePlayButton();
  void CallAttentionToPlayButton();
  void HideUITillAfter1stMatch();
  void SetTopPanelVisibility(bool visible) { SetActive(_topPanel, visible); }
  void SetBottomPanelVisibility(bool visible) { SetActive(_bottomPanel, visible); }
  void SetOfferButtonVisibility(bool visible) { SetActive(_offerButton, visible); }
  void SetFreeCoinsButtonVisibility(bool visible) { SetActive(_freeCoinsButton, visible); }
  void SetFreeStringsButtonVisibility(bool visible) { SetActive(_freeStringsButton, visible); }
  void SetChampionBadgeButtonVisibility(bool visible) { SetActive(_championBadgeButtonView, visible); }
  void SetDownloadingPanelVisibility(bool visible) { SetActive(_downloadingPanel, visible); }
  void SetupLeague(metagame::IMetagameLocalization& texts, const metagame::PlayerLeagueInfo& league,
                   std::function<void()> onClick, const LeagueMainMenuView::SpriteLookup& sprites);
  void SetupInboxButton(Action onClick, int32_t newsCount);
  void HideInboxButton();
  // The champion-badge widget; null puts the do-nothing one back.
  void SetChampionBadgeButton(std::shared_ptr<IChampionBadgeButtonView> button);
  // Sets the widget up for the badge's gems (new, get-now or full with its
  // timer) and shows the button. REQUIRES: the badge cache has a current
  // badge; `clock` outlives the widget.
  void AddChampionBadgeButton(const metagame::IChampionBadgeCacheReadonly& badgeCache,
                              const assets::ChampionBadgeAssetsPtr& badgeAssets,
                              const std::optional<engine::Sprite>& basePicture,
                              const std::optional<engine::Sprite>& whitesPicture,
                              const std::optional<engine::Sprite>& profilePicture, const core::IClock& clock,
                              Action onClick);
  static constexpr float kChampionBadgeAnimationDelay = 0.6f;

  // ---- Entrance ----
  void PrepareForAnimation();
  void DoAnimation();

  // ---- Side buttons ----
  void AddOfferButton(ui::RectTransform* button, bool animate, bool cyclic);
  void AddFreeCoinsButton(ui::RectTransform* button, bool animate);
  void AddFreeStringsButton(ui::RectTransform* button, bool animate);
  // Replaces a cycle already under `key`.
  void RegisterButtonAnimationCycle(const std::string& key, ui::RectTransform* button, engine::Vector3 startPosition,
                                    engine::Vector3 finalPosition, float hidden, float hiding, float exposed,
                                    float entering, MainMenuButtonCycleState initialState);
  void UnregisterOfferButtonAnimationCycle() { _buttonsCycles.erase(KOfferButtonCycle); }
  const MainMenuButtonCycle* ButtonCycle(const std::string& key) const;
  void ShowButton(ui::RectTransform& button, engine::Vector3 startPosition, engine::Vector3 finalPosition,
                  bool animate);
  void DoButtonAnimation(ui::RectTransform& button, engine::Vector3 startPosition, engine::Vector3 finalPosition);

  // ---- Season-points flight ----
  // `onStep` gets each step's points; `completion` runs when the last lands,
  // unless the view is destroyed first.
  void RunRewardTrackPointsAnimation(int32_t points, float depth, StepAction onStep, Action completion);
  // The longest time left of the running flights; 0 without one.
  float GetAnimatorsTimeLeft() const;
  size_t RunningFlights() const { return _animators.size(); }

  // ---- Taps (bound in the template) ----
  void Play() { Run(_play); }
  void CantPlay() { Run(_cantPlay); }
  void ChangePlayerName() {
    if (_changeName) _changeName(false);
  }
  void ShowChangeNameTutorial() {
    if (_changeName) _changeName(true);
  }
  void OnRankingClicked() {
    if (_ranking) _ranking(0);
  }
  void OnHistoryClicked() { Run(_battleLog); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  template <typename T>
  static void SetActive(const engine::Weak<T>& element, bool active) {
    if (T* found = element.Get()) ToObject(*found).SetActive(active);
  }
  static engine::GameObject& ToObject(engine::GameObject& object) { return object; }
  static engine::GameObject& ToObject(engine::Component& component) { return component.GetGameObject(); }
  static void Run(const Action& action) {
    if (action) {
      const Action copy = action;
      copy();
    }
  }
  static engine::Vector3 OriginOf(const engine::Weak<ui::RectTransform>& button);
  // The side button at the left anchor, sliding in from the left.
  void AddLeftButton(engine::Weak<ui::RectTransform>& slot, ui::RectTransform* button, bool animate);

  // Frame-loop state.
  ChangeNameAction _changeName;
  RankingAction _ranking;
  Action _battleLog;
  Action _play;
  Action _cantPlay;
  std::map<std::string, MainMenuButtonCycle> _buttonsCycles;
  std::vector<engine::Weak<framework::widgets::CurrencyAnimationBehaviour>> _animators;
  engine::Weak<ui::RectTransform> _freeCoinsButton;
  engine::Weak<ui::RectTransform> _freeStringsButton;
  engine::Weak<ui::RectTransform> _offerButton;
  std::shared_ptr<IChampionBadgeButtonView> _championBadgeButton = std::make_shared<NullChampionBadgeButtonView>();
};

}  // namespace main_hub
