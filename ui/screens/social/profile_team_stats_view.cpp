/*
 * Fills the team popup from values its controller passes in, and keeps only the close action
 * between calls. Awake wires the close button, while Setup writes the fixed parts first and then
 * builds the attribute rows. The avatar comes through its own call, so it can be set before or
 * after Setup.
 */
#include "ui/screens/social/profile_team_stats_view.h"

#include <utility>

#include "platform/engine/color.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

void ProfileTeamStatsView::Awake() {
  shared::BindPress(_closeButton.Get(), this, &ProfileTeamStatsView::OnCloseClicked);
}

void ProfileTeamStatsView::OnCloseClicked() {
  // The action is read at press time, so it may be set after Awake; calling an empty std::function
  // would throw.
  if (_closeAction) _closeAction();
}

void ProfileTeamStatsView::SetupPlayerAvatar(const engine::Sprite& sprite) {
  if (ui::Image* avatar = _avatarImage.Get()) avatar->SetSprite(sprite);
}

void ProfileTeamStatsView::Setup(const std::optional<engine::Sprite>& characterSprite,
                                 const engine::Gradient& characterGradient, const std::string& playerName,
                                 int32_t deckPower, const std::vector<assets::ItemAttributeData>& attributes,
                                 float slowdownFactor) {
  if (ui::Image* character = _characterImage.Get()) character->SetSprite(characterSprite);
  if (framework::widgets::CustomRotatedGradient* gradient = _characterGradient.Get()) {
    gradient->SetGradient(characterGradient);
  }
  if (ui::Text* name = _playerName.Get()) {
    // The player's own text: no markup.
    name->SetSupportRichText(false);
    name->SetText(playerName);
  }
  if (team::DeckStatsView* stats = _deckStats.Get()) {
    stats->SetColors(engine::Color{0.0f, 0.0f, 0.0f, 0.27f}, engine::Color32{3, 48, 113, 255}.ToColor(),
                     engine::Color32{0, 34, 87, 255}.ToColor());
  }
  // Plain digits without grouping: 12500 shows as "12500".
  if (ui::Text* power = _deckPower.Get()) power->SetText(std::to_string(deckPower));
  engine::GameObject* holder = _attributesHolder ? _attributesHolder.Get() : &GetGameObject();
  for (const assets::ItemAttributeData& attribute : attributes) {
    // Skipped before anything is built, so five attributes with two not for display give at most
    // three rows, in list order.
    if (!attribute.IsRelevantToDisplay()) continue;
    engine::GameObject* row = GetWorld().Instantiate(_attributeRowTemplate, holder);
    auto* bar = row ? row->GetComponentInChildren<economy::UpgradeableAttributeView>(true) : nullptr;
    if (!bar) {
      // A row without a bar is removed again, and the loop goes on with the next attribute.
      if (row) GetWorld().Destroy(row);
      continue;
    }
    // The slowdown factor goes only into the normalized start value; the display value is fetched
    // without it.
    bar->SetupAttribute(attribute.GetAttributeSprite(), attribute.Name(), attribute.Description(),
                        attribute.GetDisplayValue(), attribute.GetStartValueNormalizedBySlowdownFactor(slowdownFactor));
  }
}

void ProfileTeamStatsView::TransitionEnter() {
  framework::effects::PlayOrComplete(_transitionEnter, false, 0.0, nullptr);
}

}  // namespace social
