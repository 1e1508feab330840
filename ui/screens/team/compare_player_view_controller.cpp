/*
 * Fills the comparison screen by passing each controller call to the view, which writes straight
 * into the widgets of its template. Both players use the same Side structure, so one SideSetup and
 * one StringSetup serve the two of them and the controller only picks the side. Widgets are held
 * weakly and checked on use, and a call without a view does nothing. Score, winner labels, sides
 * and stats are independent of one another, so none is derived from another: the caller has to set
 * each.
 */
#include "ui/screens/team/compare_player_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"

namespace team {

// ---- ComparePlayerView ----

void ComparePlayerView::Awake() {
  MainCanvasView::Awake();
  // Hidden here so that the badge appears only after SetupTournamentCap(true), whatever state the
  // template was saved in.
  economy::SetVisible(_tournamentCap, false);
  if (framework::widgets::AnimatedButton* button = _closeButton.Get()) {
    button->AddListener([this] {
      // The action is looked up at the moment of the click, not when the listener is added. Setup
      // can therefore supply or replace it after Awake, and a click before that does nothing.
      if (closeAction) closeAction();
    });
  }
}

// The flag alone decides text and colour; the two scores are not compared. The player's score
// stands first in either case, so a defeat by 0 to 2 reads "0 - 2".
void ComparePlayerView::ScoreSetup(bool victory, int32_t playerScore, int32_t opponentScore) {
  engine::World& world = GetWorld();
  economy::SetText(_resultText,
                   economy::Localized(world, victory ? "matchlog_victory_label" : "matchlog_defeat_label"));
  economy::SetText(_scoreText, std::to_string(playerScore) + " - " + std::to_string(opponentScore));
  economy::SetColor(_scoreBackground, (victory ? kVictoryColor : kDefeatColor).ToColor());
}

// Writes both labels on each call, so a change of winner also takes the label away from the other
// side.
void ComparePlayerView::SetWinner(bool player) {
  economy::SetVisible(_player.winner, player);
  economy::SetVisible(_opponent.winner, !player);
}

void ComparePlayerView::SideSetup(Side& side, const std::optional<engine::Sprite>& avatar,
                                  const std::optional<engine::Sprite>& character, const engine::Gradient& gradient,
                                  const std::string& name, int32_t trophies) {
  // No avatar given: the image keeps what it showed.
  if (ui::Image* image = side.avatar.Get(); image && avatar) image->SetSprite(avatar);
  // Unlike the avatar, the character is passed on even when it is empty, so the image is not left
  // on purpose with the previous one.
  if (ui::Image* image = side.character.Get()) image->SetSprite(character);
  if (auto* background = side.characterGradient.Get()) background->SetGradient(gradient);
  economy::SetText(side.name, name);
  economy::SetText(side.trophies, std::to_string(trophies));
}

void ComparePlayerView::StringSetup(Side& side, const std::string& name, const std::optional<engine::Sprite>& icon,
                                    engine::Color color0, engine::Color color1) {
  economy::SetText(side.stringName, name);
  if (ui::Image* image = side.stringIcon.Get()) {
    if (icon) image->SetSprite(icon);
    // The icon's object follows the presence of the icon: without one it is switched off, and a
    // later call that brings one switches it on again with the new sprite already set.
    image->GetGameObject().SetActive(icon.has_value());
  }
  if (auto* gradient = side.stringGradient.Get())
    gradient->SetGradient(shared::TwoColors(engine::Color32::From(color0), engine::Color32::From(color1)));
}

// ---- ComparePlayerViewController ----

void ComparePlayerViewController::Setup(std::function<void()> onClose) {
  // The action lives in the view, next to the button listener that reads it. Without a view it is
  // dropped.
  if (ComparePlayerView* view = TView()) view->closeAction = std::move(onClose);
}

void ComparePlayerViewController::ScoreSetupVictory(int32_t playerScore, int32_t opponentScore) {
  if (ComparePlayerView* view = TView()) view->ScoreSetup(true, playerScore, opponentScore);
}

void ComparePlayerViewController::ScoreSetupDefeat(int32_t playerScore, int32_t opponentScore) {
  if (ComparePlayerView* view = TView()) view->ScoreSetup(false, playerScore, opponentScore);
}

void ComparePlayerViewController::SetPlayerWinner() {
  if (ComparePlayerView* view = TView()) view->SetWinner(true);
}

void ComparePlayerViewController::SetOpponentWinner() {
  if (ComparePlayerView* view = TView()) view->SetWinner(false);
}

// An avatar still on its way is passed as empty and delivered through PlayerAvatarSetup. The two
// calls may come in either order, because an empty avatar does not overwrite one already shown.
void ComparePlayerViewController::PlayerSetup(const std::optional<engine::Sprite>& avatar,
                                              const std::optional<engine::Sprite>& character,
                                              const engine::Gradient& gradient, const std::string& name,
                                              int32_t trophies) {
  if (ComparePlayerView* view = TView()) view->SideSetup(view->_player, avatar, character, gradient, name, trophies);
}

void ComparePlayerViewController::OpponentSetup(const std::optional<engine::Sprite>& avatar,
                                                const std::optional<engine::Sprite>& character,
                                                const engine::Gradient& gradient, const std::string& name,
                                                int32_t trophies) {
  if (ComparePlayerView* view = TView()) view->SideSetup(view->_opponent, avatar, character, gradient, name, trophies);
}

void ComparePlayerViewController::PlayerAvatarSetup(const engine::Sprite& avatar) {
  ComparePlayerView* view = TView();
  // Touches the avatar alone, so the name, trophies and character set earlier stay as they are.
  if (ui::Image* image = view ? view->_player.avatar.Get() : nullptr) image->SetSprite(avatar);
}

void ComparePlayerViewController::OpponentAvatarSetup(const engine::Sprite& avatar) {
  ComparePlayerView* view = TView();
  if (ui::Image* image = view ? view->_opponent.avatar.Get() : nullptr) image->SetSprite(avatar);
}

void ComparePlayerViewController::PlayerStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon,
                                                    engine::Color color0, engine::Color color1) {
  if (ComparePlayerView* view = TView()) view->StringSetup(view->_player, name, icon, color0, color1);
}

void ComparePlayerViewController::OpponentStringSetup(const std::string& name,
                                                      const std::optional<engine::Sprite>& icon, engine::Color color0,
                                                      engine::Color color1) {
  if (ComparePlayerView* view = TView()) view->StringSetup(view->_opponent, name, icon, color0, color1);
}

// Deck powers go to the stats panel separately from the attributes; neither call triggers the
// other.
void ComparePlayerViewController::SetupDeckPower(int32_t playerPower, int32_t opponentPower) {
  ComparePlayerView* view = TView();
  if (auto* stats = view ? view->_stats.Get() : nullptr) stats->SetupDeckPower(playerPower, opponentPower);
}

void ComparePlayerViewController::SetupAttributes(const Attributes& player, const Attributes& opponent) {
  ComparePlayerView* view = TView();
  auto* stats = view ? view->_stats.Get() : nullptr;
  if (!stats) return;
  // The slowdown factor is read from the player cache on each call, which is why the cache must
  // outlive the screen. The same factor serves both decks.
  stats->SetupAttributes(player, opponent, _playerCache.SlowdownFactor());
  // Comes after the attributes so that the arrows are refreshed for this pair of decks and not for
  // the one before.
  stats->UpdateArrows();
}

void ComparePlayerViewController::SetupTournamentCap(bool shown) {
  if (ComparePlayerView* view = TView()) economy::SetVisible(view->_tournamentCap, shown);
}

// Switches the groups of both sides together. The trophy numbers themselves are untouched, so they
// are still there when the groups are shown again.
void ComparePlayerViewController::SetTrophiesActive(bool shown) {
  ComparePlayerView* view = TView();
  if (!view) return;
  economy::SetVisible(view->_player.trophiesGroup, shown);
  economy::SetVisible(view->_opponent.trophiesGroup, shown);
}

// Only starts the entrance animation and fills in nothing. A template without one gets no
// animation, and the call is not an error.
void ComparePlayerViewController::Present() {
  ComparePlayerView* view = TView();
  if (auto* enter = view ? view->_enterAnimation.Get() : nullptr) enter->Play();
}

}  // namespace team
