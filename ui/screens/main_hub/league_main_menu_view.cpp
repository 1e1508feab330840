/*
 * Fills the badge in one pass: Setup writes the league's name, fetches the icon for its type,
 * applies the look that GetAdjustments returns, and stores the click action for LeagueClicked. A
 * later Setup replaces the action, and the position and scale are absolute values, so one badge
 * can be set up again for another league. Template parts that are absent are skipped one by one.
 */
#include "ui/screens/main_hub/league_main_menu_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shared/league_utils.h"

namespace main_hub {

void LeagueMainMenuView::Setup(metagame::IMetagameLocalization& texts, const metagame::PlayerLeagueInfo& league,
                               std::function<void()> onClick, const SpriteLookup& sprites) {
  if (ui::Text* name = _txtLeagueName.Get()) {
    name->SetText(
        metagame::LocalizationExtensions::ToUpperLocalized(texts, texts.GetLocalizedString(league.NameKey(), {})));
  }
  ui::Image* icon = _imgIcon.Get();
  // With an empty lookup the icon keeps its present sprite, but its height and scale below still
  // follow the league.
  if (icon && sprites) icon->SetSprite(sprites(shared::LeagueUtils::GetLeagueSpriteName(league.Type())));
  const LeagueIconAdjustments adjustments = GetAdjustments(league.Type());
  if (ui::Image* background = _backgroundImage.Get()) background->SetSprite(adjustments.leagueSprite);
  if (icon) {
    if (ui::RectTransform* rect = ui::RectTransform::Of(icon->GetGameObject())) {
      // Only y comes from the league; x stays as the template placed it.
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, adjustments.rectYPosition});
    }
    engine::Transform& transform = icon->GetTransform();
    transform.SetLocalScale({adjustments.rectScale, adjustments.rectScale, transform.LocalScale().z});
  }
  _callback = std::move(onClick);
}

void LeagueMainMenuView::LeagueClicked() {
  if (_callback) {
    // Runs a copy, so an action that calls Setup and replaces _callback does not destroy the
    // function being executed.
    const std::function<void()> action = _callback;
    action();
  }
}

LeagueMainMenuView::LeagueIconAdjustments LeagueMainMenuView::GetAdjustments(std::string_view leagueType) const {
  using shared::LeagueUtils;
  // True when the type equals one of the listed names exactly. "master3" matches no row, so it
  // reaches the last return: height 0, scale 1 and the beginner background.
  const auto is = [leagueType](auto... types) { return ((leagueType == types) || ...); };
  if (is(LeagueUtils::Beginner)) return {0.0f, 1.2f, _beginnerBG};
  if (is(LeagueUtils::Rookie1, LeagueUtils::Rookie2, LeagueUtils::Rookie3)) return {0.0f, 1.2f, _rookieBG};
  if (is(LeagueUtils::Junior1, LeagueUtils::Junior2, LeagueUtils::Junior3)) return {6.0f, 1.0f, _juniorBG};
  if (is(LeagueUtils::Challenger1, LeagueUtils::Challenger2, LeagueUtils::Challenger3)) {
    return {3.0f, 0.98f, _challengerBG};
  }
  if (is(LeagueUtils::Master1, LeagueUtils::Master2)) return {0.0f, 0.9f, _masterBG};
  if (is(LeagueUtils::GrandSlam)) return {1.0f, 1.0f, _grandSlamBG};
  return {0.0f, 1.0f, _beginnerBG};
}

}  // namespace main_hub
