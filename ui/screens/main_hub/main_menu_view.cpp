/*
 * Turns controller calls into changes on template elements held through weak pointers, which read
 * as null once the element is gone. Setup stores the callbacks that the inline tap handlers run
 * later. The entrance takes two calls in order: PrepareForAnimation shrinks the elements, then
 * DoAnimation grows them back with staggered delays. Side buttons slide in once by tween, or go
 * through a cycle kept in _buttonsCycles, which Update advances by the frame's delta time. Running
 * points flights are tracked in _animators, which each completion shortens and OnDestroy empties.
 */
#include "ui/screens/main_hub/main_menu_view.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

namespace {

using framework::widgets::CurrencyAnimationBehaviour;

// Drops z: a flight takes its end points in two dimensions and gets its depth separately through
// SetDepth.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Ends at scale 1 whatever scale the transform has now, going slightly past it first because of
// the out-back ease. It runs at once unless the caller adds a delay.
ui::Tween Grow(engine::Transform& transform, float seconds) {
  return ui::TweenScale(transform, 1.0f, seconds).SetEase(ui::Ease::kOutBack, MainMenuView::kOutBackOvershoot);
}

// Null for a missing component as well as for one without a parent, so callers need a single
// check.
engine::Transform* ParentOf(engine::Component* component) {
  return component ? component->GetTransform().Parent() : nullptr;
}

}  // namespace

// Replaces all five callbacks together. Any of them may be empty, since the tap handlers check
// before they call.
void MainMenuView::Setup(ChangeNameAction changeName, RankingAction ranking, Action battleLog, Action play,
                         Action cantPlay) {
  _changeName = std::move(changeName);
  _ranking = std::move(ranking);
  _battleLog = std::move(battleLog);
  _play = std::move(play);
  _cantPlay = std::move(cantPlay);
}

// Null when the index is outside the list or when the cell at it no longer exists; with four
// cells, 0 to 3 are accepted. The other bag getters go through here, so they share this rule.
BagViewCell* MainMenuView::GetMatchBagViewAtIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= bagCells.size()) return nullptr;
  return bagCells[static_cast<size_t>(index)].Get();
}

ui::RectTransform* MainMenuView::GetBagTransform(int32_t index) const {
  BagViewCell* cell = GetMatchBagViewAtIndex(index);
  return cell ? ui::RectTransform::Of(cell->GetGameObject()) : nullptr;
}

ui::Image* MainMenuView::GetBagBg(int32_t index) const {
  BagViewCell* cell = GetMatchBagViewAtIndex(index);
  return cell ? cell->_imageBg.Get() : nullptr;
}

ui::Image* MainMenuView::GetBagTapToUnlock(int32_t index) const {
  BagViewCell* cell = GetMatchBagViewAtIndex(index);
  return cell ? cell->_imageTapToUnlock.Get() : nullptr;
}

engine::Transform* MainMenuView::GetDownloadingCharacterPanel() const {
  ui::RectTransform* panel = _downloadingPanel.Get();
  return panel ? &panel->GetTransform() : nullptr;
}

// Adds half the size to the world position on x and y. A 200 by 100 button at (50, 20) gives (150,
// 70). A button that was not added, or is gone, gives the zero vector.
engine::Vector3 MainMenuView::OriginOf(const engine::Weak<ui::RectTransform>& button) {
  ui::RectTransform* rect = button.Get();
  if (!rect) return {};
  const engine::Vector2 size = rect->Size();
  return rect->GetTransform().Position() + engine::Vector3{size.x / 2.0f, size.y / 2.0f, 0.0f};
}

// ---- Switches ----

void MainMenuView::EnablePlayButton() {
  // The two objects are switched as a pair, here and in DisablePlayButton, so that one of them
  // shows at a time.
  _buttonPlay->SetActive(true);
  _buttonCantPlay->SetActive(false);
}

void MainMenuView::DisablePlayButton() {
  _buttonPlay->SetActive(false);
  _buttonCantPlay->SetActive(true);
}

// Enables the animator before setting its flag. Nothing in this class clears the flag or disables
// the animator again.
void MainMenuView::CallAttentionToPlayButton() {
  ui::Animator* animator = _playButtonAnimator.Get();
  animator->SetEnabled(true);
  animator->SetBool("CallAttention", true);
}

void MainMenuView::HideUITillAfter1stMatch() {
  for (const auto& element : _hideTillAfter1stMatch) SetActive(element, false);
}

void MainMenuView::SetupLeague(metagame::IMetagameLocalization& texts, const metagame::PlayerLeagueInfo& league,
                               std::function<void()> onClick, const LeagueMainMenuView::SpriteLookup& sprites) {
  _leagueView->Setup(texts, league, std::move(onClick), sprites);
}

void MainMenuView::SetupInboxButton(Action onClick, int32_t newsCount) {
  _inboxButtonView->GetGameObject().SetActive(true);
  _txNewsCounter->SetText(std::to_string(newsCount));
  // The counter text is written even for zero news; only the badge around it depends on the count.
  _pnNewsBadge->SetActive(newsCount > 0);
  _inboxButtonView->Setup(std::move(onClick));
}

void MainMenuView::HideInboxButton() { _inboxButtonView->GetGameObject().SetActive(false); }

void MainMenuView::SetChampionBadgeButton(std::shared_ptr<IChampionBadgeButtonView> button) {
  // The member never holds null, which lets AddChampionBadgeButton dereference it without a check.
  _championBadgeButton = button ? std::move(button) : std::make_shared<NullChampionBadgeButtonView>();
}

void MainMenuView::AddChampionBadgeButton(const metagame::IChampionBadgeCacheReadonly& badgeCache,
                                          const assets::ChampionBadgeAssetsPtr& badgeAssets,
                                          const std::optional<engine::Sprite>& basePicture,
                                          const std::optional<engine::Sprite>& whitesPicture,
                                          const std::optional<engine::Sprite>& profilePicture,
                                          const core::IClock& clock, Action onClick) {
  const metagame::ChampionBadge* badge = badgeCache.CurrentBadge();
  // Without a current badge nothing is touched, neither the widget nor the button's visibility.
  if (!badge) return;
  const int32_t gems = badgeCache.HardCurrency();
  IChampionBadgeButtonView& button = *_championBadgeButton;
  button.SetupBase(gems, badge->MaxHardCurrency(), badgeAssets, basePicture, whitesPicture, profilePicture, clock,
                   std::move(onClick));
  // The order of the tests matters: a badge just unlocked shows as new whatever its gems, and the
  // full case must precede the minimum one, which it would also satisfy. With a minimum of 10 and
  // a maximum of 50, 50 gems show the timer, 30 show get-now, and 5 keep only the base set-up.
  if (badgeCache.HasJustUnlocked()) {
    button.SetupNew();
  } else if (gems >= badge->MaxHardCurrency()) {
    button.SetupWithTimer(badgeCache.ExpiresAt());
  } else if (gems >= badge->MinHardCurrency()) {
    button.SetupGetNow();
  }
  button.PlayAnimations(kChampionBadgeAnimationDelay);
  SetChampionBadgeButtonVisibility(true);
}

// ---- Entrance ----

void MainMenuView::PrepareForAnimation() {
  // Must run before DoAnimation, which brings these scales back to 1; until then the elements stay
  // shrunk.
  for (const auto& weak : bagCells) {
    BagViewCell* cell = weak.Get();
    cell->GetTransform().SetLocalScale(engine::Vector3{});
    if (ui::Image* glow = cell->whiteGlow.Get()) {
      engine::Color color = glow->Color();
      // The glow is made transparent before its object is activated, so it is live for the fade in
      // DoAnimation without showing yet.
      color.a = 0.0f;
      glow->SetColor(color);
      glow->GetGameObject().SetActive(true);
    }
  }
  _buttonPlay->GetTransform().SetLocalScale(engine::Vector3{});
  const float small = kParentStartScale;
  // Here the parent is scaled, not the view itself, and DoAnimation grows the same parents. The
  // elements of the next loop are scaled directly.
  for (engine::Component* element : {static_cast<engine::Component*>(_questsButtonView.Get()),
                                     static_cast<engine::Component*>(_seasonsButtonView.Get()),
                                     static_cast<engine::Component*>(_freeBagView.Get())}) {
    if (engine::Transform* parent = ParentOf(element)) parent->SetLocalScale({small, small, small});
  }
  for (engine::Component* element :
       {static_cast<engine::Component*>(_leagueView.Get()), static_cast<engine::Component*>(_btnHistory.Get()),
        static_cast<engine::Component*>(_inboxButtonView.Get()),
        static_cast<engine::Component*>(_championBadgeButtonView.Get())}) {
    if (element) element->GetTransform().SetLocalScale(engine::Vector3{});
  }
}

void MainMenuView::DoAnimation() {
  engine::World& world = GetWorld();
  for (size_t i = 0; i < bagCells.size(); ++i) {
    BagViewCell* cell = bagCells[i].Get();
    engine::Transform& transform = cell->GetTransform();
    // Cells start 0.1 s apart, so the third one waits 0.2 s. Its scale is zeroed again when its
    // tween starts.
    Grow(transform, kCellGrowSeconds).SetDelay(static_cast<float>(i) * kCellStagger).OnStart([&transform] {
      transform.SetLocalScale(engine::Vector3{});
    });
    if (ui::Image* glow = cell->whiteGlow.Get()) {
      // The glow fades in and out over 0.9 s in all. Its stagger of 0.15 s is longer than the
      // cells' 0.1 s, so it trails further behind with each cell: the third cell grows from 0.2 s
      // and glows from 0.3 s.
      ui::Sequence::Create(world)
          .Append(ui::TweenAlpha(*glow, 1.0f, kGlowInSeconds))
          .Append(ui::TweenAlpha(*glow, 0.0f, kGlowOutSeconds))
          .SetDelay(static_cast<float>(i) * kGlowStagger)
          .SetLink(glow->GetGameObject());
    }
  }
  // One after another, each element of a row.
  const auto row = [&](float delay, std::initializer_list<engine::Transform*> elements) {
    // Missing elements are skipped and take no time, so the ones after them move up. The delay
    // applies once, before the whole row.
    ui::Sequence sequence = ui::Sequence::Create(world);
    for (engine::Transform* element : elements) {
      if (element) sequence.Append(Grow(*element, kElementGrowSeconds));
    }
    sequence.SetDelay(delay).SetLink(GetGameObject());
  };
  const auto own = [](engine::Component* element) { return element ? &element->GetTransform() : nullptr; };
  // With all three parents present this row runs from 0.15 s to 0.45 s. The next starts at 0.3 s,
  // overlapping it, and its four elements end at 0.7 s, together with the Play button.
  row(kParentsDelay,
      {ParentOf(_freeBagView.Get()), ParentOf(_questsButtonView.Get()), ParentOf(_seasonsButtonView.Get())});
  row(kEntriesDelay, {own(_leagueView.Get()), own(_inboxButtonView.Get()), own(_championBadgeButtonView.Get()),
                      own(_btnHistory.Get())});
  Grow(_buttonPlay->GetTransform(), kPlayGrowSeconds).SetDelay(kPlayDelay);
}

// ---- Side buttons ----

void MainMenuView::AddOfferButton(ui::RectTransform* button, bool animate, bool cyclic) {
  // Stored before the null check, so passing null clears the slot.
  _offerButton = button;
  if (!button) return;
  const engine::Vector3 final = _offerButtonTransform->GetTransform().Position();
  // The start lies one button width to the right of the anchor: for an anchor at x 900 and a width
  // of 200, the button slides from 1100 to 900.
  const engine::Vector3 start = final + engine::Vector3{button->Size().x, 0.0f, 0.0f};
  if (!cyclic) {
    ShowButton(*button, start, final, animate);
    return;
  }
  // In a cycle no slide tween is started. With `animate` the button waits at the start and the
  // cycle begins in its entering state; otherwise it begins exposed, and the ShowButton call below
  // puts the button at its final place.
  button->GetTransform().SetPosition(start);
  RegisterButtonAnimationCycle(KOfferButtonCycle, button, start, final, kOfferHiddenSeconds, kOfferHidingSeconds,
                               kOfferExposedSeconds, kOfferEnteringSeconds,
                               animate ? MainMenuButtonCycleState::Entering : MainMenuButtonCycleState::Exposed);
  if (!animate) ShowButton(*button, start, final, false);
}

void MainMenuView::AddFreeCoinsButton(ui::RectTransform* button, bool animate) {
  AddLeftButton(_freeCoinsButton, button, animate);
}

void MainMenuView::AddFreeStringsButton(ui::RectTransform* button, bool animate) {
  AddLeftButton(_freeStringsButton, button, animate);
}

// Both free-video buttons use this one anchor and differ only in the slot they fill. The start is
// one button width to the left, the mirror of the offer button.
void MainMenuView::AddLeftButton(engine::Weak<ui::RectTransform>& slot, ui::RectTransform* button, bool animate) {
  slot = button;
  if (!button) return;
  const engine::Vector3 final = _leftOfferButtonTransform->GetTransform().Position();
  const engine::Vector3 start = final - engine::Vector3{button->Size().x, 0.0f, 0.0f};
  ShowButton(*button, start, final, animate);
}

void MainMenuView::RegisterButtonAnimationCycle(const std::string& key, ui::RectTransform* button,
                                                engine::Vector3 startPosition, engine::Vector3 finalPosition,
                                                float hidden, float hiding, float exposed, float entering,
                                                MainMenuButtonCycleState initialState) {
  // The erase is needed because emplace leaves an existing entry untouched. The cycle is then
  // built in place inside the map.
  _buttonsCycles.erase(key);
  _buttonsCycles.emplace(
      std::piecewise_construct, std::forward_as_tuple(key),
      std::forward_as_tuple(button, startPosition, finalPosition, hidden, hiding, exposed, entering, initialState));
}

const MainMenuButtonCycle* MainMenuView::ButtonCycle(const std::string& key) const {
  // Looks the key up without inserting, so asking for an unknown cycle gives null and adds none.
  // The pointer holds until that key is registered again or erased.
  const auto found = _buttonsCycles.find(key);
  return found == _buttonsCycles.end() ? nullptr : &found->second;
}

void MainMenuView::ShowButton(ui::RectTransform& button, engine::Vector3 startPosition, engine::Vector3 finalPosition,
                              bool animate) {
  if (animate) {
    DoButtonAnimation(button, startPosition, finalPosition);
  } else {
    button.GetTransform().SetPosition(finalPosition);
  }
}

void MainMenuView::DoButtonAnimation(ui::RectTransform& button, engine::Vector3 startPosition,
                                     engine::Vector3 finalPosition) {
  // Jumps to the start first, so the slide covers the full distance wherever the button was.
  button.GetTransform().SetPosition(startPosition);
  ui::TweenPosition(button.GetTransform(), finalPosition, kButtonSlideSeconds);
}

// ---- Season-points flight ----

void MainMenuView::RunRewardTrackPointsAnimation(int32_t points, float depth, StepAction onStep, Action completion) {
  engine::World& world = GetWorld();
  auto* flight =
      world.HasTemplate(_currencyAnimator) ? world.Instantiate<CurrencyAnimationBehaviour>(_currencyAnimator) : nullptr;
  if (!flight) {
    // The bar is not held waiting for points that cannot fly.
    core::Logger::LogError("The season-points flight template {template} is missing", _currencyAnimator);
    // The completion still runs on this path, but `onStep` does not.
    Run(completion);
    return;
  }
  // Tracked from here on, so the flight counts in RunningFlights and in GetAnimatorsTimeLeft,
  // including the call below that sets its own delay.
  _animators.emplace_back(flight);
  if (ui::RectTransform* root = ui::RectTransform::Of(GetGameObject()))
    ui::layout_rebuilder::ForceRebuildLayoutImmediate(*root);
  // The layout is rebuilt first because both end points are read from it once, here; the flight
  // does not follow later moves.
  const engine::Vector2 origin = Flat(_playButtonVisual->GetTransform().Position());
  const engine::Vector2 destination = Flat(_seasonsButtonView->GetClaimAnimationTarget());
  flight->Setup(points, origin, destination, [onStep = std::move(onStep)](int32_t step, engine::Vector2) {
    if (onStep) onStep(step);
  });
  flight->SetDepth(depth + kFlightDepthOffset);
  const engine::Weak<CurrencyAnimationBehaviour> weak = flight;
  // The entry leaves the list before the flight's object is destroyed, while the weak pointer
  // still identifies it. The caller's completion comes last, so it finds this flight no longer
  // counted and may start another.
  flight->SetCompletionCallback([this, weak, completion = std::move(completion)] {
    std::erase_if(_animators, [&](const auto& running) { return running.Get() == weak.Get(); });
    if (CurrencyAnimationBehaviour* done = weak.Get()) GetWorld().Destroy(&done->GetGameObject());
    Run(completion);
  });
  flight->SetDelay(GetAnimatorsTimeLeft() * 0.5f);
  flight->RunRewardTrackPoints();
}

float MainMenuView::GetAnimatorsTimeLeft() const {
  float longest = 0.0f;
  // Takes the maximum, not the sum: flights with 0.4 s and 1.2 s left give 1.2. Flights already
  // gone are skipped.
  for (const auto& weak : _animators) {
    if (const CurrencyAnimationBehaviour* flight = weak.Get())
      longest = std::max(longest, flight->GetAnimationTimeLeft());
  }
  return longest;
}

// ---- Frame loop ----

void MainMenuView::Update() {
  const float delta = GetWorld().GetTime().DeltaTime();
  for (auto& [key, cycle] : _buttonsCycles) cycle.Update(delta);
}

void MainMenuView::OnDestroy() {
  // The list is emptied before the loop, which walks the old contents, so a change to _animators
  // during Cleanup cannot disturb the iteration.
  for (const auto& weak : std::exchange(_animators, {})) {
    if (CurrencyAnimationBehaviour* flight = weak.Get()) {
      flight->Cleanup();
      GetWorld().Destroy(&flight->GetGameObject());
    }
  }
}

}  // namespace main_hub
