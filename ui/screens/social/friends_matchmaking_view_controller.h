#pragma once

// FriendsMatchmakingViewController is the matchmaking screen of a friendly match, whose match the friendly-match
// popup found before the screen was built: the shared screen without coin stakes, whose string suggestion follows
// the match's strings rule. The popup hands it the found match before presenting it; one frame after it is
// presented the screen takes the match the way the shared screen takes a found one (connect, equip, load the arena,
// the match through the friendly handler's factory). Presented without a found match it only waits, as its handler
// never finds one. Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "gameplay_data/match_data.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"

namespace social {

class FriendsMatchmakingViewController final : public match_flow::MatchmakingViewController {
 public:
  using Dependencies = match_flow::MatchmakingViewController::Dependencies;

  // As the shared screen (throws as it does for a bad view template). REQUIRES: as the shared screen.
  FriendsMatchmakingViewController(engine::World& world, const std::string& viewTemplate,
                                   std::unique_ptr<match_flow::IMatchmakingHandler> matchmakingHandler,
                                   Dependencies dependencies, Action restartAction,
                                   shared::IWalletViewController* walletVc,
                                   gameplay_data::FriendMatchConfiguration friendMatchConfig);
  ~FriendsMatchmakingViewController() override { *_alive = false; }

  // The match the backend made: its descriptor, a gameplay client (not connected) and the tolerances. Kept until
  // the screen is presented.
  void SetFoundMatch(const gameplay_data::MatchmakingData& matchmakingData,
                     const match_flow::IMatchmakingHandler::ClientPtr& client,
                     const match_flow::IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig);

  bool ShowStringsAsConsumables() const override { return _friendMatchConfig.AllStrings; }
  void Present() override;

  const gameplay_data::FriendMatchConfiguration& FriendMatchConfig() const { return _friendMatchConfig; }

 private:
  struct FoundMatch {
    gameplay_data::MatchmakingData data;
    match_flow::IMatchmakingHandler::ClientPtr client;
    match_flow::IMatchmakingHandler::RemoteConfigPtr remoteConfig;
  };

  // Fixed after construction.
  const gameplay_data::FriendMatchConfiguration _friendMatchConfig;
  core::CoroutineWrapper& _routines;

  // Frame-loop state.
  std::optional<FoundMatch> _foundMatch;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace social
