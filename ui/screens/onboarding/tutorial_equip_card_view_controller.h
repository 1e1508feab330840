#pragma once

// TutorialEquipCardViewController is the equip card screen of the upgrade
// tutorial: the regular screen, plus a guide that after each change of what
// is on screen points the tutorial hub's overlay at the one control to
// press next (the tutorial card, the card popup's equip or upgrade button,
// or a way out). While the upgrade tutorial is at step 1 the tutorial
// card's upgrade is done in the caches alone (coins debited, level raised,
// no upgrade route and none of the regular upgrade analytics), and the
// step is finished through the tutorial client by whichever comes first:
// the upgrade while the card is equipped, or equipping it once upgraded.
// Dismiss asks the hub to re-check the tutorial. Built only over the
// tutorial main hub: the constructor throws std::invalid_argument
// kNotTutorialHubError for any other. Frame-loop only.

#include <memory>
#include <string>

#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"

namespace onboarding {

class TutorialMainHubViewController;

// The upgrade tutorial's step 1 is the one these screens guide.
bool IsUpgradeTutorialCardStep(metagame::ITutorialCacheReadonly& tutorialCache);

// REQUIRES: every reference, and the hub, outlives the screen.
struct TutorialEquipCardServices {
  metagame::ITutorialCacheReadonly& tutorialCache;
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  // Written by the tutorial upgrade.
  metagame::InventoryCache& inventory;
  metagame::PlayerCache& playerCache;
  main_hub::MainHubViewController* hub = nullptr;
};

class TutorialEquipCardViewController final : public team::EquipCardViewController {
 public:
  static constexpr const char* kNotTutorialHubError = "TutorialEquipCardViewController: not in the tutorial main hub";
  static constexpr const char* kUpgradeMessageKey = "metagame_tutorial_dialog_upgrade";
  // Beside the popup's equip and upgrade buttons.
  static constexpr engine::Vector3 kPopupButtonHandOffset{60.0f, -20.0f, 0.0f};
  static constexpr engine::Vector3 kUpgradeMessageOffset{-20.0f, 80.0f, 0.0f};
  static constexpr engine::Vector3 kPopupCloseHandOffset{-45.0f, -45.0f, 0.0f};

  TutorialEquipCardViewController(engine::World& world, const std::string& viewTemplate,
                                  team::EquipCardServices services, TutorialEquipCardServices tutorial);

  void Dismiss() override;
  void Setup(gameplay_data::ItemType itemType, Action closeAction) override;

  // The upgrade that replaces the player client's on the tutorial path;
  // `completion` is not run.
  void RequestTutorialUpgrade(const std::string& itemId, const Action& completion);

 protected:
  void EquipCardClicked(const ItemConfigPtr& config, economy::ItemCardView* card) override;
  void UpgradeCardClicked(const std::shared_ptr<team::UpgradeCardViewController>& popup, const ItemConfigPtr& config,
                          const ItemPtr& item, economy::ItemCardView* card, Action openPopup,
                          Action closePopup) override;
  void UpdateUpgradeCardViewController(team::UpgradeCardViewController& popup, const ItemConfigPtr& config) override;

 private:
  bool IsUpgradeTutorial() const;
  bool IsTutorialCardEquipped() const;
  bool IsTutorialCardUpgraded() const;
  int32_t UpgradeCost(const gameplay_data::ItemConfig& config, const gameplay_data::PlayerItemInfo& item) const;
  // The guide when nothing in particular is to be pressed.
  void SetupTutorial();
  void CardInfoViewClosed();
  void UpgradeViewOpen();
  void UpgradeViewClosed();
  void HighlightCardToEquip();
  void HighlightListClose();
  void HighlightPopupButton(team::UpgradeCardViewController& popup, bool equipped);
  Action WhileAlive(void (TutorialEquipCardViewController::*step)());

  // Fixed after construction.
  TutorialEquipCardServices _tutorial;
  TutorialMainHubViewController& _tutorialHub;
  // Frame-loop state.
  gameplay_data::ItemType _itemType = gameplay_data::ItemType::Coach;
  bool _upgradeViewIsOpen = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace onboarding
