#pragma once

// The redeem-code popup, opened from the settings tab: it sends the code as
// typed (upper-cased by its view) and shows the reward popup for a granted
// code, or an error popup with the message of the backend's code; the popup
// stays open with the code after an error. Its cancel button plays the
// enter clip backwards and then dismisses and destroys it; the back key does
// nothing. RedeemCodeRewardViewController shows the amount granted, the
// coins form only without gems. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/currency_assets_factory.h"
#include "metagame/clients/redeem_code_client.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/redeem_code_view.h"

namespace social {

class RedeemCodeRewardViewController final : public framework::ViewControllerImplementation<RedeemCodeRewardView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: the factory outlives the popup.
  RedeemCodeRewardViewController(engine::World& world, const std::string& viewTemplate,
                                 const assets::CurrencyAssetsFactory& currencyAssetsFactory);

  void Setup(int32_t coins, int32_t gems, Action collect);
  void OnCollectClicked();
  void Present() override {}
  void Dismiss() override {}

 private:
  const assets::CurrencyAssetsFactory& _currencyAssetsFactory;
  Action _callback;
};

// What the popup builds through the screen factory: each call a new popup, unpresented.
class IRedeemCodeScreens {
 public:
  virtual ~IRedeemCodeScreens() = default;
  virtual std::shared_ptr<RedeemCodeRewardViewController> CreateRedeemCodeRewardViewController() = 0;
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
};

class RedeemCodeViewController final : public framework::ViewControllerImplementation<RedeemCodeView> {
 public:
  using RedeemSuccess = std::function<void(int32_t coins, int32_t gems)>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: `screens` outlives the popup; `client` is set.
  RedeemCodeViewController(engine::World& world, const std::string& viewTemplate,
                           std::shared_ptr<metagame::IRedeemCodeClient> client, IRedeemCodeScreens& screens);

  // `onRedeemSuccess` runs once the reward popup is collected (and gone).
  void Setup(RedeemSuccess onRedeemSuccess);
  void ClosePopup();
  void OnRedeemCodeClicked(const std::string& code);
  static const char* GetErrorStringWithCode(const std::string& code);

  void Present() override;
  void Dismiss() override {}
  void Back() override {}

 private:
  void ShowError(const std::string& code);
  std::function<void()> WhileAlive(std::function<void(RedeemCodeViewController&)> action);

  const std::shared_ptr<metagame::IRedeemCodeClient> _client;
  IRedeemCodeScreens& _viewControllerFactory;
  RedeemSuccess _onRedeemSuccess;
  bool _closing = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace social
