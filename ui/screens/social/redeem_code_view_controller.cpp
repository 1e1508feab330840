/*
 * Carries a typed code to the client and turns the answer into a popup. Setup hands the view its
 * callbacks; a tap on apply then reaches OnRedeemCodeClicked, which gives the client a success and
 * an error callback. Success builds and presents the reward popup, while an error goes to
 * ShowError. View and client callbacks may run after the controller is destroyed, so they hold a
 * weak pointer to a token the controller owns and test it before using any member.
 */
#include "ui/screens/social/redeem_code_view_controller.h"

#include <cassert>
#include <utility>

#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/social/redemption_code_localization_keys.h"

namespace social {

// ---- RedeemCodeRewardViewController ----

RedeemCodeRewardViewController::RedeemCodeRewardViewController(
    engine::World& world, const std::string& viewTemplate, const assets::CurrencyAssetsFactory& currencyAssetsFactory)
    : ViewControllerImplementation(world, viewTemplate), _currencyAssetsFactory(currencyAssetsFactory) {}

// Gems decide the form: 500 coins with 50 gems shows only the 50 gems, and 500 coins with 0 gems
// shows the coins.
void RedeemCodeRewardViewController::Setup(int32_t coins, int32_t gems, Action collect) {
  _callback = std::move(collect);
  RedeemCodeRewardView* view = TView();
  if (!view) return;
  // This pointer is empty until a shared_ptr owns the controller, so Setup has to come after
  // make_shared; otherwise the collect tap would be dropped.
  const std::weak_ptr<void> alive = weak_from_this();
  Action onCollect = [this, alive] {
    if (!alive.expired()) OnCollectClicked();
  };
  if (gems < 1) {
    view->SetupForCoins(_currencyAssetsFactory.GetCoinsSprite(coins), coins, std::move(onCollect));
  } else {
    view->SetupForGems(_currencyAssetsFactory.GetGemsSprite(gems), gems, std::move(onCollect));
  }
}

void RedeemCodeRewardViewController::OnCollectClicked() {
  if (_callback) _callback();
}

// ---- RedeemCodeViewController ----

RedeemCodeViewController::RedeemCodeViewController(engine::World& world, const std::string& viewTemplate,
                                                   std::shared_ptr<metagame::IRedeemCodeClient> client,
                                                   IRedeemCodeScreens& screens)
    : ViewControllerImplementation(world, viewTemplate), _client(std::move(client)), _viewControllerFactory(screens) {
  assert(_client);
}

// Wraps an action for callbacks without arguments. The raw `this` is used only after the token
// check, and the token expires with the controller because _alive is its one strong owner.
std::function<void()> RedeemCodeViewController::WhileAlive(std::function<void(RedeemCodeViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action(*this);
  };
}

void RedeemCodeViewController::Setup(RedeemSuccess onRedeemSuccess) {
  _onRedeemSuccess = std::move(onRedeemSuccess);
  RedeemCodeView* view = TView();
  if (!view) return;
  // The code callback takes a string, which WhileAlive cannot pass on, so it makes the same check
  // by hand.
  const std::weak_ptr<bool> alive = _alive;
  view->Setup(
      [this, alive](const std::string& code) {
        if (!alive.expired()) OnRedeemCodeClicked(code);
      },
      WhileAlive([](RedeemCodeViewController& popup) { popup.ClosePopup(); }));
}

void RedeemCodeViewController::Present() {
  if (RedeemCodeView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

// _closing is set once and never cleared, so a second cancel tap during the exit clip does not
// start the clip again.
void RedeemCodeViewController::ClosePopup() {
  RedeemCodeView* view = TView();
  if (!view || _closing) return;
  _closing = true;
  // Dismissed and destroyed: a cancelled popup is not shown again.
  view->TransitionExit(0.0, WhileAlive([](RedeemCodeViewController& popup) { popup.SelfDismiss(); }));
}

const char* RedeemCodeViewController::GetErrorStringWithCode(const std::string& code) {
  return RedemptionCodeLocalizationKeys::ErrorCodeMessage(code);
}

void RedeemCodeViewController::OnRedeemCodeClicked(const std::string& code) {
  // Loading goes up before the request, so that even an answer given at once would hide it
  // afterwards.
  if (RedeemCodeView* view = TView()) view->ShowLoading();
  const std::weak_ptr<bool> alive = _alive;
  _client->RedeemCode(
      code,
      [this, alive](int32_t coins, int32_t gems) {
        if (alive.expired()) return;
        if (RedeemCodeView* view = TView()) view->HideLoading();
        const std::shared_ptr<RedeemCodeRewardViewController> reward =
            _viewControllerFactory.CreateRedeemCodeRewardViewController();
        if (!reward) return;
        // The reward popup stores this callback, so it holds the popup weakly: a strong pointer
        // would make the popup own itself and never be freed.
        reward->Setup(coins, gems,
                      [this, alive, coins, gems, weak = std::weak_ptr<RedeemCodeRewardViewController>(reward)] {
                        if (const auto shown = weak.lock()) shown->SelfDismiss();
                        // Runs after the dismissal, with both granted amounts, including the one
                        // that the reward popup did not show.
                        if (!alive.expired() && _onRedeemSuccess) _onRedeemSuccess(coins, gems);
                      });
        PresentViewController(reward);
      },
      [this, alive](const std::string& errorCode) {
        if (alive.expired()) return;
        if (RedeemCodeView* view = TView()) view->HideLoading();
        ShowError(errorCode);
      });
}

void RedeemCodeViewController::ShowError(const std::string& code) {
  using framework::GenericPopupFactory;
  const std::shared_ptr<framework::IGenericPopupViewController> popup =
      _viewControllerFactory.CreateGenericPopupViewController();
  if (!popup) return;
  // Both buttons keep a copy of `close`, so a strong pointer in it would tie the popup to itself.
  const std::weak_ptr<framework::IGenericPopupViewController> weak = popup;
  const auto close = [weak] {
    // The locked pointer keeps the popup alive from the dismissal through Destroy.
    if (const auto shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
  engine::World& world = TView()->GetWorld();
  popup->SetupSingleButton(GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
                               economy::Localized(world, RedemptionCodeLocalizationKeys::PopupTitleError),
                               economy::Localized(world, GetErrorStringWithCode(code))),
                           GenericPopupFactory::CreateConfirmButton(
                               economy::Localized(world, RedemptionCodeLocalizationKeys::ButtonGotIt), close,
                               framework::GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
                           GenericPopupFactory::CreateCloseButton(close, assets::ButtonSoundType::kBack));
  PresentViewController(popup);
}

}  // namespace social
