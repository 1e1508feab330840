#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/social/view_templates.h"

namespace screens {

std::shared_ptr<social::EndReplayMatchViewController> ViewControllerFactory::CreateReplayMatchEndViewController(
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile,
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile,
    std::shared_ptr<networking::IGameplayClient> gameplayClient) {
  return std::make_shared<social::EndReplayMatchViewController>(
      _world, ViewTemplate(social::kEndReplayMatchViewTemplate), std::move(playerProfile), std::move(opponentProfile),
      std::move(gameplayClient), _metagameAudioPlayer);
}

}  // namespace screens
