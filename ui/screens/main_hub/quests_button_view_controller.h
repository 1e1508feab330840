#pragma once

// QuestsButtonViewController drives the home tab's quests button over the
// view the home view holds. While presented it follows the bag and the
// quests caches (and the quests' progress): each change redraws the state
// panel, the quest bag's picture and its capped fill. Every frame the calls
// to action are animated exactly while the hub presents no screen over
// itself, and the countdown follows the quests' time to expire. A tap runs
// the open action with the quests' state. Frame-loop only.
//
// Lifecycle: constructed over the view (the wheel gets its data source);
// Present (observers added, refreshed); Dismiss (observers removed).

#include <functional>

#include "assets/items/bag_assets_factory.h"
#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/clients/quests_client.h"
#include "platform/engine/event.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/home_button_neighbours.h"
#include "ui/screens/main_hub/quests_button_view.h"

namespace main_hub {

class QuestsButtonViewController final : public framework::ViewControllerImplementation<QuestsButtonView>,
                                         public metagame::IQuestProgressObserver {
 public:
  using OpenAction = std::function<void(QuestsState state)>;

  // What the button reads; each outlives the controller.
  struct Services {
    const assets::BagAssetsFactory& bagAssetsFactory;
    metagame::IBagCacheReadonly& bagCache;
    metagame::IQuestsCacheReadonly& questsCache;
    const core::IClock& clock;
    const IProgressionStates& states;
  };

  // Adopts `view`, subscribes to its taps and frames and gives its wheel a
  // data source. REQUIRES: `view` is not null; `mainHub` outlives this.
  QuestsButtonViewController(QuestsButtonView* view, const framework::ViewController& mainHub, Services services);
  ~QuestsButtonViewController() override;

  void Present() override;
  void Dismiss() override;
  void OnQuestsProgressed(const std::vector<metagame::QuestProgressInfo>& progress) override;
  // Refreshes from the caches.
  void Setup();
  void SetupCallback(OpenAction callback) { _callback = std::move(callback); }
  void OpenQuests();

 private:
  void UpdateFrame();
  void RemoveObservers();

  // Fixed after construction.
  const framework::ViewController& _mainHubVc;
  Services _services;
  const core::CacheObserver<metagame::IBagCacheReadonly> _bagsObserver;
  const core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  engine::Subscription _clicked;
  engine::Subscription _updated;
  // Frame-loop state.
  OpenAction _callback;
  bool _observing = false;
};

}  // namespace main_hub
