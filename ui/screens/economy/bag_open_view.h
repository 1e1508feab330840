#pragma once

// BagOpenView is the bag opening screen's view: a screen canvas that builds
// the bag's animated scene (BagPresenter) from a bag look's timeline
// template, beside itself in the root scene, and forwards the controller's
// steps to it. Destroying the view destroys a presenter still alive.
// Without a presenter (an unknown template, logged) every step does
// nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/weak.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/economy/bag_presenter.h"

namespace economy {

class BagOpenView : public framework::MainCanvasView {
 public:
  // A new presenter from `bagTimelineTemplate` (replacing an earlier one),
  // linked, given the material and started with the bag's fall. REQUIRES:
  // `itemArt` and `inventory` outlive the presenter.
  void Setup(const std::string& bagTimelineTemplate, const engine::MaterialPtr& materialOverride,
             BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
             const metagame::IInventoryCacheReadonly* inventory, BagPresenter::RerollAction rerollItem);
  // The same, started without a bag.
  void SetupWithoutBag(const std::string& bagTimelineTemplate, const engine::MaterialPtr& materialOverride,
                       BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                       const metagame::IInventoryCacheReadonly* inventory, BagPresenter::RerollAction rerollItem);
  void SetupLeague(const std::string& text);
  void HideLeague();
  void SetupRerollsLeft(int32_t rerolls);
  // The presenter's onDismiss, then its ShowPrize.
  void SetupPrizeAndRun(int32_t coins, int32_t gems, std::vector<BagItemPrizeData> cards,
                        std::function<void()> dismiss);
  void UpdateRerolledCard(const std::string& oldName, const BagItemPrizeData& newPrize);
  void RerollFailed();

  // The presenter, or null once it is gone.
  BagPresenter* Presenter() const { return _bagPresenter.Get(); }

 protected:
  void OnDestroy() override;

 private:
  BagPresenter* CreatePresenter(const std::string& bagTimelineTemplate, const engine::MaterialPtr& materialOverride,
                                BagPresenter::AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                                const metagame::IInventoryCacheReadonly* inventory,
                                BagPresenter::RerollAction rerollItem);

  engine::Weak<BagPresenter> _bagPresenter;
};

}  // namespace economy
