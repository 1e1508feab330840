/*
 * Drives the end-of-match screen: it gathers profiles, pictures, results and champion-badge state
 * from the injected dependencies and pushes them into the view, which only displays them.
 * SetupActions wires the view's callbacks back here, Setup stores both profiles, a SetupResults
 * variant stores both results and chooses the bag and badge presentation, and Present starts the
 * sequence. That order matters, because results are matched by the opponent id kept in Setup and
 * the track list depends on the badge progress chosen with the results. Callbacks that can outlive
 * the screen hold it weakly, and Dismiss drops the network handler and pending picture requests.
 */
#include "ui/screens/match_flow/end_match_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "gameplay_data/deck.h"
#include "metagame/models/tutorial_utils.h"
#include "ui/screens/match_flow/compare_side.h"
#include "ui/screens/match_flow/expression_handler.h"

namespace match_flow {

template <typename TView>
EndMatchViewControllerBase<TView>::EndMatchViewControllerBase(engine::World& world, const std::string& viewTemplate,
                                                              EndMatchDependencies dependencies)
    : framework::ViewControllerImplementation<TView>(world, viewTemplate), _d(std::move(dependencies)) {
  // Callbacks are left to SetupActions because weak_from_this is still empty while the constructor
  // runs.
  if (TView* view = this->TView()) view->SetTexts(&_d.texts);
}

// Needs the controller to be owned by a shared_ptr already, or each forwarded callback would lock
// nothing and do nothing. The first action is ignored: compare is handled here by
// OnCompareCallback.
template <typename TView>
void EndMatchViewControllerBase<TView>::SetupActions(Action, Action exitAction) {
  _exitAction = std::move(exitAction);
  TView* view = this->TView();
  if (!view) return;
  // Weak: the view's callbacks must not keep its own screen alive.
  const std::weak_ptr<framework::ViewController> weak = this->weak_from_this();
  // Turns a member function into an Action that locks the controller first. The locked pointer
  // lives until the operation returns, so an exit action that releases the screen cannot destroy
  // it halfway through the call.
  const auto forward = [weak](void (EndMatchViewControllerBase::*operation)()) -> Action {
    return [weak, operation] {
      if (auto self = std::static_pointer_cast<EndMatchViewControllerBase>(weak.lock())) (self.get()->*operation)();
    };
  };
  view->SetCallbacks(
      forward(&EndMatchViewControllerBase::OnCompareCallback), forward(&EndMatchViewControllerBase::Exit), nullptr,
      [audio = _d.audioPlayer] {
        if (audio) audio->PlayGoldEarn();
      },
      forward(&EndMatchViewControllerBase::OnChampionBadgeOnboarding));
}

// Both profiles must be non-null, since they are dereferenced without a check. The trailing vector
// is unused. Fields are stored before anything else because a picture callback may run inside this
// very call.
template <typename TView>
void EndMatchViewControllerBase<TView>::Setup(const metagame::TourConfig& tour, ProfilePtr playerProfile,
                                              ProfilePtr opponentProfile, bool isTutorial, engine::Vector3) {
  _tourInfo = tour;
  _playerProfile = std::move(playerProfile);
  _opponentProfile = std::move(opponentProfile);
  // PlayerId is the key under which the match results are searched, while the expression handlers
  // below are filed under the numeric Id. The two are not interchangeable.
  _opponentId = _opponentProfile->PlayerId();
  _isTutorial = isTutorial;
  if (TView* view = this->TView()) view->Setup(_playerProfile->Name(), _opponentProfile->Name());
  // The caches change only at the match's end: these are the gems held before it.
  if (_d.championBadgeCache.HasBadge()) SetupChampionBadge(_d.championBadgeCache.HardCurrency());
  const std::weak_ptr<framework::ViewController> weak = this->weak_from_this();
  RequestPicture(_playerProfile->ProviderUserPicUrl(), [weak](const ui::Sprite& sprite) {
    if (auto self = std::static_pointer_cast<EndMatchViewControllerBase>(weak.lock()))
      self->SetupLocalPlayerProfileImage(sprite);
  });
  RequestPicture(_opponentProfile->ProviderUserPicUrl(), [weak](const ui::Sprite& sprite) {
    if (auto self = std::static_pointer_cast<EndMatchViewControllerBase>(weak.lock()))
      self->SetupOpponentProfileImage(sprite);
  });
  if (TView* view = this->TView()) {
    view->SetupExpressionHandler(_playerProfile->Id(), CreateExpressionHandler(), true);
    view->SetupExpressionHandler(_opponentProfile->Id(), CreateExpressionHandler(), false);
  }
}

template <typename TView>
std::shared_ptr<IExpressionHandler> EndMatchViewControllerBase<TView>::CreateExpressionHandler() {
  // Each call makes fresh bubbles, so the two sides never share one. The mute preference is read
  // once here; changing it later does not reach a handler already made.
  return std::make_shared<ExpressionHandler>(_d.emojiAssetsCollection, _d.emojiAssetsFactory,
                                             _d.screens.CreateEmojiBubble(), _d.screens.CreateSpeechBubble(),
                                             _d.preferences.GetChatMuted(), _d.texts);
}

template <typename TView>
void EndMatchViewControllerBase<TView>::RequestPicture(const std::string& url,
                                                       metagame::IPictureClient::Callback callback) {
  // The view's game object is passed as the request's owner, or null when there is no view. The
  // callback can fire before GetPicture returns, so callers must have their state ready
  // beforehand.
  TView* view = this->TView();
  const engine::Weak<engine::GameObject> owner = view ? &view->GetGameObject() : nullptr;
  const int32_t id = _d.pictureClient->GetPicture(url, owner, std::move(callback), 0);
  // 0: answered inside the call, nothing to cancel.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_d.pictureClient); cancelable && id != 0)
    _requestCanceler.Add(cancelable, id);
}

// Gives the view the badge art, its gem range and the count the bar starts from. Setup passes the
// gems held before the match; SetupChampionBadgeAnimation calls it again with 0 for a badge just
// unlocked. Without a badge, art or view it logs and leaves the view untouched.
template <typename TView>
void EndMatchViewControllerBase<TView>::SetupChampionBadge(int32_t startGems) {
  const metagame::ChampionBadge* badge = _d.championBadgeCache.CurrentBadge();
  const assets::ChampionBadgeAssetsPtr art =
      _d.championBadgeAssetsFactory.GetChampionBadgeAssetsByLevel(_d.championBadgeCache.Level());
  TView* view = this->TView();
  if (!badge || !art || !view) {
    core::Logger::LogWarning("The end-of-match screen has no badge or no art for badge level {level}",
                             _d.championBadgeCache.Level());
    return;
  }
  view->SetupChampionBadge(*art, _d.viewAssetsFactory.GetChampionBadgeSprite(art->badgeBaseSpriteName),
                           _d.viewAssetsFactory.GetChampionBadgeSprite(art->badgeWhitesSpriteName), startGems,
                           badge->MinHardCurrency(), badge->MaxHardCurrency(), [audio = _d.audioPlayer] {
                             if (audio) audio->PlayUpgradePoint();
                           });
}

template <typename TView>
void EndMatchViewControllerBase<TView>::SetupLocalPlayerProfileImage(const engine::Sprite& sprite) {
  // Kept as well as shown, because the compare screen is built later and needs the same picture.
  _playerProfileImage = sprite;
  if (TView* view = this->TView()) view->SetupLocalPlayerProfileImage(sprite);
}

template <typename TView>
void EndMatchViewControllerBase<TView>::SetupOpponentProfileImage(const engine::Sprite& sprite) {
  _opponentProfileImage = sprite;
  if (TView* view = this->TView()) view->SetupOpponentProfileImage(sprite);
}

// The answer comes from the view alone: it exists, is active in the hierarchy and is enabled. The
// sequence's playback is not consulted.
template <typename TView>
bool EndMatchViewControllerBase<TView>::VictoryAnimationCompleted() const {
  const TView* view = this->TView();
  return view && view->GetGameObject().ActiveInHierarchy() && view->Enabled();
}

// Returns true once results were stored and handed to the view. On false nothing was stored, so
// the earlier results stay in place and callers must stop there.
template <typename TView>
bool EndMatchViewControllerBase<TView>::SetupResultsInformation(const EndMatchResults& results) {
  if (results.empty()) return false;
  const std::string playerId = _d.playerCache.PlayerId();
  const Result* mine = results.Find(playerId);
  const Result* theirs = results.Find(_opponentId);
  if (!mine || !theirs) {
    core::Logger::LogError("The match results lack the player {player} or the opponent {opponent}: none shown",
                           playerId, _opponentId);
    return false;
  }
  // Both are copied only after both were found, so the pair always comes from the same match.
  _myResult = *mine;
  _opponentResult = *theirs;
  // An empty result has no prize worth looking up, so the bag lookup and its warning are skipped
  // and the view gets no bag.
  if (_myResult.IsEmpty()) {
    SetupResults(_myResult, _opponentResult, std::nullopt, std::nullopt);
    return true;
  }
  const assets::BagAssetsPtr bag = _d.bagAssetsFactory.GetBagAssetsByType(_myResult.Prize.BagType);
  if (!bag || !bag->bagSprite) {
    core::Logger::LogWarning("The bag {bagType} won has no art: shown as no bag", _myResult.Prize.BagType);
    SetupResults(_myResult, _opponentResult, std::nullopt, std::nullopt);
    return true;
  }
  // The bag's own name is localized first, then inserted as the argument of the surrounding text.
  const std::string name = _d.texts.GetLocalizedString(kBagNameKey, {_d.texts.GetLocalizedString(bag->nameKey, {})});
  SetupResults(_myResult, _opponentResult, bag->bagSprite, name);
  return true;
}

template <typename TView>
void EndMatchViewControllerBase<TView>::SetupResults(const EndMatchResults& results) {
  if (!SetupResultsInformation(results)) return;
  const metagame::IChampionBadgeCacheReadonly& cache = _d.championBadgeCache;
  // A score of 0 earns no gems, as the earned amount is score times gems per point, so the plain
  // sequence stays. An expired badge also keeps it.
  if (cache.HasBadge() && !cache.IsExpired() && _myResult.Score > 0) SetupChampionBadgeAnimation();
}

template <typename TView>
void EndMatchViewControllerBase<TView>::SetupResults(const Result& myResult, const Result& opponentResult,
                                                     const std::optional<engine::Sprite>& bagSprite,
                                                     const std::optional<std::string>& bagName) {
  if (TView* view = this->TView()) view->SetupNormalMatchResultsView(myResult, opponentResult, bagSprite, bagName);
}

// Picks the progress track from the gem count after the match. With a maximum of 100: 80 gems give
// Normal, 100 reached in this match gives Full, and 100 already held before, or anything above
// 100, gives Overflow.
template <typename TView>
void EndMatchViewControllerBase<TView>::SetupChampionBadgeAnimation() {
  const metagame::IChampionBadgeCacheReadonly& cache = _d.championBadgeCache;
  const metagame::ChampionBadge* badge = cache.CurrentBadge();
  TView* view = this->TView();
  if (!badge || !view) return;
  // A badge unlocked by this match was absent when Setup ran, so the view has no art or range for
  // it yet. Its bar starts from 0.
  if (cache.HasJustUnlocked()) SetupChampionBadge(0);
  const int32_t gems = cache.HardCurrency();
  const int32_t max = badge->MaxHardCurrency();
  if (gems < max) {
    _championBadgeProgressType = ChampionBadgeProgressType::Normal;
  } else if (gems == max && cache.JustBecameFull()) {
    _championBadgeProgressType = ChampionBadgeProgressType::Full;
  } else {
    _championBadgeProgressType = ChampionBadgeProgressType::Overflow;
  }
  // The earned amount is not clamped to the room left: a score of 3 at 10 gems per point passes 30
  // even if the bar has space for 5.
  view->SetupChampionBadgeEarnedGems(_myResult.Score * badge->HardCurrencyPerPoint());
  view->EnableChampionBadgeAnimation();
}

// The onboarding variant never enables the badge sequence. The coach's picture replaces a bot's,
// and the retry label appears only when a tutorial match was not won.
template <typename TView>
void EndMatchViewControllerBase<TView>::SetupOnboardingResults(const EndMatchResults& results) {
  if (!SetupResultsInformation(results)) return;
  if (_opponentResult.IsBot()) SetupOpponentProfileImage(_d.pictureClient->GetCoachSprite());
  if (!_myResult.WonAgainst(_opponentResult) && _isTutorial) {
    if (TView* view = this->TView()) view->ShowRetry(_d.texts.GetLocalizedString(kRetryKey, {}));
  }
}

template <typename TView>
void EndMatchViewControllerBase<TView>::ShowTapToContinue() {
  if (TView* view = this->TView()) view->ShowTapToContinue();
}

// The number must be a profile's Id, as filed in Setup; the view logs and ignores others.
template <typename TView>
void EndMatchViewControllerBase<TView>::ShowEmoji(int player_id, const std::string& emoji_id) {
  if (TView* view = this->TView()) view->ShowEmoji(player_id, emoji_id);
}

template <typename TView>
void EndMatchViewControllerBase<TView>::ShowSpeech(int player_id, const std::string& speech_id) {
  if (TView* view = this->TView()) view->ShowSpeech(player_id, speech_id);
}

// These names must match root tracks of the sequence, since the view mutes every root track not
// listed.
template <typename TView>
std::vector<std::string> EndMatchViewControllerBase<TView>::AnimationCoreTracks() const {
  return {"ScoreAnimation",        "ContinueButtonAnimation", "CompareButtonAnimation",
          "PlayerAvatarAnimation", "PlayerTrophiesAnimation", "RewardsAnimation"};
}

// Adds the slide-in and slide-out tracks and exactly one progress track when a badge is held. Call
// it after the results are set, because they decide the progress type.
template <typename TView>
std::vector<std::string> EndMatchViewControllerBase<TView>::AnimationTracks() const {
  std::vector<std::string> tracks = AnimationCoreTracks();
  if (!_d.championBadgeCache.HasBadge()) return tracks;
  tracks.emplace_back(kChampionBadgeInTrack);
  tracks.emplace_back(kChampionBadgeOutTrack);
  switch (_championBadgeProgressType) {
    case ChampionBadgeProgressType::Normal:
      tracks.emplace_back(kProgressBarNormalTrack);
      break;
    case ChampionBadgeProgressType::Full:
      tracks.emplace_back(kProgressBarFullTrack);
      break;
    case ChampionBadgeProgressType::Overflow:
      tracks.emplace_back(kProgressBarOverflowTrack);
      break;
  }
  return tracks;
}

template <typename TView>
void EndMatchViewControllerBase<TView>::Present() {
  TView* view = this->TView();
  if (!view) return;
  // Switching off and on leaves the view active whatever its state was, before the sequence
  // starts.
  view->GetGameObject().SetActive(false);
  view->GetGameObject().SetActive(true);
  view->PlayAnimation(AnimationTracks(), nullptr);
  const std::weak_ptr<framework::ViewController> weak = this->weak_from_this();
  _d.gameplayClient->OnLeftMatch([weak](const networking::LeftMatchMessage& message) {
    if (auto self = std::static_pointer_cast<EndMatchViewControllerBase>(weak.lock()))
      self->OnLeftMatch(message.PlayerId);
  });
  // A bot never sends the notice: outside the tutorial it counts as gone at once.
  if (_opponentId == networking::kNilIdentifier && !_isTutorial) OnLeftMatch(_opponentId);
}

// Undoes what Present and RequestPicture registered, so no leave notice or picture arrives for a
// dismissed screen.
template <typename TView>
void EndMatchViewControllerBase<TView>::Dismiss() {
  _d.gameplayClient->ResetLeftMatchHandler();
  _requestCanceler.CancelRequests();
}

template <typename TView>
void EndMatchViewControllerBase<TView>::OnCompareCallback() {
  // A screen already presented blocks a second one, so repeated taps open the comparison once.
  // Without both profiles there is nothing to compare.
  if (this->PresentedViewController() || !_playerProfile || !_opponentProfile) return;
  const std::shared_ptr<IComparePlayerViewController> compare = _d.screens.CreateMatchEndComparePlayerViewController();
  if (!compare) return;
  const framework::ViewControllerPtr screen = compare->GetViewController();
  const std::weak_ptr<framework::ViewController> weakSelf = this->weak_from_this();
  // Weak, so that the close callback given to the screen does not own that same screen.
  const std::weak_ptr<framework::IViewController> weakScreen = screen;
  compare->Setup([weakSelf, weakScreen] {
    const std::shared_ptr<framework::ViewController> self = weakSelf.lock();
    const framework::ViewControllerPtr shown = weakScreen.lock();
    if (!self || !shown) return;
    // Dismissed before being destroyed, so the presenter lets go of the screen while it still
    // exists.
    self->DismissViewController(shown);
    shown->Destroy();
  });

  const auto side = [this](const gameplay_data::IPlayerGameplayProfile& profile) {
    return CompareSideOf(profile, _d.itemConfigs, _d.itemAssets, _d.attributeFactory, _d.viewAssetsFactory);
  };
  const CompareSide player = side(*_playerProfile);
  const CompareSide opponent = side(*_opponentProfile);

  // Whatever WonAgainst does not count as a win for the local player is shown as the opponent's.
  if (_myResult.WonAgainst(_opponentResult)) {
    compare->SetPlayerWinner();
  } else {
    compare->SetOpponentWinner();
  }
  compare->PlayerSetup(_playerProfileImage, player.character, player.gradient, _playerProfile->Name(),
                       _myResult.Trophies);
  if (player.hasString) compare->PlayerStringSetup(player.stringName, player.stringIcon, player.color0, player.color1);
  compare->OpponentSetup(_opponentProfileImage, opponent.character, opponent.gradient, _opponentProfile->Name(),
                         _opponentResult.Trophies);
  if (opponent.hasString)
    compare->OpponentStringSetup(opponent.stringName, opponent.stringIcon, opponent.color0, opponent.color1);
  compare->SetupAttributes(player.attributes, opponent.attributes);
  compare->SetupTournamentCap(HasTournamentCap());
  compare->SetTrophiesActive(ShowTrophies());
  // Presented last, when both sides, attributes and flags are filled in.
  this->PresentViewController(screen);
}

template <typename TView>
void EndMatchViewControllerBase<TView>::Exit() {
  if (_exitAction) _exitAction();
}

// Reached from the sequence through the view's callback. The coach appears only while the badge
// tutorial is at step 0, and its callback reports that step finished. That callback holds the
// client rather than the controller, so it does not depend on this screen staying alive.
template <typename TView>
void EndMatchViewControllerBase<TView>::OnChampionBadgeOnboarding() {
  constexpr metagame::Tutorials kTutorial = metagame::Tutorials::ChampionBadgeTutorial;
  if (!_d.championBadgeCache.HasBadge() || _d.tutorialCache.GetTutorialStep(kTutorial) != 0) return;
  _d.screens.RunCoachStoryboard(this->shared_from_this(), _d.texts.GetLocalizedString(kChampionBadgeTutorialKey, {}),
                                0.0f,
                                [client = _d.tutorialClient] { client->FinishTutorialStep(kTutorial, 0, nullptr); });
}

// The member definitions live in this source file, so other files can link only against the
// instantiations listed here. Another view type needs its own line.
template class EndMatchViewControllerBase<EndMatchView>;

}  // namespace match_flow
