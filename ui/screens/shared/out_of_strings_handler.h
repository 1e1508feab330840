#pragma once

// IOutOfStringsHandler tells whether the player owns no strings at all and
// builds the popup that offers them; the tour-selection and tournament screens
// show it instead of starting a match. OutOfAnyStringsHandler is the handler of
// the game, over the inventory and what it needs of the screen factory
// (IOutOfStringsPopupFactory). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "metagame/caches/inventory_cache.h"
#include "ui/framework/view_controller.h"

namespace shared {

class IWalletViewController;

// The out-of-strings popup as its openers see it.
class IOutOfStringsPopupViewController : public virtual framework::IViewController {
 public:
  // Keeps both callbacks; the popup runs one of them when the player buys or closes.
  virtual void Setup(std::function<void()> success, std::function<void()> close) = 0;
};
using OutOfStringsPopupPtr = std::shared_ptr<IOutOfStringsPopupViewController>;

// What the handler builds through the screen factory.
class IOutOfStringsPopupFactory {
 public:
  virtual ~IOutOfStringsPopupFactory() = default;
  // A new popup over the caller's wallet bar (may be null), shown at `location`.
  virtual OutOfStringsPopupPtr CreateOutOfStringsPopupViewController(IWalletViewController* walletVc,
                                                                     const std::string& location) = 0;
};

class IOutOfStringsHandler {
 public:
  virtual ~IOutOfStringsHandler() = default;
  // True when the player owns no string copy at all.
  virtual bool IsLacking() const = 0;
  // A popup set up so that each of its callbacks first dismisses and destroys
  // it, then runs the caller's `success` or `close` (either may be empty);
  // returned unpresented. `tourNumber` is not used.
  virtual OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t tourNumber,
                                        IWalletViewController* walletVc, std::function<void()> success,
                                        std::function<void()> close) = 0;
};

class OutOfAnyStringsHandler final : public IOutOfStringsHandler {
 public:
  static constexpr const char* kTourSelectionLocation = "Tour Selection";
  static constexpr const char* kTournamentLocation = "Tournament";

  // Both must outlive the handler.
  OutOfAnyStringsHandler(const metagame::IInventoryCacheReadonly& inventoryCache, IOutOfStringsPopupFactory& factory)
      : inventoryCache_(inventoryCache), factory_(factory) {}

  bool IsLacking() const override { return inventoryCache_.StringsCount() == 0; }
  OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t tourNumber, IWalletViewController* walletVc,
                                std::function<void()> success, std::function<void()> close) override;

 private:
  const metagame::IInventoryCacheReadonly& inventoryCache_;
  IOutOfStringsPopupFactory& factory_;
};

}  // namespace shared
