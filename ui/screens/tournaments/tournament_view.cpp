/*
 * Connects the tournament screen's widgets to plain setter calls, turning given values into texts,
 * visible panels and list contents. Data flows down from the setters into the ranking, prize,
 * timeline and header widgets, while clicks in the lists come back up as the view's own events.
 * Widgets are held weakly and checked before use, so a template that lacks one simply skips that
 * part. SetTexts has to run before Setup, because the ranking lists and labels need the
 * localization. Two ranking lists share one place on screen: the normal one and the one that
 * animates a climb, with a single method switching between them.
 */
#include "ui/screens/tournaments/tournament_view.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"
#include "services/localization_language.h"
#include "ui/screens/economy/card_parts.h"

namespace tournaments {

using economy::SetText;
using economy::SetVisible;
using framework::effects::PlayOrComplete;
using metagame::PlayerTournamentState;
using metagame::TournamentRoundType;

// ---- Header, banner, blocker, table cell ----

void TournamentHeaderView::SetActive(bool active) {
  if (TournamentCharacter* character = _character.Get()) character->SetActive(active);
  // The mask is the inverse of the character's state, so exactly one of the two looks is requested
  // per call.
  SetVisible(_deactivatedMask, !active);
}

void TournamentHeaderView::SetTitle(const std::string& title) {
  if (TournamentLogoView* logo = _logo.Get()) logo->SetTitle(title);
}

void TournamentHeaderView::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  // A null customization is ignored, which leaves the look applied earlier in place instead of
  // clearing it.
  if (!assets) return;
  if (TournamentCharacter* character = _character.Get()) character->SetCustomization(*assets);
  if (TournamentLogoView* logo = _logo.Get()) logo->SetCustomization(*assets);
  // The timeline receives the shared pointer itself, whereas the character and the logo get a
  // plain reference for the duration of the call.
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetCustomization(assets);
  economy::SetColor(_background, assets->BackgroundColor());
}

void TournamentHeaderView::TransitionEnter(double delay, ViewAction completion) {
  PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentHeaderView::TransitionExit(double delay, ViewAction completion) {
  // The exit has no player of its own: it uses the enter player with the second argument set to
  // true, so a change to that effect touches both directions.
  PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void TournamentMatchView::Awake() {
  if (TournamentLogoView* logo = _logo.Get()) logo->HasHorizontalOffset = false;
}

void TournamentMatchView::SetMatch(std::pair<int32_t, int32_t> match) {
  SetText(_gameNumber, std::to_string(match.first) + "/" + std::to_string(match.second));
}

void TournamentMatchView::SetTitle(const std::string& title) {
  if (TournamentLogoView* logo = _logo.Get()) logo->SetTitle(title);
}

void TournamentMatchView::SetCustomization(const assets::TournamentAssets& assets) {
  if (TournamentLogoView* logo = _logo.Get()) logo->SetCustomization(assets);
  // The counter's root is switched here and its text is written by SetMatch, so the two calls can
  // come in either order.
  if (engine::GameObject* root = _gameNumberRoot.Get()) root->SetActive(!assets.HideMatchesCount());
}

void TournamentMatchView::TransitionEnter(double delay, ViewAction completion) {
  PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentMatchView::TransitionExit(double delay, ViewAction completion) {
  PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void TournamentMatchView::TransitionFade() {
  // The player is checked first, so a banner without a fade effect does nothing here. No
  // completion is passed, so a caller cannot wait for the fade.
  if (_transitionFade.Get()) PlayOrComplete(_transitionFade, false, 0.0, nullptr);
}

void TournamentBlockerView::SetText(const std::string& text) {
  economy::SetText(_text, text);
  // The whole object is switched, not just the label, so an empty text also removes whatever else
  // hangs under the blocker.
  GetGameObject().SetActive(!text.empty());
}

void TournamentTableCellView::SetCellText(const std::string& text) { economy::SetText(_cellText, text); }

// ---- The view ----

std::string TournamentView::Localized(const std::string& key, const services::LocalizationArguments& arguments) const {
  // Before SetTexts has run, the key itself is returned and the arguments are dropped, so a label
  // shows its key instead of failing on a null pointer.
  return _texts ? _texts->GetLocalizedString(key, arguments) : key;
}

// Only the address is kept. The timeline has to be initialized with the same texts here because
// its round names do not go through Localized.
void TournamentView::SetTexts(metagame::IMetagameLocalization& texts) {
  _texts = &texts;
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->Initialize(texts);
}

void TournamentView::Awake() {
  RegularView::Awake();
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) {
    // Gives the timeline a defined round until SetActiveRoundType names another. When there is no
    // round to display, this one stays.
    timeline->SetActiveRound(TournamentRoundType::Qualification);
  }
  if (TournamentRankingScrollView* ranking = _rankingScroll.Get()) {
    // The list's click is passed on as the view's own event, so a listener needs to know the view
    // and not the list inside it. The lambda captures the raw view, and the subscription is kept
    // in a member of that same view.
    _rankingClicked = ranking->CellClicked.Subscribe(
        [this](const metagame::TournamentPlayerEntry& entry) { PlayerSelected.Raise(entry); });
  }
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) {
    _rewardClicked = prizes->CellClicked.Subscribe(
        [this](const metagame::TournamentReward& reward) { RewardSelected.Raise(reward); });
  }
  if (ui::RecyclingList* scroller = _rankingEnhancedScroller.Get()) {
    // The flag the scroller sends is ignored: ScrollingChanged reads position and velocity afresh,
    // so starting and stopping take the same path.
    _scrolling = scroller->ScrollingChanged.Subscribe([this](bool) { ScrollingChanged(); });
  }
}

void TournamentView::Start() {
  TournamentTabBarView* bar = _tabBarView.Get();
  // Without a tab bar neither page is touched, so both keep the visibility the template or an
  // earlier call gave them.
  if (!bar) return;
  // The tabs switch the pages directly, without RankingClicked and PrizesClicked.
  bar->AddTab(Localized("tournaments_ranking"), [this] { ShowRanking(); });
  bar->AddTab(Localized("tournaments_prizes_rewards"), [this] { ShowPrizes(); });
  // Index 0 is the ranking because it was added first. The explicit ShowRanking afterwards makes
  // the pages agree with that tab without relying on its callback being run.
  bar->SelectTabInitial(0);
  ShowRanking();
}

void TournamentView::Setup(GetLeagueSprite getLeagueSprite, GetBagSprite getSmallBagSprite, GetItemSprite getItemSprite,
                           GetPicture getPicture, const metagame::Tournament& tournament, ViewAction onTiedClicked) {
  // Kept for later, since SetLeague needs it to find the icon. A league set before Setup would
  // therefore get no icon.
  _getLeagueSprite = std::move(getLeagueSprite);
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) {
    prizes->Setup(std::move(getSmallBagSprite), std::move(getItemSprite), _texts);
  }
  if (_texts) {
    if (TournamentRankingScrollView* ranking = _rankingScroll.Get()) {
      // getPicture is copied here and not moved like the other callbacks, because the climbing
      // list below needs it too; a move would leave that list with an unusable function.
      ranking->Setup(*_texts, getPicture, std::move(onTiedClicked));
    }
    if (TournamentRankingScrollUpView* up = _rankingScrollUp.Get()) up->Setup(*_texts, getPicture);
  }
  // The deck button stays hidden until SetupDeckButton is called with a character or with none.
  SetVisible(_deckButton, false);
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->Setup(tournament);
  SetupScrollButtons();
}

void TournamentView::SetupDeckButton(std::optional<engine::Sprite> character, const engine::Gradient& gradient) {
  SetVisible(_deckButton, true);
  if (ui::Image* image = _deckCharacterImage.Get()) image->SetSprite(std::move(character));
  if (auto* background = _deckBg.Get()) background->SetGradient(gradient);
}

void TournamentView::SetLoadingEnabled(bool enabled) {
  // The loaded panels and the loading panel take opposite values, so content and loading sign are
  // not requested together.
  for (const auto& panel : _loadedPanels) SetVisible(panel, !enabled);
  SetVisible(_loadingPanel, enabled);
}

void TournamentView::SetPlayEnabled(bool enabled) {
  // Both buttons are changed, including the one SetTryAgainEnabled has hidden. Swapping them later
  // therefore needs no second call to bring the new one into the right state.
  for (const auto* button : {&_playButton, &_tryAgainButton}) {
    if (ui::Button* b = button->Get()) b->SetInteractable(enabled);
  }
  for (const auto* canvas : {&_playCanvas, &_tryAgainCanvas}) {
    // The canvas groups are separate from the buttons and may be missing on their own. Enabled
    // gives alpha 1.0, disabled kDisabledAlpha, so a blocked button stays faintly visible.
    if (ui::CanvasGroup* group = canvas->Get()) group->SetAlpha(enabled ? 1.0f : kDisabledAlpha);
  }
}

void TournamentView::SetTryAgainEnabled(bool enabled) {
  // Swaps which button is shown and leaves the interactable state alone; that belongs to
  // SetPlayEnabled.
  SetVisible(_playButton, !enabled);
  SetVisible(_tryAgainButton, enabled);
}

void TournamentView::SetQualificationRounds(const Rounds& rounds) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetQualificationRounds(rounds);
}

void TournamentView::SetIntermediateRound(const metagame::TournamentRound* round) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetIntermediateRound(round);
}

void TournamentView::SetFinalRound(const metagame::TournamentRound* round) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetFinalRound(round);
}

void TournamentView::SetActiveRoundType(TournamentRoundType type) {
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetActiveRound(type);
}

void TournamentView::SetLeague(const metagame::TournamentLeague& league) {
  if (ui::Image* icon = _leagueIcon.Get(); icon && _getLeagueSprite) icon->SetSprite(_getLeagueSprite(league.Type()));
  std::vector<metagame::TournamentReward> rewards;
  // Reading the rewards may throw std::logic_error. It is caught here so the screen still opens;
  // an exception of another kind passes through to the caller.
  try {
    for (const metagame::TournamentReward& reward : league.GetRewards()) rewards.push_back(reward);
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Tournament league without rewards: {error}", std::string(error.what()));
  }
  // Runs after a caught error as well, so the prizes of a previously shown league are replaced and
  // do not stay under the new icon.
  if (TournamentPrizeScrollView* prizes = _rewardsScroll.Get()) prizes->SetRewards(std::move(rewards));
}

void TournamentView::SetRanking(TournamentRanking ranking) {
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) {
    list->SetRanking(std::move(ranking));
    // The scroll comes after the rows are set, because the player's place depends on the new
    // ranking.
    list->ScrollToPlayer(true);
  }
}

void TournamentView::SetRankingUp(TournamentRanking ranking) {
  if (TournamentRankingScrollUpView* list = _rankingScrollUp.Get()) {
    list->SetRanking(std::move(ranking));
    // This list holds the order before the climb, so it is placed at the player's row at once,
    // ready for the animation to start from there.
    list->JumpToPlayer();
  }
}

void TournamentView::SetPlayerNewPosition(int32_t position) {
  if (TournamentRankingScrollUpView* list = _rankingScrollUp.Get()) list->SetPlayerNewPosition(position);
}

void TournamentView::SetRoundType(TournamentRoundType type) {
  SetVisible(_rewardsDisclaimer, type != TournamentRoundType::Final);
}

std::string TournamentView::Countdown(const char* key, int64_t seconds) const {
  // Zero or negative time gives an empty text, which is how a caller blanks the timer:
  // SetTimeLeft(0) shows no "time left" at all. The check of the texts also guards the dereference
  // below.
  if (seconds <= 0 || !_texts) return "";
  return Localized(key, {metagame::MetagameUtils::PrettyStringFromSeconds(*_texts, seconds)});
}

void TournamentView::SetTimeLeft(int64_t seconds) { SetText(_timeLeft, Countdown("tournaments_time_left", seconds)); }

void TournamentView::SetTimeToStart(int64_t seconds) {
  // Writes the same label as SetTimeLeft and SetWaitingRoundType, so the last of the three calls
  // decides what is shown.
  SetText(_timeLeft, Countdown("tournaments_time_to_start", seconds));
}

void TournamentView::SetWaitingRoundType(TournamentRoundType type) {
  // After the final there is no next round to announce, hence the separate text for it.
  SetText(_timeLeft, Localized(type == TournamentRoundType::Final ? "tournaments_check_back_soon"
                                                                  : "tournaments_next_round_soon"));
}

void TournamentView::SetLeagueTitle(const std::string& title) { SetText(_leagueName, title); }

void TournamentView::SetState(PlayerTournamentState state) {
  // Each panel follows from the state alone, so a repeated call gives the same result and no
  // previous state has to be remembered. A state outside those tested here hides all four panels.
  const bool waitingToStart = state == PlayerTournamentState::WaitingToStart;
  const bool waitingResults = state == PlayerTournamentState::WaitingResults;
  const bool disqualified = state == PlayerTournamentState::Disqualified;
  // Claim and Finished share one panel and one timeline flag; the view makes no difference between
  // a prize still to be collected and one already taken.
  const bool finished = state == PlayerTournamentState::Claim || state == PlayerTournamentState::Finished;
  SetVisible(_waitingToStartPanel, waitingToStart);
  SetVisible(_waitingResultsPanel, waitingResults);
  SetVisible(_disqualifiedPanel, disqualified);
  SetVisible(_finishedPanel, finished);
  if (TournamentHeaderView* header = _headerView.Get()) header->SetActive(!disqualified);
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get())
    timeline->SetFlagActive(FlagType::Finished, finished);
}

void TournamentView::SetDisqualified(FlagType type) {
  // Raises the given flag and never lowers one. SetState does not lower it either, as it controls
  // the Finished flag only.
  if (TournamentTimelineViewProxy* timeline = _timelineProxy.Get()) timeline->SetFlagActive(type, true);
}

void TournamentView::SetMatch(std::pair<int32_t, int32_t> match) {
  SetText(_match, Localized("tournaments_game", {match.first, match.second}));
}

void TournamentView::SetCapLevel(int32_t level) { SetText(_capLevel, Localized("tournaments_level_cap", {level})); }

void TournamentView::SetEntryFee(int32_t fee) {
  // The number is formatted first and put into the label as a finished text. The case rule comes
  // last, so it covers the label and the inserted number together, in the selected culture.
  const std::string text = Localized("tour_entry_fee_label", {services::FormatLocalizedText("{0:N0}", {fee})});
  SetText(_entryFee, services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase,
                                             _texts ? _texts->SelectedCulture() : ""));
}

void TournamentView::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  if (TournamentHeaderView* header = _headerView.Get()) header->SetCustomization(std::move(assets));
}

void TournamentView::ShowRanking() {
  SetVisible(_rankingContent, true);
  SetVisible(_rewardsContent, false);
}

void TournamentView::ShowPrizes() {
  SetVisible(_rankingContent, false);
  SetVisible(_rewardsContent, true);
}

void TournamentView::ShowAnimatedRankingUp(bool on) {
  // The two lists get opposite values, so they do not overlap. Both calls belong together:
  // changing one alone would show two rankings or none.
  if (TournamentRankingScrollView* list = _rankingScroll.Get()) list->SetVisible(!on);
  if (TournamentRankingScrollUpView* up = _rankingScrollUp.Get()) up->SetVisible(on);
}

void TournamentView::PlayRankingUpAnimation() {
  ShowAnimatedRankingUp(true);
  TournamentRankingScrollUpView* up = _rankingScrollUp.Get();
  if (!up) {
    // The normal list was hidden two steps earlier, so without an animated list it has to be
    // brought back, or the ranking page would stay empty.
    ShowAnimatedRankingUp(false);
    return;
  }
  // The animation can end after the view is gone, so its callback holds the view weakly and looks
  // up both lists again.
  up->PlayRankingUpAnimation([weak = engine::Weak<TournamentView>(this)] {
    TournamentView* view = weak.Get();
    if (!view) return;
    TournamentRankingScrollUpView* animation = view->_rankingScrollUp.Get();
    if (TournamentRankingScrollView* list = view->_rankingScroll.Get(); list && animation) {
      // The normal list takes over the animation's final scroll position before it becomes
      // visible. With the order reversed, it would first appear at its old position and then jump.
      list->SetScrollPosition(animation->ScrollPosition());
    }
    view->ShowAnimatedRankingUp(false);
  });
}

void TournamentView::AnimatePlay(float delay) {
  auto popIn = [delay](ui::Button* button) {
    if (!button) return;
    engine::Transform& transform = button->GetGameObject().GetTransform();
    // Scale zero is set immediately and not after the delay, so the button is out of sight while
    // the tween waits and then grows to full size, overshooting slightly.
    transform.SetLocalScale(engine::Vector3::Zero());
    ui::TweenScale(transform, engine::Vector3::One(), kPopInSeconds)
        .SetDelay(delay)
        .SetEase(ui::Ease::kOutBack, kPopInOvershoot)
        .SetLink(button->GetGameObject());
  };
  for (ui::Button* button : {_playButton.Get(), _tryAgainButton.Get()}) {
    // A button that cannot be pressed gets no entrance, and the deck button then keeps its scale
    // too. SetPlayEnabled should therefore have been called before this.
    if (button && button->Interactable()) {
      popIn(button);
      popIn(_deckButton.Get());
    }
  }
}

void TournamentView::TransitionEnter(double delay, ViewAction completion) {
  PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void TournamentView::TransitionExit(double delay, ViewAction completion) {
  PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void TournamentView::TransitionPlay(double delay, ViewAction completion) {
  PlayOrComplete(_transitionPlay, false, delay, std::move(completion));
}

void TournamentView::TransitionLeavePlay(double delay, ViewAction completion) {
  PlayOrComplete(_transitionLeavePlay, false, delay, std::move(completion));
}

// ---- Scroll shortcuts ----

void TournamentView::SetupScrollButtons() {
  // Setup may run again for the same view. The shortcuts are configured once, which also means
  // their labels keep the language of the first call.
  if (_scrollButtonsSetUp) return;
  _scrollButtonsSetUp = true;
  // One row per shortcut, so the three buttons share a single setup path. The raw pointers serve
  // only during this call; the click callbacks take weak ones.
  struct Shortcut {
    ScrollerButton* button;
    ScrollerButton::Direction direction;
    const char* key;
    float offset;
    bool toTop;
  };
  const Shortcut shortcuts[] = {
      {_scrollToTop.Get(), ScrollerButton::Direction::Top, "tournament_raking_scroll_top", 0.0f, true},
      {_scrollToPlayerTop.Get(), ScrollerButton::Direction::Top, "tournament_raking_scroll_player",
       _scrollToPlayerTopOffset, false},
      {_scrollToPlayerBottom.Get(), ScrollerButton::Direction::Bottom, "tournament_raking_scroll_player",
       _scrollToPlayerBottomOffset, false},
  };
  for (const Shortcut& shortcut : shortcuts) {
    if (!shortcut.button) continue;
    const engine::Weak<ScrollerButton> weakButton(shortcut.button);
    shortcut.button->SetDirection(shortcut.direction)
        .SetText(Localized(shortcut.key))
        .SetOffset(shortcut.offset)
        .SetBgDynamicSize(kScrollButtonMinWidth)
        .SetSlideAnimationTime(kScrollButtonSlideSeconds)
        .SetIcon(true, std::nullopt)
        .SetClickCallback([weak = engine::Weak<TournamentView>(this), weakButton, toTop = shortcut.toTop] {
          TournamentView* view = weak.Get();
          // The list is looked up at the time of the click, so a view or list destroyed in the
          // meantime leads to no scrolling instead of a stale access.
          TournamentRankingScrollView* list = view ? view->_rankingScroll.Get() : nullptr;
          if (list) {
            if (toTop) {
              list->ScrollToTop(true);
            } else {
              list->ScrollToPlayer(true);
            }
          }
          // Hides the button even when there was no list to scroll, so a pressed shortcut does not
          // linger.
          if (ScrollerButton* button = weakButton.Get()) button->Hide(true);
        });
    // All shortcuts start hidden; UpdateScrollButtons shows them once the scrolling calls for it.
    shortcut.button->Hide(false);
  }
}

void TournamentView::ScrollingChanged() {
  ui::RecyclingList* scroller = _rankingEnhancedScroller.Get();
  TournamentRankingScrollView* list = _rankingScroll.Get();
  if (!scroller || !list) return;
  // The position is converted into a cell index so that it can be compared with the player's row
  // in the same unit.
  UpdateScrollButtons(scroller->IndexAtPosition(scroller->ScrollPosition()), list->PlayerIndex(), scroller->Velocity());
}

void TournamentView::UpdateScrollButtons(int32_t index, int32_t playerIndex, float velocity) {
  ScrollerButton* playerTop = _scrollToPlayerTop.Get();
  if (playerTop) {
    if (playerTop->IsHidden()) {
      // Offered when the player's row lies above and the user moves up. With the player at row 4,
      // index 10 and velocity -1 show it; reaching index 4 or turning downwards hides it. At
      // velocity 0 it does not appear, but one already shown may stay.
      if (index > playerIndex && velocity < 0.0f) playerTop->Show();
    } else if (index <= playerIndex || velocity > 0.0f) {
      playerTop->Hide(true);
    }
  }
  // Read after the player button has been updated, since both shortcuts point upwards and the one
  // to the player takes precedence when the other is about to appear.
  const bool playerTopHidden = !playerTop || playerTop->IsHidden();
  if (ScrollerButton* top = _scrollToTop.Get()) {
    if (top->IsHidden()) {
      // Appears from index 2 on and goes below index 1. At index 1 the button keeps its state, so
      // small movements around the edge do not make it flicker.
      if (playerTopHidden && index >= 2 && velocity < 0.0f) top->Show();
    } else if (index < 1 || velocity > 0.0f) {
      top->Hide(true);
    }
  }
  if (ScrollerButton* bottom = _scrollToPlayerBottom.Get()) {
    if (bottom->IsHidden()) {
      // The capacity of 6 estimates the end of the visible window. With the player at row 12,
      // index 3 gives 9 < 12, so a downward scroll shows the button; at index 6 the sum is 12 and
      // it hides, since the row is about to come into view.
      if (index + scrollViewCellCapacity < playerIndex && velocity > 0.0f) bottom->Show();
    } else if (index + scrollViewCellCapacity >= playerIndex || velocity < 0.0f) {
      bottom->Hide(true);
    }
  }
}

}  // namespace tournaments
