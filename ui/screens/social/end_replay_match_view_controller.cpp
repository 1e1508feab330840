/*
 * Connects the end-of-replay view to the two player profiles, the gameplay client and the
 * comparison panel. ReplayEndMatch looks up each side's score and forfeit by team, keeps who won
 * and passes the values to the view. That stored result later picks the panel's winner and the
 * victory or defeat sound, so it has to be set before Compare or Present runs. The face images are
 * kept here as well as shown, because the panel needs them again.
 */
#include "ui/screens/social/end_replay_match_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/match_flow/compare_side.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace social {

namespace {

// A team missing from the map is logged and gets the type's zero value: a score of 0, or false for
// a forfeit. An incomplete result therefore still produces an ending.
template <typename V>
V EntryOf(const networking::OrderedMap<gameplay_data::Team, V>& map, gameplay_data::Team team) {
  if (const V* value = map.Find(team)) return *value;
  core::Logger::LogWarning("The replay's end names no result for team {team}", static_cast<int32_t>(team));
  return V{};
}

}  // namespace

EndReplayMatchViewController::EndReplayMatchViewController(
    engine::World& world, const std::string& view_template,
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile,
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile,
    std::shared_ptr<networking::IGameplayClient> gameplayClient,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer, ReplayCompareServices compare)
    : ViewControllerImplementation(world, view_template),
      playerProfile_(std::move(playerProfile)),
      opponentProfile_(std::move(opponentProfile)),
      gameplayClient_(std::move(gameplayClient)),
      audioPlayer_(std::move(audioPlayer)),
      compare_(std::move(compare)) {}

void EndReplayMatchViewController::SetupLocalPlayerProfileImage(const engine::Sprite& sprite) {
  playerImage_ = sprite;
  if (EndReplayMatchView* view = TView()) view->SetupLocalPlayerProfileImage(sprite);
}

void EndReplayMatchViewController::SetupOpponentProfileImage(const engine::Sprite& sprite) {
  opponentImage_ = sprite;
  if (EndReplayMatchView* view = TView()) view->SetupOpponentProfileImage(sprite);
}

// The handlers are moved on to the view and not kept here, so without a view they are released.
void EndReplayMatchViewController::SetupExpressionHandler(
    std::shared_ptr<match_flow::IExpressionHandler> playerHandler,
    std::shared_ptr<match_flow::IExpressionHandler> opponentHandler) {
  if (EndReplayMatchView* view = TView())
    view->SetupExpressionHandler(std::move(playerHandler), std::move(opponentHandler));
}

void EndReplayMatchViewController::SetupActions(std::function<void()> exitAction) {
  EndReplayMatchView* view = TView();
  if (!view) return;
  // Weak: the view lives in this controller's screen.
  std::weak_ptr<framework::ViewController> weak = weak_from_this();
  view->SetCallbacks(
      [weak, exitAction = std::move(exitAction)] {
        // The locked pointer keeps the controller alive until Exit returns, even if exitAction
        // drops its last other owner. A tap after the controller is gone does nothing.
        if (auto self = std::static_pointer_cast<EndReplayMatchViewController>(weak.lock())) self->Exit(exitAction);
      },
      [weak] {
        if (auto self = std::static_pointer_cast<EndReplayMatchViewController>(weak.lock())) self->Compare();
      });
}

void EndReplayMatchViewController::ReplayEndMatch(const networking::OrderedMap<gameplay_data::Team, int32_t>& scores,
                                                  const networking::OrderedMap<gameplay_data::Team, bool>& forfeited) {
  const int32_t playerScore = EntryOf(scores, playerProfile_->Team());
  const int32_t opponentScore = EntryOf(scores, opponentProfile_->Team());
  const bool playerForfeited = EntryOf(forfeited, playerProfile_->Team());
  const bool opponentForfeited = EntryOf(forfeited, opponentProfile_->Team());
  // Worked out here too, so the result is known even when there is no view. It must match the
  // view's own rule: at 5 to 3 the player wins, but not after forfeiting alone, and a draw goes to
  // the opponent.
  hasWon_ = opponentForfeited || (playerScore > opponentScore && !playerForfeited);
  if (EndReplayMatchView* view = TView()) {
    view->ReplayEndMatch(playerScore, opponentScore, playerForfeited, opponentForfeited);
  }
}

// The client is disconnected, then disposed, and only then does the caller's action run, so that
// action must not count on a live connection.
void EndReplayMatchViewController::Exit(const std::function<void()>& exitAction) {
  gameplayClient_->Disconnect();
  gameplayClient_->Dispose();
  if (exitAction) exitAction();
}

void EndReplayMatchViewController::Compare() {
  const ReplayCompareServices& d = compare_;
  // One panel at a time: a second tap before the first covers the screen opens nothing.
  if (PresentedViewController() || !d.createPanel || !d.itemAssets || !d.attributeFactory || !d.viewAssets) return;
  const std::shared_ptr<match_flow::IComparePlayerViewController> panel = d.createPanel();
  if (!panel) return;
  const framework::ViewControllerPtr screen = panel->GetViewController();
  // The dismiss action is given this controller weakly together with the panel's screen, so the
  // panel does not keep its presenter alive.
  panel->Setup(progression::DismissAndDestroy(weak_from_this(), screen));
  // Builds one side's panel data from a profile. The references to the services are only used
  // during this call, so capturing by reference is enough.
  const auto side = [&d](const gameplay_data::IPlayerGameplayProfile& profile) {
    return match_flow::CompareSideOf(profile, d.itemConfigs, *d.itemAssets, *d.attributeFactory, *d.viewAssets);
  };
  const match_flow::CompareSide player = side(*playerProfile_);
  const match_flow::CompareSide opponent = side(*opponentProfile_);
  if (hasWon_) {
    panel->SetPlayerWinner();
  } else {
    panel->SetOpponentWinner();
  }
  panel->PlayerSetup(playerImage_, player.character, player.gradient, playerProfile_->Name(),
                     playerProfile_->Trophies());
  // The string's name, icon and colours are passed on only when the profile has one; otherwise
  // that part of the panel is not set up.
  if (player.hasString) panel->PlayerStringSetup(player.stringName, player.stringIcon, player.color0, player.color1);
  panel->OpponentSetup(opponentImage_, opponent.character, opponent.gradient, opponentProfile_->Name(),
                       opponentProfile_->Trophies());
  if (opponent.hasString)
    panel->OpponentStringSetup(opponent.stringName, opponent.stringIcon, opponent.color0, opponent.color1);
  panel->SetupAttributes(player.attributes, opponent.attributes);
  // Presented last, once both sides and the attributes are filled in.
  PresentViewController(screen);
}

// Hides the view's object first, whether or not there is a camera; only the stinger setup depends
// on one.
void EndReplayMatchViewController::Present() {
  if (EndReplayMatchView* view = TView()) view->GetGameObject().SetActive(false);
  if (!endMatchCamera_) return;
  const bool won = hasWon_;
  // The action captures copies of the player pointer and the result, not this controller. It can
  // therefore run after the controller is gone, and a later change of the result does not alter
  // the sound.
  endMatchCamera_->SetStingerAction([audio = audioPlayer_, won] {
    if (!audio) return;
    if (won) {
      audio->PlayVictory();
    } else {
      audio->PlayDefeat();
    }
  });
}

// The camera is destroyed before the base class tears down the rest. Resetting the pointer makes a
// repeated call skip the camera.
void EndReplayMatchViewController::Destroy() {
  if (endMatchCamera_) endMatchCamera_->Destroy();
  endMatchCamera_.reset();
  ViewControllerImplementation::Destroy();
}

}  // namespace social
