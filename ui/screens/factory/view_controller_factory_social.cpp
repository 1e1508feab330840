#include <stdexcept>
#include <utility>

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

std::shared_ptr<social::InboxHubViewController> ViewControllerFactory::CreateInboxHubViewController(
    social::IInboxMainHub& mainHub, social::InboxHubViewController::TabOption option) {
  if (!_mailbox) throw std::logic_error("CreateInboxHubViewController needs the mailbox service: none given");
  auto hub = std::make_shared<social::InboxHubViewController>(_world, ViewTemplate(social::kInboxHubViewTemplate),
                                                              *_mailbox, option, *_fpsMonitor, mainHub, *_analytics);
  social::AddInboxTabs(
      *hub,
      [this, &mainHub](services::Mailbox* mailbox, std::function<void()> loadCallback) {
        return CreateInboxViewController(mainHub, mailbox, std::move(loadCallback));
      },
      *_mailbox, *_configuration);
  return hub;
}

std::shared_ptr<social::InboxViewController> ViewControllerFactory::CreateInboxViewController(
    social::IInboxMainHub& mainHub, services::Mailbox* mailbox, std::function<void()> loadCallback) {
  return std::make_shared<social::InboxViewController>(
      _world, ViewTemplate(social::kInboxViewTemplate),
      social::InboxServices{*_wireframe, mainHub, *_analytics, *_configCollection.ItemsConfig(),
                            _itemAssetsFactory.get(), *_cacheCollection.PlayerCache, *_cacheCollection.BagCache,
                            _clientFactory->CreateClaimsClient(), _clientFactory->CreateBagsClient()},
      mailbox, std::move(loadCallback));
}

}  // namespace screens
