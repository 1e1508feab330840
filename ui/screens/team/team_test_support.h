#pragma once

// For the team screens' bench tests: analytics that record the upgrade
// events, a wireframe that records its short messages, and the team screen
// factory over the bench's templates, which builds the real popups and
// keeps the last of each.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/team/team_view_controller_factory.h"
#include "ui/screens/team/view_templates.h"

namespace team::test_support {

// Records the screen's analytics as "<event> <arguments>".
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  std::vector<std::string> events;
  void BuyUpgrade(const std::string& id, int32_t coins, int32_t gems, const std::string& location) override {
    Note("BuyUpgrade", {id, std::to_string(coins), std::to_string(gems), location});
  }
  void CancelBuyUpgrade(const std::string& id, int32_t coins, int32_t gems, const std::string& reason,
                        const std::string& location) override {
    Note("CancelBuyUpgrade", {id, std::to_string(coins), std::to_string(gems), reason, location});
  }
  void UpgradeCard(const std::string& id, int32_t coins, int32_t gems) override {
    Note("UpgradeCard", {id, std::to_string(coins), std::to_string(gems)});
  }
  void CancelUpgradeCard(const std::string& id, int32_t coins, int32_t gems, const std::string& reason) override {
    Note("CancelUpgradeCard", {id, std::to_string(coins), std::to_string(gems), reason});
  }
  void CoinsVariation(int64_t delta, const std::string& kind) override {
    Note("CoinsVariation", {std::to_string(delta), kind});
  }
  void GemsVariation(int32_t delta, const std::string& kind) override {
    Note("GemsVariation", {std::to_string(delta), kind});
  }

 private:
  void Note(const std::string& event, const std::vector<std::string>& arguments) {
    std::string line = event;
    for (const std::string& argument : arguments) line += " " + argument;
    events.push_back(line);
  }
};

// Builds the real popups over the bench's templates and keeps the last of each.
class BenchTeamScreens final : public ITeamViewControllerFactory {
 public:
  BenchTeamScreens(testing_screens::ScreenBench& bench, testing_support::FakeBackend& backend,
                   framework::ISceneWireframe& wireframe, metagame::IMetagameLocalization& texts)
      : bench_(bench), backend_(backend), wireframe_(wireframe), texts_(texts) {}

  std::shared_ptr<ChangeDeckNameViewController> CreateChangeDeckNameViewController() override { return nullptr; }
  std::shared_ptr<CharacterCompareViewController> CreateCharacterCompareViewController() override {
    built.push_back("CharacterCompare");
    return compare = std::make_shared<CharacterCompareViewController>(bench_.World(),
                                                                      bench_.Builder(kCharacterCompareViewTemplate));
  }
  std::shared_ptr<UpgradeCardViewController> CreateUpgradeCardViewController(
      shared::IWalletViewController* wallet) override {
    built.push_back("UpgradeCard");
    return cardPopup = NewCardPopup(kUpgradeCardViewTemplate, wallet);
  }
  std::shared_ptr<UpgradeCardViewController> CreateUpgradeCharacterViewController(
      shared::IWalletViewController* wallet) override {
    built.push_back("UpgradeCharacter");
    return cardPopup = NewCardPopup(kUpgradeCharacterViewTemplate, wallet);
  }
  std::shared_ptr<economy::UpgradeItemViewController> CreateUpgradeItemViewController(
      shared::IWalletViewController* wallet) override {
    built.push_back("UpgradeItem");
    return upgradeResult = std::make_shared<economy::UpgradeItemViewController>(
               bench_.World(), bench_.Builder(economy::kUpgradeItemViewTemplate), bench_.AudioPlayer(), wallet);
  }
  std::shared_ptr<economy::BuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* wallet) override {
    built.push_back("BuyCoins");
    buyCoins = std::make_shared<economy::BuyCoinsPopUpViewController>(
        bench_.World(), bench_.Builder(economy::kBuyCoinsPopUpViewTemplate));
    buyCoins->SetWalletViewController(wallet);
    return buyCoins;
  }
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    built.push_back("GemsPromotion");
    const metagame::CacheCollection& caches = backend_.Caches();
    economy::GemsPromotionServices services{backend_.Analytics(),
                                            *caches.PlayerCache,
                                            *caches.ShopCache,
                                            *backend_.Configs().ToursConfig(),
                                            gemArt_,
                                            promotionArt_,
                                            bench_.Configuration(),
                                            [] { return engine::Sprite::Named("card"); }};
    return promotion = std::make_shared<economy::GemsPromotionViewController>(
               bench_.World(), bench_.Builder(economy::kGemsPromotionViewTemplate), std::move(services), wallet);
  }

  std::vector<std::string> built;
  std::shared_ptr<UpgradeCardViewController> cardPopup;
  std::shared_ptr<economy::UpgradeItemViewController> upgradeResult;
  std::shared_ptr<economy::BuyCoinsPopUpViewController> buyCoins;
  std::shared_ptr<economy::GemsPromotionViewController> promotion;
  std::shared_ptr<CharacterCompareViewController> compare;

 private:
  std::shared_ptr<UpgradeCardViewController> NewCardPopup(const char* view, shared::IWalletViewController* wallet) {
    return std::make_shared<UpgradeCardViewController>(bench_.World(), bench_.Builder(view), wireframe_, texts_,
                                                       wallet);
  }

  testing_screens::ScreenBench& bench_;
  testing_support::FakeBackend& backend_;
  framework::ISceneWireframe& wireframe_;
  metagame::IMetagameLocalization& texts_;
  assets::ShopGemsAssetsFactory gemArt_;
  assets::GemsPromotionFactory promotionArt_;
};

class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

}  // namespace team::test_support
