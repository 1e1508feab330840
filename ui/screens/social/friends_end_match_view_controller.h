#pragma once

// FriendsEndMatchViewController is the end-of-match screen of a friendly match: the shared screen with the friendly
// results layout (the two results, no bag) and no rewards track. It keeps the match's friendly configuration.
// Frame-loop only.

#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/match_data.h"
#include "ui/screens/match_flow/end_match_view.h"
#include "ui/screens/match_flow/end_match_view_controller.h"

namespace social {

class FriendsEndMatchViewController final : public match_flow::EndMatchViewControllerBase<match_flow::EndMatchView> {
 public:
  // The shared screen's track that a friendly match, which pays nothing, leaves out.
  static constexpr const char* kRewardsTrack = "RewardsAnimation";

  // Builds the view (throws as the base does). REQUIRES: as the base.
  FriendsEndMatchViewController(engine::World& world, const std::string& viewTemplate,
                                match_flow::EndMatchDependencies dependencies,
                                gameplay_data::FriendMatchConfiguration friendMatchConfig);

  std::vector<std::string> AnimationCoreTracks() const override;
  using EndMatchViewControllerBase::SetupResults;
  // The bag is not shown.
  void SetupResults(const Result& myResult, const Result& opponentResult,
                    const std::optional<engine::Sprite>& bagSprite, const std::optional<std::string>& bagName) override;

  const gameplay_data::FriendMatchConfiguration& FriendMatchConfig() const { return _friendMatchConfig; }

 private:
  const gameplay_data::FriendMatchConfiguration _friendMatchConfig;
};

}  // namespace social
