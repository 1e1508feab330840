/*
 * Turns the values a controller passes in into text, visibility and colour on the sign-up screen's
 * widgets, and passes clicks back out as events. A league click travels from the cell to the
 * selector, which drops blocked leagues and marks the chosen one, and then through the sign-up
 * view's own event to its listener. Setup has to come before the text setters and SetLeagues,
 * because it supplies the localizer and sprite callbacks they read. Widget references are tested
 * before they are dereferenced, so a template may leave such parts out.
 */
#include "ui/screens/tournaments/tournament_sign_up_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/league_utils.h"

namespace tournaments {

using economy::SetText;
using economy::SetVisible;
using metagame::TournamentRoundType;
using metagame::TournamentState;

namespace {

// Upper-cases without consulting the player's selected culture, unlike the paid fee label in
// SetEntryFee.
std::string InvariantUpper(const std::string& text) {
  return services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, "");
}

}  // namespace

// ---- League cell ----

void TournamentLeagueViewCell::SetImage(const std::optional<engine::Sprite>& sprite) {
  // The open and the blocked look have an image each. Both get the sprite, so SetBlocked can
  // switch between them without setting the art again.
  if (ui::Image* image = _leagueImage.Get()) image->SetSprite(sprite);
  if (ui::Image* image = _leagueImageBlocked.Get()) image->SetSprite(sprite);
}

void TournamentLeagueViewCell::SetColor(engine::Color32 color) {
  if (ui::Image* image = _selected.Get()) image->SetColor(color.ToColor());
}

void TournamentLeagueViewCell::SetName(metagame::IMetagameLocalization& texts, const std::string& name) {
  SetText(_leagueName, metagame::LocalizationExtensions::ToUpperLocalized(texts, name));
}

void TournamentLeagueViewCell::SetBlocked(bool blocked) {
  SetVisible(_active, !blocked);
  SetVisible(_blocked, blocked);
}

// The league name follows the selected marker, so an unselected cell shows its art without a name.
void TournamentLeagueViewCell::SetSelected(bool selected) {
  if (ui::Image* image = _selected.Get()) image->GetGameObject().SetActive(selected);
  if (ui::Image* image = _deselected.Get()) image->GetGameObject().SetActive(!selected);
  if (ui::Text* text = _leagueName.Get()) text->GetGameObject().SetActive(selected);
}

// ---- League selector ----

void TournamentLeagueSelectorView::Setup(GetLeagueSprite getLeagueSprite, metagame::IMetagameLocalization& texts) {
  _getLeagueSprite = std::move(getLeagueSprite);
  _texts = &texts;
}

// The old cells are destroyed and forgotten before the root is looked up, so a selector without a
// root ends up empty rather than keeping stale cells. New cells start unselected; the caller has
// to call Select afterwards to mark one.
void TournamentLeagueSelectorView::SetLeagues(const std::vector<const metagame::TournamentLeague*>& leagues) {
  engine::World& world = GetWorld();
  for (auto& [league, cell] : _cells) {
    if (TournamentLeagueViewCell* view = cell.view.Get()) world.Destroy(&view->GetGameObject());
  }
  _cells.clear();
  engine::GameObject* root = _rootTransform.Get();
  if (!root) return;
  for (const metagame::TournamentLeague* league : leagues) {
    engine::GameObject* object = world.Instantiate(_cellTemplate, root);
    auto* view = object ? object->GetComponent<TournamentLeagueViewCell>() : nullptr;
    if (!view) continue;
    // Sprite callback and localizer are read while the cell is built. A Setup that runs after
    // SetLeagues does not reach existing cells, which would stay without art and name.
    view->SetImage(_getLeagueSprite ? _getLeagueSprite(league->Type()) : std::nullopt);
    view->SetColor(shared::LeagueUtils::GetLeagueColor(league->Type()));
    if (_texts) view->SetName(*_texts, league->Name(*_texts));
    view->SetBlocked(league->EntryBlocked());
    view->SetSelected(false);
    // The handler keeps the league's pointer, not a copy, and the subscription is stored beside
    // the cell so that both are dropped together when the list is rebuilt.
    Cell cell{view, view->Clicked.Subscribe([this, league] { OnClicked(*league); })};
    _cells.insert_or_assign(league, std::move(cell));
  }
}

// Compares addresses, not league types: an equal league from another tournament object marks
// nothing. Passing null clears the mark from the cells, since no key is null.
void TournamentLeagueSelectorView::Select(const metagame::TournamentLeague* league) {
  for (auto& [key, cell] : _cells) {
    if (TournamentLeagueViewCell* view = cell.view.Get()) view->SetSelected(key == league);
  }
}

// A blocked league neither moves the mark nor raises the event. For an open one the mark moves
// first, so listeners of Selected already find the new cell marked.
void TournamentLeagueSelectorView::OnClicked(const metagame::TournamentLeague& league) {
  if (league.EntryBlocked()) return;
  Select(&league);
  Selected.Raise(league);
}

// ---- Sign-up view ----

std::string TournamentSignUpView::Localized(const std::string& key,
                                            const services::LocalizationArguments& arguments) const {
  // Before Setup has supplied the localizer, the key itself is returned and would appear on
  // screen.
  return _texts ? _texts->GetLocalizedString(key, arguments) : key;
}

// Starts the timeline on the qualification round until SetDisplayRound names another, and
// re-raises the child views' events as this view's own. A controller can therefore subscribe here
// without knowing the selector or the prize list.
void TournamentSignUpView::Awake() {
  RegularView::Awake();
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) {
    timeline->SetActiveRound(TournamentRoundType::Qualification);
  }
  if (TournamentLeagueSelectorView* selector = _leagueSelector.Get()) {
    _leagueSelected = selector->Selected.Subscribe(
        [this](const metagame::TournamentLeague& league) { LeagueSelected.Raise(league); });
  }
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) {
    _rewardSelected = prizes->CellClicked.Subscribe(
        [this](const metagame::TournamentReward& reward) { RewardSelected.Raise(reward); });
  }
}

void TournamentSignUpView::Setup(GetLeagueSprite getLeagueSprite, GetBagSprite getBagSprite,
                                 GetItemSprite getItemSprite, metagame::IMetagameLocalization& texts) {
  _texts = &texts;
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->Initialize(texts);
  if (TournamentLeagueSelectorView* selector = _leagueSelector.Get())
    selector->Setup(std::move(getLeagueSprite), texts);
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) {
    prizes->Setup(std::move(getBagSprite), std::move(getItemSprite), &texts);
  }
}

// Interactable state and opacity change together: disabled means no clicks and an alpha of 0.2,
// enabled restores 1. AnimateSignUp later reads the interactable state set here.
void TournamentSignUpView::SetSignUpEnabled(bool enabled) {
  if (ui::Button* button = _signUpButton.Get()) button->SetInteractable(enabled);
  if (ui::CanvasGroup* canvas = _signUpCanvas.Get()) canvas->SetAlpha(enabled ? 1.0f : kDisabledAlpha);
}

void TournamentSignUpView::SetBlockedLeagueText(const std::string& text) {
  if (TournamentBlockerView* blocker = _blockedLeague.Get()) blocker->SetText(text);
}

// Fills both the fee field and the button label. A fee of 0 gives the free texts, centred and
// without coins; a fee of 500 gives the formatted number, right-aligned beside its coin icon, and
// a button label that contains the amount.
void TournamentSignUpView::SetEntryFee(int32_t fee) {
  if (fee < 1) {
    SetText(_entryFee, InvariantUpper(Localized("tour_fee_free")));
    if (ui::Text* text = _entryFee.Get()) text->SetAlignment(ui::TextAnchor::kMiddleCenter);
    SetText(_entryFeeButtonText, InvariantUpper(Localized("free_entry")));
  } else {
    SetText(_entryFee, metagame::MetagameUtils::FormatBigNumber(fee));
    if (ui::Text* text = _entryFee.Get()) text->SetAlignment(ui::TextAnchor::kMiddleRight);
    // The amount is formatted to text first and then inserted as the label's argument, so the
    // translation decides where it stands. Upper-casing comes last and uses the selected culture,
    // because letter case rules differ between languages.
    const std::string label = Localized("tour_entry_fee_label", {services::FormatLocalizedText("{0:N0}", {fee})});
    SetText(_entryFeeButtonText, services::ApplyCaseRule(label, services::LocalizationPreprocess::AllUpperCase,
                                                         _texts ? _texts->SelectedCulture() : ""));
  }
  // For whole numbers this is the exact opposite of the fee < 1 test above, so the icons appear
  // precisely when an amount is shown. A fee of 1 is the smallest that counts as paid.
  SetVisible(_entryFeeButtonCoinIcon, fee > 0);
  SetVisible(_entryFeeCoinIcon, fee > 0);
}

void TournamentSignUpView::SetCapLevel(int32_t level) {
  SetText(_capLevel, Localized("tournaments_card_level_cap", {level}));
}

void TournamentSignUpView::SetMatchRegistrationFee(int32_t fee) {
  SetText(_matchRegistrationFee, metagame::MetagameUtils::FormatBigNumber(fee));
}

void TournamentSignUpView::SetMatchReward(int32_t reward) {
  SetText(_matchReward, metagame::MetagameUtils::FormatBigNumber(reward));
}

void TournamentSignUpView::SetQualificationRounds(const Rounds& rounds) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetQualificationRounds(rounds);
}

void TournamentSignUpView::SetIntermediateRound(const metagame::TournamentRound* round) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetIntermediateRound(round);
}

void TournamentSignUpView::SetFinalRound(const metagame::TournamentRound* round) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetFinalRound(round);
}

void TournamentSignUpView::SetRewards(std::vector<metagame::TournamentReward> rewards) {
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) prizes->SetRewards(std::move(rewards));
}

void TournamentSignUpView::SetLeagues(const std::vector<const metagame::TournamentLeague*>& leagues) {
  if (TournamentLeagueSelectorView* selector = _leagueSelector.Get()) selector->SetLeagues(leagues);
}

void TournamentSignUpView::SetSelectedLeague(const metagame::TournamentLeague* league) {
  if (TournamentLeagueSelectorView* selector = _leagueSelector.Get()) selector->Select(league);
}

void TournamentSignUpView::SetTitle(const std::string& title) {
  if (TournamentHeaderView* header = _headerView.Get()) header->SetTitle(title);
}

// The four containers exclude each other, as each compares the same state with a different value.
// A state outside these four hides them all, so a new state needs a container and a line of its
// own.
void TournamentSignUpView::SetState(TournamentState state) {
  SetVisible(_finishedContainer, state == TournamentState::Finished);
  SetVisible(_teaserContainer, state == TournamentState::Teaser);
  SetVisible(_closedForRegistrationContainer, state == TournamentState::ClosedForRegistration);
  SetVisible(_signUpContainer, state == TournamentState::OpenForRegistration);
}

// The header and the timeline's entry-over flag swap places: one is shown exactly while the other
// is not.
void TournamentSignUpView::SetEntryOver(bool over) {
  if (TournamentHeaderView* header = _headerView.Get()) header->SetActive(!over);
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) {
    timeline->SetFlagActive(TournamentTimelineViewProxy::FlagType::EntryOver, over);
  }
}

// Picks the countdown text by round type. A qualification round that has not begun, with 3600
// seconds to its start, uses the "opens in" key with 3600; once active, the same round uses the
// registration key with its remaining active time.
void TournamentSignUpView::SetDisplayRound(const metagame::TournamentRound& round) {
  const char* key = nullptr;
  int64_t seconds = 0;
  switch (round.RoundType()) {
    case TournamentRoundType::Intermediate:
      key = "tournaments_round_time_left";
      seconds = round.RemainingActiveTime();
      break;
    case TournamentRoundType::Final:
      key = "tournaments_time_left";
      seconds = round.RemainingActiveTime();
      break;
    case TournamentRoundType::Qualification:
      if (round.Active()) {
        key = "tournaments_registration_time_left";
        seconds = round.RemainingActiveTime();
      } else {
        key = "tournaments_registration_opens_in";
        seconds = round.TimeToStart();
      }
      break;
    default:
      break;
  }
  // A known round whose time has run out gets an empty text instead of a zero countdown. For other
  // round types the key stays null and the earlier text is left as it was, though the timeline is
  // still moved to that round.
  if (key) {
    SetText(_timeLeft, seconds > 0 && _texts
                           ? Localized(key, {metagame::MetagameUtils::PrettyStringFromSeconds(*_texts, seconds)})
                           : std::string());
  }
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetActiveRound(round.RoundType());
}

// No value hides the countdown, while a value of 0 still shows it. That differs from
// SetDisplayRound, where 0 seconds blanks the text.
void TournamentSignUpView::SetTimeToOpenRegistration(std::optional<int64_t> seconds) {
  SetVisible(_timeToOpenRegistration, seconds.has_value());
  if (seconds && _texts) {
    SetText(_timeToOpenRegistrationText, metagame::MetagameUtils::PrettyStringFromSeconds(*_texts, *seconds));
  }
}

void TournamentSignUpView::SetCurrentTournament(const metagame::Tournament& tournament) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->Setup(tournament);
}

void TournamentSignUpView::SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& assets) {
  if (TournamentHeaderView* header = _headerView.Get()) header->SetCustomization(assets);
}

void TournamentSignUpView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

// Uses the same player as TransitionEnter with the flag flipped, so changing the entry effect in
// the template changes the exit as well.
void TournamentSignUpView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

// Returns before touching the scale when the button is disabled, so that button keeps its size.
void TournamentSignUpView::AnimateSignUp(float delay) {
  ui::Button* button = _signUpButton.Get();
  if (!button || !button->Interactable()) return;
  engine::Transform& transform = button->GetGameObject().GetTransform();
  // The scale drops to zero at once, not after the delay; otherwise the button would stand at full
  // size while waiting and then vanish before popping in. The ease overshoots full size before it
  // settles there.
  transform.SetLocalScale(engine::Vector3::Zero());
  ui::TweenScale(transform, engine::Vector3::One(), kPopInSeconds)
      .SetDelay(delay)
      .SetEase(ui::Ease::kOutBack, kPopInOvershoot)
      .SetLink(button->GetGameObject());
}

}  // namespace tournaments
