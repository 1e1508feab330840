#pragma once

// The bag opening screen as the hub and the screens after it open bags:
// BagData says which bag is shown (its look, its economy type and the
// rerolls it grants); IBagOpenViewController is the full-screen sequence
// that shows a prize. The caller starts the server request in the open
// callback, hands the answer over with ShowDrawnPrizes (ShowFinalPrizes for
// a prize already credited), credits the (possibly rerolled) prize in the
// close callback, and dismisses and destroys the screen in the dismiss
// action. The economy screens implement it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "metagame/models/bag_prize.h"
#include "metagame/models/match_bag.h"
#include "ui/framework/view_controller.h"

namespace main_hub {

class BagData {
 public:
  BagData(std::string assetBagType, std::optional<std::string> metagameBagType, int32_t maxNumberOfRerolls)
      : AssetBagType_(std::move(assetBagType)),
        MetagameBagType_(std::move(metagameBagType)),
        MaxNumberOfRerolls_(maxNumberOfRerolls) {}
  BagData(const std::string& metagameBagType, int32_t maxNumberOfRerolls)
      : BagData(metagameBagType, metagameBagType, maxNumberOfRerolls) {}
  explicit BagData(const std::string& metagameBagType) : BagData(metagameBagType, 0) {}
  BagData(const metagame::MatchBag& bag, int32_t maxNumberOfRerolls) : BagData(bag.Type(), maxNumberOfRerolls) {}

  // Selects the bag's look in the bag art table.
  const std::string& AssetBagType() const { return AssetBagType_; }
  // The economy's bag type (piggy-bank points); none for a bag outside the economy.
  const std::optional<std::string>& MetagameBagType() const { return MetagameBagType_; }
  int32_t MaxNumberOfRerolls() const { return MaxNumberOfRerolls_; }

 private:
  std::string AssetBagType_;
  std::optional<std::string> MetagameBagType_;
  int32_t MaxNumberOfRerolls_;
};

class IBagOpenViewController : public virtual framework::IViewController {
 public:
  using OpenCallback = std::function<BagData()>;
  using CloseCallback = std::function<void(const metagame::BagPrize& prize)>;
  using Action = std::function<void()>;

  // Stores the three (any may be empty). The open callback runs once, at
  // the first presentation; the close callback once, when the player closes
  // the sequence; the post-present callback at the end of every presentation.
  virtual void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) = 0;
  // The economy's bag type that earns the piggy-bank points.
  virtual void SetupMetagameBag(std::string type) = 0;
  // The sequence without a bag on screen, for prizes that come from no bag.
  virtual void SetupWithoutBag() = 0;
  // The reveal of a prize not yet credited to the inventory cache; `dismiss`
  // runs after the close callback.
  virtual void ShowDrawnPrizes(metagame::BagPrize prize, Action dismiss) = 0;
  // The same for a prize already credited.
  virtual void ShowFinalPrizes(metagame::BagPrize prize, Action dismiss) = 0;
  // Whether the league bonus line shows under the prizes (true at first).
  virtual bool ShowLeagueRewards() const = 0;
  virtual void SetShowLeagueRewards(bool show) = 0;
};

}  // namespace main_hub
