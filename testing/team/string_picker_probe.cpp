/*
 * Turns the interface references that screens work with into the team's concrete picker views, so
 * that a test can read their widgets and press their buttons. PickerCard and PickerList cast once,
 * when built, and keep a plain reference, so the view must outlive its probe.
 */
#include "testing/team/string_picker_probe.h"

#include <stdexcept>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace testing_team {

namespace {

template <typename Real, typename Interface>
Real& As(Interface& view) {
  // The pointer form of the cast gives null on a mismatch, so a foreign view ends in a logic_error
  // that says what went wrong.
  auto* real = dynamic_cast<Real*>(&view);
  if (!real) throw std::logic_error("not the team's string picker view");
  return *real;
}

// Without a live button the press does nothing and reports nothing, so a test should check the
// effect of a tap.
void Press(const engine::Weak<ui::Button>& button) {
  if (ui::Button* live = button.Get()) live->Press();
}

}  // namespace

void RegisterStringPicker(engine::World& world) {
  economy::RegisterViewBuilders(world);
  team::RegisterViewBuilders(world);
}

PickerCard::PickerCard(match_flow::IMatchmakingConsumableCardView& card)
    : card_(As<team::MatchmakingConsumableCardView>(card)) {}

void PickerCard::Tap() { Press(card_._actionButton); }

PickerList::PickerList(match_flow::IMatchmakingEquipConsumableView& list)
    : list_(As<team::MatchmakingEquipConsumableView>(list)) {}

std::string PickerList::TimerText() const {
  const ui::Text* text = list_._messageText.Get();
  return text ? text->GetText() : std::string();
}

float PickerList::TimerFill() const {
  const ui::Image* image = list_._timerImage.Get();
  return image ? image->FillAmount() : 0.0f;
}

void PickerList::TapClose() { Press(list_._closeButton); }

void Tap(match_flow::IMatchmakingConsumableButtonView& button) {
  Press(As<team::MatchmakingConsumableButtonView>(button)._button);
}

}  // namespace testing_team
