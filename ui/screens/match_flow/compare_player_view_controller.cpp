/*
 * Fills the two halves of the comparison view from values the caller has prepared. The controller
 * holds no data of its own: each method fetches the view, picks the player's or the opponent's
 * side and passes it to a shared helper, so both sides are treated alike. A call made while there
 * is no view is dropped and not replayed later. The close button works the other way round, from
 * the view to the action stored by Setup.
 */
#include "ui/screens/match_flow/compare_player_view_controller.h"

#include <utility>

namespace match_flow {

namespace {

// Both sides go through here, so a change to one side's layout applies to the other as well.
// Missing widgets are skipped one by one.
void SideSetup(ComparePlayerView::Side& side, const std::optional<engine::Sprite>& avatar,
               const std::optional<engine::Sprite>& character, const engine::Gradient& gradient,
               const std::string& name, int32_t trophies) {
  if (ui::Image* image = side.avatar.Get()) image->SetSprite(avatar);
  if (ui::Image* image = side.character.Get()) {
    image->SetSprite(character);
    // Only the gradient's starting colour is used, as a flat tint over the character's picture.
    image->SetColor(gradient.Evaluate(0.0f));
  }
  if (ui::Text* text = side.name.Get()) text->SetText(name);
  if (ui::Text* text = side.trophies.Get()) text->SetText(std::to_string(trophies));
}

// The icon is tinted with the single colour given.
void StringSetup(ComparePlayerView::Side& side, const std::string& name, const std::optional<engine::Sprite>& icon,
                 engine::Color color) {
  if (ui::Text* text = side.stringName.Get()) text->SetText(name);
  if (ui::Image* image = side.stringIcon.Get()) {
    image->SetSprite(icon);
    image->SetColor(color);
  }
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Switches the label's whole game object, so its text is kept while it is hidden.
void SetShown(const engine::Weak<ui::Text>& text, bool shown) {
  if (ui::Text* target = text.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

void ComparePlayerView::Awake() {
  MainCanvasView::Awake();
  if (framework::widgets::AnimatedButton* button = closeButton.Get()) {
    // The listener reads closeAction at the moment of the press, not when it is bound. Setup may
    // therefore run before or after the view wakes, and a later Setup replaces the action without
    // adding a second listener. A press with no action does nothing.
    button->AddListener([this] {
      if (closeAction) closeAction();
    });
  }
}

void ComparePlayerViewController::Setup(std::function<void()> onClose) {
  // The action is moved only when there is a view to hold it. It is stored in the view, so it
  // lives no longer than the view does.
  if (ComparePlayerView* view = TView()) view->closeAction = std::move(onClose);
}

void ComparePlayerViewController::SetWinner(bool playerWon) {
  ComparePlayerView* view = TView();
  if (!view) return;
  // Both labels are written on every call, so a changed result leaves no old winner's label
  // showing.
  SetShown(view->player.winner, playerWon);
  SetShown(view->opponent.winner, !playerWon);
}

void ComparePlayerViewController::PlayerSetup(const std::optional<engine::Sprite>& avatar,
                                              const std::optional<engine::Sprite>& character,
                                              const engine::Gradient& gradient, const std::string& name,
                                              int32_t trophies) {
  if (ComparePlayerView* view = TView()) SideSetup(view->player, avatar, character, gradient, name, trophies);
}

void ComparePlayerViewController::OpponentSetup(const std::optional<engine::Sprite>& avatar,
                                                const std::optional<engine::Sprite>& character,
                                                const engine::Gradient& gradient, const std::string& name,
                                                int32_t trophies) {
  if (ComparePlayerView* view = TView()) SideSetup(view->opponent, avatar, character, gradient, name, trophies);
}

// The second colour belongs to the interface but is not used here; only color0 reaches the icon.
void ComparePlayerViewController::PlayerStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon,
                                                    engine::Color color0, engine::Color) {
  if (ComparePlayerView* view = TView()) StringSetup(view->player, name, icon, color0);
}

void ComparePlayerViewController::OpponentStringSetup(const std::string& name,
                                                      const std::optional<engine::Sprite>& icon, engine::Color color0,
                                                      engine::Color) {
  if (ComparePlayerView* view = TView()) StringSetup(view->opponent, name, icon, color0);
}

void ComparePlayerViewController::SetupAttributes(const Attributes& player, const Attributes& opponent) {
  ComparePlayerView* view = TView();
  // One test covers both a missing view and a view whose template has no stats panel.
  if (framework::widgets::PanelCompareStatsView* stats = view ? view->stats.Get() : nullptr)
    stats->SetupAttributes(player, opponent, kSlowdownFactor);
}

void ComparePlayerViewController::SetupTournamentCap(bool shown) {
  if (ComparePlayerView* view = TView()) SetShown(view->tournamentCap, shown);
}

void ComparePlayerViewController::SetTrophiesActive(bool shown) {
  ComparePlayerView* view = TView();
  if (!view) return;
  // Affects visibility only. PlayerSetup and OpponentSetup write the numbers without showing the
  // labels, so a hidden label stays hidden when they run afterwards.
  SetShown(view->player.trophies, shown);
  SetShown(view->opponent.trophies, shown);
}

}  // namespace match_flow
