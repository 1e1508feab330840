#include "ui/screens/shared/out_of_strings_handler.h"

#include <utility>

namespace shared {
namespace {

// The popup's own action: take it away first, then the caller's. Held weakly,
// so the popup's callbacks do not keep it alive.
std::function<void()> DismissThen(const OutOfStringsPopupPtr& popup, std::function<void()> then) {
  std::weak_ptr<IOutOfStringsPopupViewController> weak = popup;
  return [weak, then = std::move(then)] {
    if (OutOfStringsPopupPtr held = weak.lock()) {
      held->DismissViewController();
      held->Destroy();
    }
    if (then) then();
  };
}

}  // namespace

OutOfStringsPopupPtr OutOfAnyStringsHandler::GetPopup(const std::string& location, int32_t /*tourNumber*/,
                                                      IWalletViewController* walletVc, std::function<void()> success,
                                                      std::function<void()> close) {
  OutOfStringsPopupPtr popup = factory_.CreateOutOfStringsPopupViewController(walletVc, location);
  if (!popup) return nullptr;
  popup->Setup(DismissThen(popup, std::move(success)), DismissThen(popup, std::move(close)));
  return popup;
}

}  // namespace shared
