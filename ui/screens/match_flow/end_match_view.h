#pragma once

// EndMatchView is the view of every end-of-match screen: the local player on one side and the opponent on the
// other, each with avatar, name, score, winner label, coins, trophies and bubbles; between them the coins pool and
// the bag won; below them the champion-badge panel; on top, for tournament matches, the tournament header. Its
// entrance is one of two sequences (plain, or with the champion-badge tracks) whose markers call the entry points
// below, each after the delay the marker carries. The view decides nothing about the match but the winner rule of
// the results it is handed. An emoji, phrase or forfeit for a player number without a handler is logged and
// ignored. A coins fly-in still running when the view is destroyed is cleaned up with it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "match/networking/match_ended_message.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "services/localized_text.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/match_flow/end_match_champion_badge_view.h"
#include "ui/screens/match_flow/expression_handler.h"
#include "ui/screens/match_flow/tournament_match_view.h"

namespace match_flow {

// The two message balloons of an end-of-match view.
class IEndMatchView {
 public:
  virtual ~IEndMatchView() = default;
  virtual void ShowPlayerMessageBalloon(const std::string& message) = 0;
  virtual void ShowOpponentMessageBalloon(const std::string& message) = 0;
};

class EndMatchView : public framework::RegularView,
                     public IEndMatchView,
                     public assets::ICustomizable<assets::TournamentAssets> {
 public:
  using Action = std::function<void()>;
  using Result = networking::EndMatchPlayerResult;

  // Why 0.5 s: the trophy counters' run, both sides together.
  static constexpr float kTrophiesSeconds = 0.5f;
  // Above the view, so the coins fly over the screen.
  static constexpr float kCoinsDepthOffset = 0.5f;
  // The badge bar's fill time once its marker calls for it.
  static constexpr float kProgressBarSeconds = 1.0f;
  // The balloons: shown at kBalloonStartScale, grown to 1 in kBalloonSeconds (in-circular), then punched.
  static constexpr float kBalloonStartScale = 0.1f;
  static constexpr float kBalloonSeconds = 0.2f;
  static constexpr float kBalloonPunch = 0.1f;
  static constexpr float kBalloonPunchSeconds = 0.2f;
  static constexpr int kBalloonPunchVibrato = 10;
  static constexpr float kBalloonPunchElasticity = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::Text> labelPlayerName;
  engine::Weak<ui::Text> labelOpponentName;
  engine::Weak<ui::Image> imageFacePlayer;
  engine::Weak<ui::Image> imageFaceOpponent;
  engine::Weak<ui::RectTransform> rectPlayer;
  engine::Weak<ui::RectTransform> rectOpponent;
  engine::Weak<ui::RectTransform> rectPlayerTrophies;
  engine::Weak<ui::RectTransform> rectOpponentTrophies;
  engine::Weak<ui::Text> labelCoinsPlayer;
  engine::Weak<ui::Text> labelCoinsOpponent;
  engine::Weak<ui::Text> labelTrophiesPlayer;
  engine::Weak<ui::Text> labelTrophiesOpponent;
  engine::Weak<ui::Text> labelScorePlayer;
  engine::Weak<ui::Text> labelScoreOpponent;
  engine::Weak<engine::GameObject> playerRewardSector;
  engine::Weak<engine::GameObject> oppRewardSector;
  engine::Weak<ui::Text> labelWinnerPlayer;
  engine::Weak<ui::Text> labelWinnerOpponent;
  engine::Weak<ui::Text> playerMsgText;
  engine::Weak<ui::Text> opponentMsgText;
  engine::Weak<engine::GameObject> playerBalloon;
  engine::Weak<engine::GameObject> opponentBalloon;
  engine::Weak<ui::Image> imageCoinsPlayer;
  engine::Weak<ui::Image> imageCoinsOpponent;
  engine::Weak<engine::GameObject> particlesPlayer;
  engine::Weak<engine::GameObject> particlesOpponent;
  // Bound to the compare and continue callbacks when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> compareButton;
  engine::Weak<framework::widgets::AnimatedButton> continueButton;
  // The continue button's label and its localizer.
  engine::Weak<ui::Text> continueLabel;
  engine::Weak<services::LocalizedText> continueLabelLocalizer;
  engine::Weak<ui::Image> imageBag;
  engine::Weak<engine::GameObject> imageEmptyBag;
  engine::Weak<ui::Text> labelBagName;
  engine::Weak<ui::Text> labelCoinsPool;
  // The coins fly-in's template (a CurrencyAnimationBehaviour on its root).
  std::string currencyAnimationTemplate;
  std::optional<engine::Sprite> forfeitIcon;
  engine::Weak<EndMatchChampionBadgeView> _endMatchChampionBadgeView;
  engine::Weak<ui::SequenceDirector> animationPlayer;
  std::shared_ptr<ui::SequenceAsset> _endMatchAnimation;
  std::shared_ptr<ui::SequenceAsset> _endMatchAnimationChampionBadge;
  engine::Weak<TournamentMatchView> _tournamentMatchView;

  // ---- Called by the controller ----
  // Any action may be empty.
  void SetCallbacks(Action compare, Action continueAction, Action currencyAnimationDone, Action coinSound,
                    Action championBadgeOnboarding);
  void Setup(const std::string& playerName, const std::string& opponentName);
  void SetupLocalPlayerProfileImage(const engine::Sprite& sprite);
  void SetupOpponentProfileImage(const engine::Sprite& sprite);
  void SetupChampionBadge(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
                          const std::optional<engine::Sprite>& whitesSprite, int32_t startGems, int32_t minGems,
                          int32_t maxGems, Action progressSound);
  void SetupChampionBadgeEarnedGems(int32_t earnedGems);
  // The champion-badge sequence plays instead of the plain one.
  void EnableChampionBadgeAnimation();
  // A bag sprite or name that is none shows the empty bag.
  void SetupNormalMatchResultsView(const Result& myResult, const Result& opponentResult,
                                   const std::optional<engine::Sprite>& bagSprite,
                                   const std::optional<std::string>& bagName);
  void SetupTournamentMatchResultsView(const Result& myResult, const Result& opponentResult,
                                       const std::optional<engine::Sprite>& bagSprite,
                                       const std::optional<std::string>& bagName);
  void SetupFriendMatchResultsView(const Result& myResult, const Result& opponentResult);
  // Places the handler's bubbles on the side's rectangle (the opponent's mirrored) under this view and files it
  // under `playerNumber`, replacing an earlier one.
  void SetupExpressionHandler(int32_t playerNumber, std::shared_ptr<IExpressionHandler> handler, bool isPlayer);
  void ShowEmoji(int32_t playerNumber, const std::string& emojiId);
  void ShowSpeech(int32_t playerNumber, const std::string& phraseId);
  // The continue button reads `text`, its localizer switched off.
  void ShowRetry(const std::string& text);
  // Nothing: the continue button comes in with the sequence's "ContinueButtonAnimation" track.
  void ShowTapToContinue() {}
  // Mutes every root track not named (its children follow it), plays the current sequence from its start and runs
  // `completion` (may be empty) after the sequence's duration.
  void PlayAnimation(const std::vector<std::string>& trackNames, Action completion);
  void SetTitle(const std::string& title);
  void SetMatch(std::pair<int32_t, int32_t> match);
  void SetCustomization(const assets::TournamentAssets& tournament) override;
  // The badge panel's texts; may be null.
  void SetTexts(metagame::IMetagameLocalization* texts);

  void ShowPlayerMessageBalloon(const std::string& message) override;
  void ShowOpponentMessageBalloon(const std::string& message) override;

  // ---- Marker entry points (each after `delay` seconds, where it takes one) ----
  void PlayCoinsAnimation(double delay);
  void PlayTrophiesAnimation(double delay);
  void PlayWinnerParticles(double delay);
  void PlayProgressBarAnimation(double delay);
  void OnChampionBadgeSlideIn(double delay);
  void PauseAnimations();
  void ResumeAnimations();

  // ---- Test hooks ----
  bool PlayerWon() const { return _playerWon; }
  const ui::Sequence& TrophiesAnimation() const { return _trophiesAnimation; }
  framework::widgets::CurrencyAnimationBehaviour* RunningCoins() const { return currencyAnimator.Get(); }
  IExpressionHandler* HandlerOf(int32_t playerNumber) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetupCommonResults(const Result& myResult, const Result& opponentResult);
  void SetupBags(const std::optional<engine::Sprite>& sprite, const std::optional<std::string>& name);
  void SetupRewards();
  void SetupTrophies();
  // The coins the pool holds: what the player won, or twice what the player lost.
  int32_t Pool() const;
  void CreateCurrencyAnimation();
  void ShowBalloon(const engine::Weak<engine::GameObject>& balloon, const engine::Weak<ui::Text>& text,
                   const std::string& message);
  // The handler filed under the number; null (logged with `what`) when none is.
  IExpressionHandler* Handler(int32_t playerNumber, const char* what) const;
  void After(double delay, Action action);
  void SetSequence(const std::shared_ptr<ui::SequenceAsset>& asset);

  // Set up at run time.
  Action _compareButtonCallback;
  Action _continueButtonCallback;
  Action _onCurrencyAnimationDoneCallback;
  Action _coinSoundCallback;
  Action _championBadgeOnboarding;
  Action _playProgressSound;
  std::map<int32_t, std::shared_ptr<IExpressionHandler>> _expressionHandlers;
  Result _myResult;
  Result _opponentResult;
  bool _playerWon = false;
  ui::Sequence _trophiesAnimation;
  engine::Weak<framework::widgets::CurrencyAnimationBehaviour> currencyAnimator;
};

}  // namespace match_flow
