/*
 * Turns the badge popup's button presses into events and offers the setters that compose its
 * states. Awake connects the buttons once; ResetState then gives a common starting point from
 * which a state shows just the parts it needs. The upgrade and the enter effect report their
 * progress through callbacks, so the caller decides what happens at each moment.
 */
#include "ui/screens/progression/champion_badge_popup_view.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/ui/tween_sequence.h"

namespace progression {

namespace {

// Takes the event as a member pointer, so one helper serves the buttons that simply raise an
// event. The event is looked up on the live view at the press, and a missing button is skipped.
void Bind(const engine::Weak<ui::Button>& button, ChampionBadgePopupView* view,
          core::Event<> ChampionBadgePopupView::*event) {
  if (ui::Button* live = button.Get()) {
    live->AddListener([self = engine::Weak<ChampionBadgePopupView>(view), event] {
      if (ChampionBadgePopupView* shown = self.Get()) (shown->*event).Raise();
    });
  }
}

}  // namespace

void ChampionBadgePopupView::Awake() {
  MainCanvasView::Awake();
  Bind(_closeButton, this, &ChampionBadgePopupView::Closed);
  Bind(_giveUpButton, this, &ChampionBadgePopupView::Closed);
  Bind(_infoButton, this, &ChampionBadgePopupView::InfoClicked);
  Bind(_enabledClaimFreeButton, this, &ChampionBadgePopupView::ClaimClicked);
  Bind(_disabledClaimFreeButton, this, &ChampionBadgePopupView::DisabledClaimClicked);
  if (ui::Button* background = _backgroundCloseButton.Get()) {
    background->AddListener([self = engine::Weak<ChampionBadgePopupView>(this)] {
      ChampionBadgePopupView* shown = self.Get();
      ui::Button* button = shown ? shown->_backgroundCloseButton.Get() : nullptr;
      // Checked again at the press, so making the background non-interactable is enough to stop it
      // from closing the popup.
      if (button && button->Interactable()) shown->Closed.Raise();
    });
  }
}

// Hides the parts that depend on the state, so nothing of the previous state stays visible. The
// background is made interactable again, as an earlier state may have turned that off.
void ChampionBadgePopupView::ResetState() {
  SetShown(_enabledClaimFreeButton, false);
  SetShown(_disabledClaimFreeButton, false);
  SetShown(_giveUpButtonHolder, false);
  SetShown(_stillPayTipText, false);
  SetShown(_offerEndsTipHolder, false);
  SetShown(_timeRemainingText, false);
  SetShown(_lastChanceTitleHolder, false);
  SetShown(_lastChanceTipHolder, false);
  if (ui::Button* background = _backgroundCloseButton.Get()) background->SetInteractable(true);
}

void ChampionBadgePopupView::SetShown(const engine::Weak<engine::GameObject>& holder, bool shown) {
  if (engine::GameObject* live = holder.Get()) live->SetActive(shown);
}

void ChampionBadgePopupView::SetShown(const engine::Weak<ui::Button>& button, bool shown) {
  if (ui::Button* live = button.Get()) live->GetGameObject().SetActive(shown);
}

void ChampionBadgePopupView::SetShown(const engine::Weak<ui::Text>& text, bool shown) {
  if (ui::Text* live = text.Get()) live->GetGameObject().SetActive(shown);
}

// Looks at the text object's own flag only: a text under a hidden parent still counts as shown. A
// missing text counts as hidden.
bool ChampionBadgePopupView::IsShown(const engine::Weak<ui::Text>& text) const {
  const ui::Text* live = text.Get();
  return live && live->GetGameObject().ActiveSelf();
}

void ChampionBadgePopupView::SetText(const engine::Weak<ui::Text>& text, const std::string& value) {
  if (ui::Text* live = text.Get()) live->SetText(value);
}

// Sets both buttons, whichever is visible, so that switching between them doesn't bring back a
// pressable one.
void ChampionBadgePopupView::SetClaimButtonsInteractable(bool interactable) {
  for (const engine::Weak<ui::Button>* button : {&_enabledClaimFreeButton, &_disabledClaimFreeButton}) {
    if (ui::Button* live = button->Get()) live->SetInteractable(interactable);
  }
}

void ChampionBadgePopupView::SetTimeRemaining(int64_t seconds, const std::string& text) {
  // Callers may pass the time every frame; the label is written only when the second changes. A
  // different text for the same second is ignored.
  if (seconds == _lastTimeRemaining) return;
  _lastTimeRemaining = seconds;
  SetText(_timeRemainingText, text);
}

// The place of the enabled claim button, or the zero vector when there is none.
engine::Vector3 ChampionBadgePopupView::GemsOrigin() const {
  const ui::Button* button = _enabledClaimFreeButton.Get();
  return button ? button->GetGameObject().GetTransform().Position() : engine::Vector3{};
}

// The interval sets the base length, the two signals are placed at their own times from the start,
// and `done` is appended at the end. The signal times therefore count from the start of the
// upgrade, not from each other.
void ChampionBadgePopupView::PlayUpgrade(Action gems, Action refresh, Action done) {
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  sequence.AppendInterval(_upgradeSeconds);
  sequence.InsertCallback(_gemsSignalSeconds, std::move(gems));
  sequence.InsertCallback(_refreshSignalSeconds, std::move(refresh));
  sequence.AppendCallback(std::move(done));
  sequence.SetLink(GetGameObject());
}

void ChampionBadgePopupView::TransitionEnter(bool reverse, Action done) {
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    // Without an effect `done` still runs, at once, so a caller that waits for it can go on.
    if (done) done();
    return;
  }
  reverse ? player->PlayReverse(0.0, std::move(done)) : player->Play(0.0, std::move(done));
}

}  // namespace progression
