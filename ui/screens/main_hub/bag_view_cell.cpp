/*
 * Lays out one bag slot and drives its unlocking timer. The layouts pass through
 * DisableEverything, then show their own parts and store their own actions, so nothing carries
 * over from the layout before. While a remaining-time function is stored, Update and OnClick call
 * RefreshState, which either rewrites the time and gem price or drops the timer and runs the
 * expiry. Owner callbacks may call back into the cell to set a new layout, which is why stored
 * actions are moved out or copied before they run.
 */
#include "ui/screens/main_hub/bag_view_cell.h"

#include <string>
#include <utility>

#include "metagame/models/metagame_utils.h"

namespace main_hub {

namespace {

// Switches the whole object of the part, not just the component, and ignores a part that is unset
// or destroyed.
template <typename T>
void SetShown(const engine::Weak<T>& part, bool shown) {
  if (T* live = part.Get()) live->GetGameObject().SetActive(shown);
}

void SetText(const engine::Weak<ui::Text>& label, std::string text) {
  if (ui::Text* live = label.Get()) live->SetText(std::move(text));
}

}  // namespace

void BagViewCell::SetupEmptyLayout(Action onClick) {
  DisableEverything();
  SetShown(panelEmptySlot, true);
  _onClick = std::move(onClick);
}

void BagViewCell::SetupLockedLayout(BagSprite sprite, const std::string& tourName, int64_t totalSeconds, Action onClick,
                                    bool canUnlock) {
  DisableEverything();
  ShowBag(std::move(sprite));
  if (texts) SetText(labelTotalTime, metagame::MetagameUtils::SimplePrettyStringFromSeconds(*texts, totalSeconds));
  SetShown(labelTotalTime, true);
  SetText(labelTourName, tourName);
  SetShown(labelTourName, true);
  _onClick = std::move(onClick);
  SetShown(_tapToUnlock, canUnlock);
  if (canUnlock) {
    if (auto* ribbon = _tapUnlockRibbonAnimation.Get()) ribbon->Play();
  }
}

void BagViewCell::AnimateLockedLayout(BagSprite sprite, const std::string& tourName, int64_t totalSeconds,
                                      Action onClick, bool canUnlock) {
  DisableEverything();
  if (ui::Image* bag = imageBag.Get()) bag->SetSprite(sprite);
  SetShown(panelEmptySlot, true);
  if (ui::Image* bag = imageBag.Get()) {
    bag->SetEnabled(true);
    // The bag starts the animation at zero scale. The locked layout that follows returns it to
    // full scale through DisableEverything.
    bag->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    bag->GetGameObject().SetActive(true);
  }
  if (ui::Animator* animator = animationEarnBag.Get()) animator->SetTrigger(kEarnBagTrigger);
  if (animationEarnBagEnd) {
    animationEarnBagEnd->SetStateExitCallback([self = engine::Weak<BagViewCell>(this), sprite = std::move(sprite),
                                               tourName, totalSeconds, onClick = std::move(onClick), canUnlock] {
      if (BagViewCell* cell = self.Get()) cell->SetupLockedLayout(sprite, tourName, totalSeconds, onClick, canUnlock);
    });
  }
}

void BagViewCell::SetupUnlockingLayout(const metagame::IBagsConfig& bagsConfig, BagSprite sprite, bool canSpeedUp,
                                       Action onClick, RemainingTime remainingTime, Action onExpired) {
  DisableEverything();
  _bagsConfig = &bagsConfig;
  SetShown(panelOpening, true);
  ShowBag(std::move(sprite));
  SetSpeedUpVisibility(canSpeedUp);
  if (canSpeedUp) {
    if (auto* ribbon = _speedUpRibbonAnimation.Get()) ribbon->Play();
  }
  _onClick = std::move(onClick);
  _remainingTime = std::move(remainingTime);
  _expired = std::move(onExpired);
  // Has to stay last: with no time left it runs onExpired right here, and that may already set
  // another layout, which any later step would overwrite.
  RefreshState();
}

void BagViewCell::SetupUnlocked(BagSprite sprite, const std::string& tourName, Action onClick) {
  DisableEverything();
  SetShown(panelCollect, true);
  ShowBag(std::move(sprite));
  SetText(labelTourName, tourName);
  SetShown(labelTourName, true);
  _onClick = std::move(onClick);
}

// Lasts until the next layout, since DisableEverything hides this part again.
void BagViewCell::SetSpeedUpVisibility(bool visible) { SetShown(_rectSpeedUp, visible); }

void BagViewCell::OnClick() {
  // The refresh may run the expiry, whose relayout replaces the tap action.
  if (_remainingTime) RefreshState();
  if (_onClick) {
    // Runs a copy, because the action may set a new layout, which replaces _onClick while the call
    // is still going on.
    const Action action = _onClick;
    action();
  }
}

void BagViewCell::Update() {
  // The check also guards the call itself: RefreshState invokes _remainingTime without testing it,
  // and calling an empty std::function throws.
  if (_remainingTime) RefreshState();
}

void BagViewCell::DisableEverything() {
  SetShown(panelEmptySlot, false);
  SetShown(panelOpening, false);
  SetShown(panelCollect, false);
  SetShown(imageBag, false);
  SetShown(_tapToUnlock, false);
  SetShown(_rectSpeedUp, false);
  SetShown(labelTourName, false);
  SetShown(labelTotalTime, false);
  // Undoes the zero scale that an interrupted earn animation may have left on the bag.
  if (ui::Image* bag = imageBag.Get()) bag->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // An earn animation cut short must not lay out its locked look over this one.
  if (animationEarnBagEnd) animationEarnBagEnd->SetStateExitCallback(nullptr);
  _onClick = nullptr;
  _remainingTime = nullptr;
  _expired = nullptr;
}

void BagViewCell::RefreshState() {
  const int64_t seconds = _remainingTime();
  if (seconds <= 0) {
    // Forgotten first: the expiry runs once, and may lay the slot out again.
    const Action expired = std::exchange(_expired, nullptr);
    // Cleared before the expiry runs; clearing it afterwards would wipe a timer that the expiry
    // had just set up.
    _remainingTime = nullptr;
    if (expired) expired();
    return;
  }
  if (texts) SetText(labelTimeLeft, metagame::MetagameUtils::PrettyStringFromSeconds(*texts, seconds));
  if (_bagsConfig) {
    // The price is worked out anew from the seconds left at each refresh, so it follows the timer.
    SetText(labelGemsCost, std::to_string(metagame::MetagameUtils::SecondsToHardCurrency(*_bagsConfig, seconds)));
  }
}

void BagViewCell::ShowBag(BagSprite sprite) {
  if (ui::Image* bag = imageBag.Get()) {
    bag->SetSprite(std::move(sprite));
    bag->GetGameObject().SetActive(true);
  }
}

}  // namespace main_hub
