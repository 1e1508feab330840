#pragma once

// For the tests of the screens that use the string picker through its
// interfaces (the matchmaking screen, the out-of-strings popup): the real
// picker views registered on a world, and probes that read them and work
// them as a player does. A probe of a view that is not the team's own throws
// std::logic_error. Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"
#include "ui/screens/team/matchmaking_consumable_card_view.h"

namespace testing_team {

// The economy's and the team's builders, the picker's among them.
void RegisterStringPicker(engine::World& world);

class PickerCard {
 public:
  explicit PickerCard(match_flow::IMatchmakingConsumableCardView& card);

  const match_flow::MatchmakingConsumableCardData& Data() const { return card_.Data(); }
  match_flow::CardClickAction Action() const { return card_.Action(); }
  // The key of the button's label; empty without a button.
  const std::string& ActionKey() const { return card_.ActionKey(); }
  bool Loading() const { return card_.Loading(); }
  // A tap on the action button.
  void Tap();
  engine::GameObject& GetGameObject() const { return card_.GetGameObject(); }

 private:
  team::MatchmakingConsumableCardView& card_;
};

class PickerList {
 public:
  explicit PickerList(match_flow::IMatchmakingEquipConsumableView& list);

  std::string TimerText() const;
  float TimerFill() const;
  bool IsOpen() const { return list_.IsOpen(); }
  // A tap on the close button.
  void TapClose();

 private:
  team::MatchmakingEquipConsumableView& list_;
};

// A tap on the open button.
void Tap(match_flow::IMatchmakingConsumableButtonView& button);

}  // namespace testing_team
