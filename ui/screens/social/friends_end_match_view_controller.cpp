/*
 * Adapts the shared end-of-match screen by overriding two of its hooks: the list of animation
 * tracks and the layout of the results. Everything else stays with the base.
 */
#include "ui/screens/social/friends_end_match_view_controller.h"

#include <algorithm>
#include <utility>

namespace social {

FriendsEndMatchViewController::FriendsEndMatchViewController(engine::World& world, const std::string& viewTemplate,
                                                             match_flow::EndMatchDependencies dependencies,
                                                             gameplay_data::FriendMatchConfiguration friendMatchConfig)
    : EndMatchViewControllerBase(world, viewTemplate, std::move(dependencies)),
      _friendMatchConfig(std::move(friendMatchConfig)) {}

std::vector<std::string> FriendsEndMatchViewController::AnimationCoreTracks() const {
  std::vector<std::string> tracks = EndMatchViewControllerBase::AnimationCoreTracks();
  // Compares by content and drops each match, leaving the others in the base's order. If the base
  // has no such track, the list is returned as it came.
  std::erase(tracks, kRewardsTrack);
  return tracks;
}

void FriendsEndMatchViewController::SetupResults(const Result& myResult, const Result& opponentResult,
                                                 const std::optional<engine::Sprite>&,
                                                 const std::optional<std::string>&) {
  // The unnamed parameters, the bag's sprite and name, go no further than this override.
  if (match_flow::EndMatchView* view = TView()) view->SetupFriendMatchResultsView(myResult, opponentResult);
}

}  // namespace social
