#include "testing/team/recording_team_screens.h"

#include <utility>

#include "metagame/clients/player_client.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace testing_team {

std::shared_ptr<team::ChangeDeckNameViewController> RecordingTeamScreens::CreateChangeDeckNameViewController() {
  asked.emplace_back("CreateChangeDeckNameViewController");
  const metagame::CacheCollection& caches = backend_.Caches();
  auto client = std::make_shared<metagame::PlayerClient>(
      backend_.Login().Player(), backend_.Client(), backend_.Queue(), caches.PlayerCache, caches.TutorialCache,
      caches.InventoryCache, backend_.Configs().ItemsConfig(), backend_.Configs().PacksConfig().get(), caches.ShopCache,
      backend_.Analytics());
  return std::make_shared<team::ChangeDeckNameViewController>(
      bench_.World(), bench_.Builder(team::kChangeDeckNameViewTemplate), std::move(client), bench_.Wireframe());
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::StringPopup(
    const char* operation, const char* viewTemplate, shared::IWalletViewController* wallet, bool showMyStrings) {
  asked.emplace_back(operation);
  auto popup = std::make_shared<economy::ConsumableInfoViewController>(bench_.World(), bench_.Builder(viewTemplate),
                                                                       wallet, showMyStrings);
  lastStringPopup = popup;
  return popup;
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  return StringPopup("CreateConsumableInfoViewController", economy::kConsumableInfoViewTemplate, wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::CreateRookieConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  return StringPopup("CreateRookieConsumableInfoViewController", economy::kRookieConsumableInfoViewTemplate, wallet,
                     showMyStrings);
}

std::shared_ptr<economy::GemsPromotionViewController> RecordingTeamScreens::CreateGemsPromotionViewController(
    shared::IWalletViewController* wallet) {
  asked.emplace_back("CreateGemsPromotionViewController");
  const metagame::CacheCollection& caches = backend_.Caches();
  economy::GemsPromotionServices services{
      backend_.Analytics(),   *caches.PlayerCache,
      *caches.ShopCache,      *backend_.Configs().ToursConfig(),
      shopGemsArt_,           promotionArt_,
      bench_.Configuration(), [] { return engine::Sprite::Named("character_card"); }};
  auto popup = std::make_shared<economy::GemsPromotionViewController>(
      bench_.World(), bench_.Builder(economy::kGemsPromotionViewTemplate), std::move(services), wallet);
  lastGemsPromotion = popup;
  return popup;
}

}  // namespace testing_team
