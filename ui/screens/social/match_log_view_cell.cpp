/*
 * Fills one match cell of the recycling list and passes its button presses on to the stored
 * actions. Setup writes the entry in the default look; for a tournament entry SetupTournament then
 * switches header and colours, and SetCustomization lays the tournament art over that. This order
 * matters, since each step overwrites or reads what the one before it wrote. Because cells are
 * reused, Setup also puts back what the tournament look changed. Presses read the entry, ids and
 * actions kept by the latest Setup.
 */
#include "ui/screens/social/match_log_view_cell.h"

#include <chrono>
#include <utility>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "services/framework/time_text.h"
#include "services/localization_format.h"
#include "services/localization_manager.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/ui_constants.h"
#include "ui/screens/shared/view_templates.h"

namespace social {

namespace {

using gameplay_data::AttributeIdentifierType;

// A reference that is unset or whose object is gone is passed over, so a template may leave such
// parts out.
void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

void SetGradient(const engine::Weak<framework::widgets::CustomRotatedGradient>& gradient, engine::Gradient value) {
  if (framework::widgets::CustomRotatedGradient* live = gradient.Get()) live->SetGradient(std::move(value));
}

void SetTextColor(const engine::Weak<ui::Text>& text, engine::Color color) {
  if (ui::Text* live = text.Get()) live->SetColor(color);
}

// The cast drops the fraction instead of rounding: 12.9 becomes "12".
std::string WholeNumber(float value) { return std::to_string(static_cast<int64_t>(value)); }

}  // namespace

// The buttons are bound once, here. The handlers read fields that Setup replaces, so a reused cell
// needs no new binding.
void MatchLogViewCell::Awake() {
  ui::RecyclingListCell::Awake();
  shared::BindPress(_replayButton.Get(), this, &MatchLogViewCell::ReplayClicked);
  shared::BindPress(_shareButton.Get(), this, &MatchLogViewCell::ShareClicked);
  shared::BindPress(_opponentNameButton.Get(), this, &MatchLogViewCell::OpponentClicked);
  shared::BindPress(_openStatsButton.Get(), this, &MatchLogViewCell::OpenStatsView);
}

// Only a gain needs an explicit plus, as a negative number brings its own sign: 25 gives "+25", -8
// gives "-8" and 0 gives "0".
std::string MatchLogViewCell::SignedNumber(int32_t value) {
  return services::FormatLocalizedText(value > 0 ? "+{0:N0}" : "{0:N0}", {value});
}

// Several sprite fields are named unlike the attribute they serve: SETTING uses volley, ATTACK
// backhand, DEFENSE forehand and AGILITY speed. A type without a case gives no sprite.
std::optional<engine::Sprite> MatchLogViewCell::AttributeSprite(AttributeIdentifierType type) const {
  switch (type) {
    case AttributeIdentifierType::POWER:
      return _attributeSprites.power;
    case AttributeIdentifierType::ACCURACY:
      return _attributeSprites.accuracy;
    case AttributeIdentifierType::SERVE:
      return _attributeSprites.serve;
    case AttributeIdentifierType::SETTING:
      return _attributeSprites.volley;
    case AttributeIdentifierType::ATTACK:
      return _attributeSprites.backhand;
    case AttributeIdentifierType::DEFENSE:
      return _attributeSprites.forehand;
    case AttributeIdentifierType::AGILITY:
      return _attributeSprites.speed;
    case AttributeIdentifierType::STAMINA:
      return _attributeSprites.stamina;
    default:
      return std::nullopt;
  }
}

// Gives an empty text when the date cannot be parsed or there is no clock. Otherwise the age is in
// whole seconds: played at 1000 and read at 4600 gives 3600, while a clock at 990 gives 0 instead
// of -10.
std::string MatchLogViewCell::AgeText(const std::string& createdAt, const core::IClock* clock) {
  const std::optional<services::Instant> played = services::ParseDateText(createdAt);
  if (!played || !clock) return "";
  const int64_t playedSeconds = std::chrono::duration_cast<std::chrono::seconds>(played->time_since_epoch()).count();
  // A clock behind the server's date reads as just played.
  const int64_t age = std::max<int64_t>(0, clock->Now() - playedSeconds);
  engine::World& world = GetWorld();
  services::LocalizationManager* manager = services::LocalizationManager::Instance(world);
  // Without a localization manager the label gets the bare number of seconds, such as "3600", in
  // place of a worded duration.
  if (!manager) return economy::Localized(world, "time_ago_label", std::to_string(age));
  metagame::MetagameLocalization texts(*manager);
  return economy::Localized(world, "time_ago_label", metagame::MetagameUtils::PrettyStringFromSeconds(texts, age));
}

// Must run before SetupTournament on the same entry. Both branches of each choice are written out
// in full, since a reused cell still carries the texts, colours and visibility of its earlier
// entry.
void MatchLogViewCell::Setup(const metagame::BattleLogEntry& entry, bool replayEnabled, bool consumablesEnabled,
                             const MatchLogCellServices& services, MatchLogActions actions) {
  engine::World& world = GetWorld();
  assetLoader_ = services.assetLoader;
  // The cell keeps its own copy, because presses need the entry long after this call has returned.
  entry_ = entry;
  const std::string age = AgeText(entry_.createdAt, services.clock);
  economy::SetText(_tourText, economy::Localized(world, "matchlog_tour_label", entry_.tourNumber));

  if (entry_.victory) {
    economy::SetColor(_resultImage, kVictoryColor.ToColor());
    economy::SetText(_resultText, economy::Localized(world, "matchlog_victory_label"));
    // The forfeit mark belongs to the losing side: a victory by forfeit marks the opponent, a
    // defeat by forfeit marks the player. The other side's mark is switched off explicitly.
    Show(_player.forfeit, false);
    Show(_opponent.forfeit, entry_.isForfeit);
  } else {
    economy::SetColor(_resultImage, shared::UIConstants::MatchlogDefeatColor.ToColor());
    economy::SetText(_resultText, economy::Localized(world, "matchlog_defeat_label"));
    Show(_player.forfeit, entry_.isForfeit);
    Show(_opponent.forfeit, false);
  }
  economy::SetText(_scoreText,
                   services::FormatLocalizedText("{0} - {1}", {entry_.playerTeamScore, entry_.opponentTeamScore}));

  // Reads actions.card, so both SetupSide calls must stay above the move of actions into actions_;
  // after the move the decks could receive an empty action.
  SetupSide(_player, entry_.playerTeamName, entry_.playerTeamTrophies, entry_.playerDeck, false, consumablesEnabled,
            services, actions.card);
  // Only the player's deck is mirrored, so the two decks face each other differently. Repeating
  // the call on reuse changes nothing, as the deck view remembers that it is mirrored.
  if (MatchLogDeckView* deck = _player.deck.Get()) deck->Mirror();
  SetupSide(_opponent, entry_.opponentTeamName, entry_.opponentTeamTrophies, entry_.opponentDeck, true,
            consumablesEnabled, services, actions.card);

  economy::SetText(_coinsText, SignedNumber(entry_.matchCoinsReward));
  economy::SetText(_trophyChangeText, SignedNumber(entry_.matchTrophiesReward));
  economy::SetText(_dateText, age);

  replayUrl_ = entry_.matchReplayUrl;
  opponentId_ = entry_.opponentTeamId;
  actions_ = std::move(actions);

  // From here to the trophy views, the default look is restored in case the cell last showed a
  // tournament entry.
  Show(_defaultHeader, true);
  Show(_tournamentHeader, false);
  // The same colour at both ends makes the gradient a flat fill.
  const engine::Gradient plain =
      shared::TwoColors(shared::UIConstants::MatchlogBackgroundColor, shared::UIConstants::MatchlogBackgroundColor);
  SetGradient(_backgroundGradient, plain);
  Show(_player.trophyView, true);
  Show(_opponent.trophyView, true);

  // Replay and share both work on the replay address, so one flag shows or hides the two together.
  if (ui::Button* replay = _replayButton.Get()) replay->GetGameObject().SetActive(replayEnabled);
  if (ui::Button* share = _shareButton.Get()) share->GetGameObject().SetActive(replayEnabled);
}

// Fills the name, trophies, deck and two attribute readouts of one side. The opponent flag is not
// used here but stored by the deck view, which passes it to the card action on a tap.
void MatchLogViewCell::SetupSide(Side& side, const std::string& name, int32_t trophies,
                                 const std::vector<metagame::BattleLogItem>& deck, bool opponent,
                                 bool consumablesEnabled, const MatchLogCellServices& services,
                                 const MatchLogDeckView::CardAction& card) {
  // Without an attribute factory this keeps its default values, and the two readouts below are
  // still written from them.
  BetterAttribInfo best;
  if (services.attributeFactory) best = GetPlayerDeckInfo(deck, services.catalogue, *services.attributeFactory);
  economy::SetText(side.name, name);
  economy::SetText(side.trophies, std::to_string(trophies));
  // The deck view needs both the catalogue and the item assets. If either is missing, its Setup is
  // not called and the cards stay as they were, while the rest of the side is still filled.
  if (MatchLogDeckView* view = side.deck.Get(); view && services.catalogue && services.itemAssets) {
    view->Setup(deck, *services.catalogue, *services.itemAssets, card, opponent, consumablesEnabled);
  }
  if (ui::Image* image = side.attributeImage0.Get()) image->SetSprite(AttributeSprite(best.AttribType0));
  economy::SetText(side.attributeText0, WholeNumber(best.AttribValue0));
  if (ui::Image* image = side.attributeImage1.Get()) image->SetSprite(AttributeSprite(best.AttribType1));
  economy::SetText(side.attributeText1, WholeNumber(best.AttribValue1));
}

// Changes only what differs from the default look, so it relies on Setup having just run for the
// same entry.
void MatchLogViewCell::SetupTournament(const metagame::BattleLogEntry& entry) {
  const engine::Color white = engine::Color::White();
  if (entry.victory) {
    SetGradient(_headerGradient, shared::TwoColors(shared::UIConstants::MatchlogVictoryLightColor,
                                                   shared::UIConstants::MatchlogVictoryDarkColor));
    SetTextColor(_tournamentResultText, shared::UIConstants::TournamentMatchlogResultColor.ToColor());
    SetTextColor(_tournamentScoreText, shared::UIConstants::TournamentMatchlogScoreColor.ToColor());
  } else {
    // A defeat uses one colour at both ends, giving a flat header, whereas a victory runs from a
    // light to a dark shade.
    SetGradient(_headerGradient,
                shared::TwoColors(shared::UIConstants::MatchlogDefeatColor, shared::UIConstants::MatchlogDefeatColor));
    SetTextColor(_tournamentResultText, white);
    SetTextColor(_tournamentScoreText, white);
  }
  Show(_defaultHeader, false);
  Show(_tournamentHeader, true);
  SetGradient(_backgroundGradient, shared::TwoColors(shared::UIConstants::MatchlogBackgroundDarkColor,
                                                     shared::UIConstants::MatchlogBackgroundLightColor));
  // The result and score are copied from the default header's texts, which keeps the wording in
  // one place. Called before Setup, this would show the texts of the earlier entry.
  if (ui::Text* result = _resultText.Get()) economy::SetText(_tournamentResultText, result->GetText());
  if (ui::Text* score = _scoreText.Get()) economy::SetText(_tournamentScoreText, score->GetText());
  // Trophy counts are hidden for tournament matches; the next Setup shows them again.
  Show(_player.trophyView, false);
  Show(_opponent.trophyView, false);
}

// Can run more than once for one entry, first with default art and later with the downloaded art,
// so each run sets all the parts anew. Null assets leave the current look untouched.
void MatchLogViewCell::SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& assets) {
  if (!assets) return;
  const bool hasLogo = assets->SmallLogoImage().has_value();
  // Exactly one of the two backgrounds is meant to show: the tournament's own when there is a
  // small logo, the generic one when there is none.
  Show(_tournamentBackground, hasLogo);
  Show(_genericTournamentBackground, !hasLogo);
  SetGradient(_backgroundGradient, assets->BackgroundGradient());
  SetGradient(_tournamentNameGradient, assets->LogoGradient());
  economy::SetText(_tournamentNameText, assets->LogoText());
  // The sprite is set even when there is no logo, so that the image is not left with the logo from
  // an earlier run.
  if (ui::Image* logo = _headerLogoImage.Get()) logo->SetSprite(assets->SmallLogoImage());
}

// The completion must be passed on: MatchLogView uses the one of its last cell to enable
// scrolling.
void MatchLogViewCell::TransitionEnter(double delay, std::function<void()> completion) {
  framework::effects::PlayOrComplete(_enterEffect, false, delay, std::move(completion));
}

void MatchLogViewCell::ReplayClicked() {
  if (actions_.replay) actions_.replay(replayUrl_);
}

void MatchLogViewCell::ShareClicked() {
  if (actions_.share) actions_.share(replayUrl_);
}

void MatchLogViewCell::OpponentClicked() {
  ui::Text* anchor = _opponent.name.Get();
  // The name text doubles as the anchor handed to the action, so without it the press does
  // nothing.
  if (!actions_.opponent || !anchor) return;
  // Action and entry are copied because the action may lead to a new Setup of this cell, which
  // would replace actions_ and entry_ while the call is still running.
  const auto action = actions_.opponent;
  const metagame::BattleLogEntry entry = entry_;
  action(opponentId_, entry, anchor->GetGameObject());
}

void MatchLogViewCell::OpenStatsView() {
  if (!actions_.compare) return;
  // Copied for the same reason as in OpponentClicked: the call must not depend on members that a
  // Setup can overwrite.
  const auto action = actions_.compare;
  const metagame::BattleLogEntry entry = entry_;
  action(entry);
}

}  // namespace social
