/*
 * Keeps the overlay in step with the regular equip card screen by choosing a new highlight
 * whenever a list, popup or upgrade view appears or goes. Setup registers the open and close
 * steps, which set _upgradeViewIsOpen; SetupTutorial reads that flag together with the presented
 * controller. Clicks go to the regular screen, except that upgrading the tutorial card during the
 * tutorial step is routed to RequestTutorialUpgrade, which works on the caches. Steps kept for
 * later mostly hold a weak reference to _alive, so they do nothing once the screen is gone.
 */
#include "ui/screens/onboarding/tutorial_equip_card_view_controller.h"

#include <stdexcept>
#include <utility>

#include "metagame/models/tutorial_utils.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

namespace onboarding {
namespace {

using HandState = TutorialOverlayConfig::HandState;
using metagame::TutorialUtils;

// A null hub throws as well, since dynamic_cast of a null pointer yields null.
TutorialMainHubViewController& TutorialHubOf(main_hub::MainHubViewController* hub) {
  auto* tutorialHub = dynamic_cast<TutorialMainHubViewController*>(hub);
  if (!tutorialHub) throw std::invalid_argument(TutorialEquipCardViewController::kNotTutorialHubError);
  return *tutorialHub;
}

}  // namespace

bool IsUpgradeTutorialCardStep(metagame::ITutorialCacheReadonly& tutorialCache) {
  return tutorialCache.GetCurrentTutorial() == metagame::Tutorials::MetagameUpgradeTutorial &&
         tutorialCache.GetCurrentTutorialStep() == 1;
}

// The hub is read from _tutorial, not from the parameter, which has been moved from by then. This
// relies on _tutorial being declared before _tutorialHub.
TutorialEquipCardViewController::TutorialEquipCardViewController(engine::World& world, const std::string& viewTemplate,
                                                                 team::EquipCardServices services,
                                                                 TutorialEquipCardServices tutorial)
    : EquipCardViewController(world, viewTemplate, std::move(services)),
      _tutorial(std::move(tutorial)),
      _tutorialHub(TutorialHubOf(_tutorial.hub)) {}

void TutorialEquipCardViewController::Dismiss() {
  _tutorialHub.CheckTutorialStep();
  EquipCardViewController::Dismiss();
}

void TutorialEquipCardViewController::Setup(gameplay_data::ItemType itemType, Action closeAction) {
  // Stored for CardInfoViewClosed, which has to repeat the choice made at the end of Setup long
  // after the argument is gone.
  _itemType = itemType;
  EquipCardViewController::Setup(itemType, std::move(closeAction));
  UpgradeCallbackSetup(WhileAlive(&TutorialEquipCardViewController::UpgradeViewOpen),
                       WhileAlive(&TutorialEquipCardViewController::UpgradeViewClosed), nullptr,
                       WhileAlive(&TutorialEquipCardViewController::CardInfoViewClosed));
  if (IsUpgradeTutorial() && itemType == TutorialUtils::TUTORIAL_CARD_TYPE) {
    HighlightCardToEquip();
  } else {
    SetupTutorial();
  }
}

// Picks by what covers the list. An open upgrade view disables the overlay; any other presented
// controller also has the dark mask switched off; with nothing on top, the list's close button is
// the control to press.
void TutorialEquipCardViewController::SetupTutorial() {
  TutorialOverlayViewController& overlay = _tutorialHub.TutorialOverlay();
  if (_upgradeViewIsOpen) {
    overlay.Disable();
  } else if (PresentedViewController()) {
    overlay.SetDarkBackgroundMaskActiveState(false);
    overlay.Disable();
  } else {
    HighlightListClose();
  }
}

void TutorialEquipCardViewController::UpdateUpgradeCardViewController(team::UpgradeCardViewController& popup,
                                                                      const ItemConfigPtr& config) {
  EquipCardViewController::UpdateUpgradeCardViewController(popup, config);
  // For any other card the only guidance is the way back to the list.
  if (config->Id() != TutorialUtils::TUTORIAL_CARD) {
    _tutorialHub.TutorialOverlay()
        .PrepareHighlightImage(popup.GetCloseButton())
        .WithHandOffset(kPopupCloseHandOffset)
        .Display();
    return;
  }
  // During the tutorial step the upgraded test is skipped, so a tutorial card that is upgraded but
  // not equipped still gets its equip button highlighted. Outside the step an upgraded card leaves
  // the overlay as it is.
  if (IsUpgradeTutorial()) {
    Services().analytics.OnboardingMetagameItemClick();
  } else if (IsTutorialCardUpgraded()) {
    return;
  }
  HighlightPopupButton(popup, IsTutorialCardEquipped());
}

void TutorialEquipCardViewController::CardInfoViewClosed() {
  if (IsUpgradeTutorial() && _itemType == TutorialUtils::TUTORIAL_CARD_TYPE) {
    HighlightCardToEquip();
  } else {
    HighlightListClose();
  }
}

void TutorialEquipCardViewController::EquipCardClicked(const ItemConfigPtr& config, economy::ItemCardView* card) {
  // The regular equip goes first because IsTutorialCardUpgraded reads the equipped item, which is
  // still the previous card until the equip has taken place.
  EquipCardViewController::EquipCardClicked(config, card);
  if (IsUpgradeTutorial() && IsTutorialCardUpgraded() && config->Id() == TutorialUtils::TUTORIAL_CARD) {
    _tutorial.tutorialClient->FinishTutorialUpgradeCardStep([] {});
  }
  // Reported for whichever card was equipped, not just the tutorial one.
  Services().analytics.TutorialEquippedCard(config->Id());
}

void TutorialEquipCardViewController::UpgradeCardClicked(const std::shared_ptr<team::UpgradeCardViewController>& popup,
                                                         const ItemConfigPtr& config, const ItemPtr& item,
                                                         economy::ItemCardView* card, Action /*openPopup*/,
                                                         Action /*closePopup*/) {
  if (IsUpgradeTutorial() && config->Id() == TutorialUtils::TUTORIAL_CARD) {
    // Taken before the request, because the price depends on the level and the request raises it.
    // The analytics call below then reports the price that was charged.
    const int32_t cost = UpgradeCost(*config, *item);
    PresentUpgradeView(*popup, item, config);
    RequestUpgradeCard(
        config, card, popup,
        [this](const std::string& itemId, const Action& completion) { RequestTutorialUpgrade(itemId, completion); },
        cost, 0);
    Services().analytics.TutorialUpgradeCard(config->Id(), cost, 0);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  // The caller's openPopup and closePopup are not used; these two take their place. The overlay is
  // hidden while another popup is in front, and on return it is shown and aimed again if the card
  // popup is still there.
  EquipCardViewController::UpgradeCardClicked(
      popup, config, item, card,
      [this, alive] {
        if (!alive.expired()) _tutorialHub.TutorialOverlay().SetVisible(false);
      },
      [this, alive, config] {
        if (alive.expired()) return;
        _tutorialHub.TutorialOverlay().SetVisible(true);
        if (const std::shared_ptr<team::UpgradeCardViewController>& open = CardInfoViewController()) {
          UpdateUpgradeCardViewController(*open, config);
        }
      });
}

void TutorialEquipCardViewController::RequestTutorialUpgrade(const std::string& itemId, const Action& /*completion*/) {
  const ItemConfigPtr config = Services().itemConfigs->GetItemConfig(itemId);
  // An unknown or unowned item leaves coins and level untouched.
  if (!config || !_tutorial.inventory.HasItem(itemId)) return;
  // Has to precede UpgradeItem: an item at level 0 is charged the price listed for level 0, not
  // the one for the level it is about to reach.
  const int32_t cost = UpgradeCost(*config, *_tutorial.inventory.GetPlayerItemInfo(itemId));
  _tutorial.playerCache.RemoveSoftCurrency(cost);
  _tutorial.inventory.UpgradeItem(itemId);
  // With the card not equipped the step stays open, and EquipCardClicked finishes it when the
  // upgraded card is equipped.
  if (!IsTutorialCardEquipped()) return;
  std::weak_ptr<bool> alive = _alive;
  _tutorial.tutorialClient->FinishTutorialUpgradeCardStep([this, alive] {
    if (!alive.expired()) _tutorialHub.TutorialOverlay().SetDarkBackgroundMaskActiveState(false);
  });
}

void TutorialEquipCardViewController::UpgradeViewOpen() {
  _tutorialHub.TutorialOverlay().SetVisible(false);
  // Set before SetupTutorial, which would otherwise take the upgrade view for an ordinary
  // presented controller or aim at the list.
  _upgradeViewIsOpen = true;
  SetupTutorial();
}

void TutorialEquipCardViewController::UpgradeViewClosed() {
  _tutorialHub.TutorialOverlay().SetVisible(true);
  // Cleared before SetupTutorial so that it judges by what remains on screen. If the card popup is
  // still presented, the mask goes off and the overlay stays disabled; closing that popup comes
  // last.
  _upgradeViewIsOpen = false;
  SetupTutorial();
  CloseCardInfoViewIfAlive();
}

void TutorialEquipCardViewController::HighlightCardToEquip() {
  const auto found = ItemIdToCell().find(std::string(TutorialUtils::TUTORIAL_CARD));
  // A missing entry and an entry whose cell no longer exists both end up as null here.
  economy::ItemCardView* card = found == ItemIdToCell().end() ? nullptr : found->second.Get();
  // Not owned: nothing to equip here, so the way out.
  if (!card) {
    HighlightListClose();
    return;
  }
  _tutorialHub.TutorialOverlay().PrepareHighlightImages(card->CardHighlight(), card->ActiveTag()).Display();
}

void TutorialEquipCardViewController::HighlightListClose() {
  team::EquipCardView* view = TView();
  _tutorialHub.TutorialOverlay()
      .PrepareHighlightImage(view ? view->CloseButton() : nullptr)
      .WithHandState(HandState::Tapping)
      .Display();
}

// Equipping comes before upgrading, because RequestTutorialUpgrade finishes the step only for an
// equipped card. The upgrade button alone carries a message, anchored to its rect when the button
// exists.
void TutorialEquipCardViewController::HighlightPopupButton(team::UpgradeCardViewController& popup, bool equipped) {
  TutorialOverlayViewController& overlay = _tutorialHub.TutorialOverlay();
  if (!equipped) {
    overlay.PrepareHighlightImage(popup.GetEquipButton()).WithHandOffset(kPopupButtonHandOffset).Display();
    return;
  }
  ui::Image* upgrade = popup.GetUpgradeButton();
  overlay.PrepareHighlightImage(upgrade)
      .WithHandOffset(kPopupButtonHandOffset)
      .WithMessage(Services().texts.GetLocalizedString(kUpgradeMessageKey, {}))
      .WithMessagePosition(upgrade ? ui::RectTransform::Of(upgrade->GetGameObject()) : nullptr, kUpgradeMessageOffset,
                           DialogAnchorType::Left)
      .Display();
}

bool TutorialEquipCardViewController::IsUpgradeTutorial() const {
  return IsUpgradeTutorialCardStep(_tutorial.tutorialCache);
}

bool TutorialEquipCardViewController::IsTutorialCardEquipped() const {
  const gameplay_data::PlayerItemInfoPtr coach =
      Services().inventoryCache.GetEquippedItem(TutorialUtils::TUTORIAL_CARD_TYPE);
  // False when nothing is equipped and when the equipped item has no id, besides when the id
  // differs.
  return coach && coach->ItemId() && *coach->ItemId() == TutorialUtils::TUTORIAL_CARD;
}

bool TutorialEquipCardViewController::IsTutorialCardUpgraded() const {
  const gameplay_data::PlayerItemInfoPtr coach =
      Services().inventoryCache.GetEquippedItem(TutorialUtils::TUTORIAL_CARD_TYPE);
  // Looks at the level of whatever item of that type is equipped and not at its id, which is why
  // EquipCardClicked compares the id separately.
  return coach && coach->Level() == 1;
}

int32_t TutorialEquipCardViewController::UpgradeCost(const gameplay_data::ItemConfig& config,
                                                     const gameplay_data::PlayerItemInfo& item) const {
  return config.MetagameInfo().GetMetagameItemUpgradeInfo(item.Level()).SoftCurrencyCost;
}

// Wraps a step for callbacks that may run after the screen is destroyed. Only a weak reference is
// captured: a shared one would keep _alive from ever expiring, and the step would run on a dead
// object. The check and the call need no lock, as both happen on the frame loop.
TutorialEquipCardViewController::Action TutorialEquipCardViewController::WhileAlive(
    void (TutorialEquipCardViewController::*step)()) {
  return [this, alive = std::weak_ptr<bool>(_alive), step] {
    if (!alive.expired()) (this->*step)();
  };
}

}  // namespace onboarding
