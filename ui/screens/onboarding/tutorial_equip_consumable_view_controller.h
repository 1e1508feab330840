#pragma once

// TutorialEquipConsumableViewController is the strings screen of the
// tutorial: the regular screen, plus a guide that points the tutorial hub's
// overlay at the way out: the list's close button (tapping hand) while the
// list is on screen, the string popup's close button while the popup is.
// The overlay is hidden while a gems popup covers the string popup. Built
// only over the tutorial main hub: the constructor throws
// std::invalid_argument kNotTutorialHubError for any other. Frame-loop only.

#include <memory>
#include <string>

#include "metagame/caches/tutorial_cache.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/team/equip_consumable_view_controller.h"

namespace onboarding {

class TutorialMainHubViewController;

class TutorialEquipConsumableViewController final : public team::EquipConsumableViewController {
 public:
  static constexpr const char* kNotTutorialHubError =
      "TutorialEquipConsumableViewController: not in the tutorial main hub";
  // The popup's close button, as the popup comes in.
  static constexpr engine::Vector3 kOpeningHandOffset{15.0f, -15.0f, 0.0f};

  // REQUIRES: the caches and the hub outlive the screen.
  TutorialEquipConsumableViewController(engine::World& world, const std::string& viewTemplate,
                                        team::EquipConsumableViewControllerDependencies dependencies,
                                        metagame::ITutorialCacheReadonly& tutorialCache,
                                        main_hub::MainHubViewController* hub);

  void Setup(gameplay_data::ItemType itemType, Action close) override;
  void CardClicked(const gameplay_data::ItemConfig& config, const gameplay_data::PlayerItemInfo& owned,
                   economy::ConsumableCardView& card, bool isConsumable) override;
  void CardOpened(Popup& popup) override;
  void CardClosed() override;

 private:
  void HighlightListClose();
  void HighlightPopupClose(bool opening);

  // Fixed after construction.
  metagame::ITutorialCacheReadonly& _tutorialCache;
  TutorialMainHubViewController& _hub;
  // Frame-loop state.
  gameplay_data::ItemType _itemType = gameplay_data::ItemType::String;
  std::weak_ptr<Popup> _popup;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace onboarding
