/*
 * Holds a match found in advance and feeds it to the shared screen's MatchFound once presented.
 * SetFoundMatch has to come before Present, which schedules the hand-over only if a match is
 * already there.
 */
#include "ui/screens/social/friends_matchmaking_view_controller.h"

#include <utility>

namespace social {

// The dependencies go to the base as a copy, not a move, because _routines still reads them
// afterwards.
FriendsMatchmakingViewController::FriendsMatchmakingViewController(
    engine::World& world, const std::string& viewTemplate,
    std::unique_ptr<match_flow::IMatchmakingHandler> matchmakingHandler, Dependencies dependencies,
    Action restartAction, shared::IWalletViewController* walletVc,
    gameplay_data::FriendMatchConfiguration friendMatchConfig)
    : MatchmakingViewController(world, viewTemplate, std::move(matchmakingHandler), dependencies,
                                std::move(restartAction), walletVc),
      _friendMatchConfig(std::move(friendMatchConfig)),
      _routines(dependencies.routines) {}

void FriendsMatchmakingViewController::SetFoundMatch(
    const gameplay_data::MatchmakingData& matchmakingData, const match_flow::IMatchmakingHandler::ClientPtr& client,
    const match_flow::IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig) {
  _foundMatch = FoundMatch{matchmakingData, client, gameplayRemoteConfig};
}

void FriendsMatchmakingViewController::Present() {
  MatchmakingViewController::Present();
  if (match_flow::MatchmakingView* view = TView()) view->HideBet();
  if (!_foundMatch) return;
  // A frame later, as a handler's event would come: the screen is root by then.
  _routines.DispatchAsync(
      [this, alive = _alive] {
        // The flag is tested first: it is shared with the lambda and outlives the screen, while
        // the other two tests read members.
        if (!*alive || !Live() || !_foundMatch) return;
        // Taken out before the call, so a second Present cannot deliver the same match twice.
        FoundMatch found = std::move(*_foundMatch);
        _foundMatch.reset();
        MatchFound(found.data, found.client, found.remoteConfig);
      },
      0.0f);
}

}  // namespace social
