/*
 * Fills a screen that sets two characters side by side and swaps both between current and
 * last-level figures while a control is held. The controller works through its view and does
 * nothing when there is none. The view keeps each side's name and levels in a Shown record and the
 * attribute rows keep their own values, so pressing and releasing needs no data passed again. The
 * setup calls come first; Present adds only the enter effect.
 */
#include "ui/screens/team/character_compare_view_controller.h"

#include <algorithm>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace team {

// ---- CharacterCompareView ----

void CharacterCompareView::Awake() {
  MainCanvasView::Awake();
  if (framework::widgets::AnimatedButton* button = _closeButton.Get()) {
    // The action is looked up at the click, not captured here, so Setup may supply or replace it
    // after Awake.
    button->AddListener([this] {
      if (closeAction) closeAction();
    });
  }
  if (HoldControl* control = _seeMaxControl.Get()) {
    control->onPress = [this] { OnPointerDownSeeMaxStats(); };
    control->onRelease = [this] { OnPointerUpSeeMaxStats(); };
  }
}

// Both sides share this path; `side` holds the widgets and `shown` the figures that the hold
// handlers read later.
void CharacterCompareView::SideSetup(Side& side, Shown& shown, const std::string& itemId, int level, int maxLevel,
                                     std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                                     const std::string& name, const std::string& description, bool canUpgrade,
                                     bool showUpgradeTag) {
  // Stored first because ShowName below reads the new name and levels from it.
  shown = {name, level, maxLevel};
  if (CharacterButtonView* button = side.button.Get())
    button->SetupIcon(itemId, std::move(sprite), gradient, canUpgrade, showUpgradeTag);
  // A fresh setup shows the current level, even if the control is held at that moment.
  ShowName(side, shown, false);
  economy::SetText(side.description, description);
}

// Rebuilds the whole text each time: for Ana at level 3 of 10, `maximum` false puts 3 into the
// level label and true puts 10.
void CharacterCompareView::ShowName(const Side& side, const Shown& shown, bool maximum) {
  ui::Text* text = side.name.Get();
  if (!text) return;
  text->SetText(shown.name + " " +
                economy::Localized(GetWorld(), kLevelKey, std::to_string(maximum ? shown.maxLevel : shown.level)));
  text->SetColor(maximum ? _maxNameColor : _normalNameColor);
}

void CharacterCompareView::PlayerSetup(const std::string& itemId, int level, int maxLevel,
                                       std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                                       const std::string& name, const std::string& description, bool canUpgrade,
                                       bool showUpgradeTag) {
  SideSetup(_player, _playerShown, itemId, level, maxLevel, std::move(sprite), gradient, name, description, canUpgrade,
            showUpgradeTag);
}

void CharacterCompareView::OpponentSetup(const std::string& itemId, int level, int maxLevel,
                                         std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                                         const std::string& name, const std::string& description, bool canUpgrade,
                                         bool showUpgradeTag) {
  SideSetup(_opponent, _opponentShown, itemId, level, maxLevel, std::move(sprite), gradient, name, description,
            canUpgrade, showUpgradeTag);
}

// Entry i of all four lists must describe the same attribute: the row takes its name and
// description from the player's list alone.
void CharacterCompareView::AttributesSetup(const Attributes& player, const Attributes& playerMax,
                                           const Attributes& opponent, const Attributes& opponentMax) {
  // The shortest list decides, which keeps the indexes below in range. With lists of 3, 3, 2 and 3
  // entries and 5 rows, `filled` is 2 and rows 2 to 4 are hidden.
  const size_t filled =
      std::min({player.size(), playerMax.size(), opponent.size(), opponentMax.size(), _attributes.size()});
  for (size_t i = 0; i < _attributes.size(); ++i) {
    AttributeCompareView* row = _attributes[i].Get();
    if (!row) continue;
    // A row no entry fills would show stale values: hidden instead.
    row->GetGameObject().SetActive(i < filled);
    if (i >= filled) continue;
    row->SetupLeftAttribute(player[i].GetAttributeSprite(), player[i].StartValue(), player[i].GetStartValueNormalized(),
                            false);
    row->SetupRightAttribute(opponent[i].GetAttributeSprite(), opponent[i].StartValue(),
                             opponent[i].GetStartValueNormalized(), false);
    row->SetupLeftMaxAttribute(playerMax[i].StartValue(), playerMax[i].GetStartValueNormalized());
    row->SetupRightMaxAttribute(opponentMax[i].StartValue(), opponentMax[i].GetStartValueNormalized());
    row->SetupAttributeInfo(player[i].Name(), player[i].Description());
    row->SetupTooltip(&GetGameObject());
    // Comes last, when the row already holds the current and maximum values of both sides.
    row->SetupCurrentLayout();
  }
}

// Switches text and layout only; AttributesSetup has already handed the maximum values to the
// rows. Hidden rows are passed over because no entry filled them.
void CharacterCompareView::OnPointerDownSeeMaxStats() {
  ShowName(_player, _playerShown, true);
  ShowName(_opponent, _opponentShown, true);
  for (const auto& weak : _attributes) {
    if (AttributeCompareView* row = weak.Get(); row && row->GetGameObject().ActiveSelf()) row->SetupMaxLayout();
  }
}

void CharacterCompareView::OnPointerUpSeeMaxStats() {
  ShowName(_player, _playerShown, false);
  ShowName(_opponent, _opponentShown, false);
  for (const auto& weak : _attributes) {
    if (AttributeCompareView* row = weak.Get(); row && row->GetGameObject().ActiveSelf()) row->SetupCurrentLayout();
  }
}

void CharacterCompareView::PlayEnter() {
  if (auto* enter = _enterEffect.Get()) enter->Play();
}

// ---- CharacterCompareViewController ----

void CharacterCompareViewController::Setup(Action closeAction) {
  if (CharacterCompareView* view = TView()) view->closeAction = std::move(closeAction);
}

// Without a view the data is dropped, not kept for later; the same holds for the other setup
// calls.
void CharacterCompareViewController::PlayerSetup(const std::string& itemId, int level, int maxLevel,
                                                 std::optional<engine::Sprite> sprite, const engine::Gradient& gradient,
                                                 const std::string& name, const std::string& description,
                                                 bool canUpgrade, bool showUpgradeTag) {
  if (CharacterCompareView* view = TView())
    view->PlayerSetup(itemId, level, maxLevel, std::move(sprite), gradient, name, description, canUpgrade,
                      showUpgradeTag);
}

void CharacterCompareViewController::OpponentSetup(const std::string& itemId, int level, int maxLevel,
                                                   std::optional<engine::Sprite> sprite,
                                                   const engine::Gradient& gradient, const std::string& name,
                                                   const std::string& description, bool canUpgrade,
                                                   bool showUpgradeTag) {
  if (CharacterCompareView* view = TView())
    view->OpponentSetup(itemId, level, maxLevel, std::move(sprite), gradient, name, description, canUpgrade,
                        showUpgradeTag);
}

void CharacterCompareViewController::AttributesSetup(const Attributes& player, const Attributes& playerMax,
                                                     const Attributes& opponent, const Attributes& opponentMax) {
  if (CharacterCompareView* view = TView()) view->AttributesSetup(player, playerMax, opponent, opponentMax);
}

void CharacterCompareViewController::Present() {
  if (CharacterCompareView* view = TView()) view->PlayEnter();
}

// Shares the close button's action; each call runs it once more, and before Setup has given one
// nothing happens.
void CharacterCompareViewController::Back() {
  CharacterCompareView* view = TView();
  if (view && view->closeAction) view->closeAction();
}

}  // namespace team
