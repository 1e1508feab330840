#pragma once

// QuestSequences holds what the screens that claim and reroll quests (the
// daily quests popup, the battle pass's quests tab) do alike.
//
// ShowReward and OpenVictoryBag show what a claim gives before its points
// fly: the coins or gems fly from the claimed row at
// once; items show as final prizes, a bag or the victory bag opens on the
// bag-opening screen presented over the screen given, and the currencies
// of the prize fly once the prizes are dismissed (gems then coins; coins
// then gems for the victory bag). `done` then runs. A bag request that
// fails closes the bag-opening screen and runs `failed` with its code;
// without a bag-opening screen, or nothing to show it over, `done` runs at
// once. Nothing more happens
// once the claimer or the screen under the bag opening is gone. The
// callbacks run later, on the frame loop, except where said.
//
// QuestScreenObservers follows the caches a quest screen draws from while
// it is shown: a change of the quests cache runs one action, of the bag or
// premium cache the other; each is added without an immediate call.
//
// RerollQuest asks for the confirmation over the screen given (the quest's
// name, the rerolls used and allowed): cancelling turns the row's loading
// off; confirming turns it on and sends the reroll. Either way the popup is
// dismissed and destroyed, and a confirmed reroll then runs `rerolled`. An
// unknown quest, or no popup to show, turns the loading off at once.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/quests_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_utils.h"
#include "platform/engine/vector.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/quest_view_cell.h"

namespace progression {

class QuestScreenObservers {
 public:
  // REQUIRES: the caches outlive the observers.
  QuestScreenObservers(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                       metagame::IPremiumCacheReadonly& premium, std::function<void()> quests_changed,
                       std::function<void()> other_changed);
  ~QuestScreenObservers() { Remove(); }
  QuestScreenObservers(const QuestScreenObservers&) = delete;
  QuestScreenObservers& operator=(const QuestScreenObservers&) = delete;

  // Each does nothing when already done.
  void Add();
  void Remove();

 private:
  // Fixed after construction.
  metagame::IQuestsCacheReadonly& _questsCache;
  metagame::IBagCacheReadonly& _bagCache;
  metagame::IPremiumCacheReadonly& _premiumCache;
  const core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  const core::CacheObserver<metagame::IBagCacheReadonly> _bagObserver;
  const core::CacheObserver<metagame::IPremiumCacheReadonly> _premiumObserver;
  // Frame-loop state.
  bool _observing = false;
};

struct QuestSequences {
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string& code)>;

  // REQUIRES: every reference outlives the sequences it starts.
  struct Context {
    IProgressionViewControllerFactory& factory;
    const metagame::IPlayerCacheReadonly& playerCache;
    metagame::IBagsClient& bagsClient;
    telemetry::IAnalytics& analytics;
    main_hub::ICurrencyAnimator& currencyAnimator;
    // The screen the bag opening is presented over.
    std::weak_ptr<framework::ViewController> over;
    // The claimer's liveness token.
    std::weak_ptr<const void> alive;
  };

  // The claimable quest of that id; null, logged, when there is none.
  static metagame::QuestPtr ClaimableQuest(const metagame::IQuestsCacheReadonly& quests, const std::string& quest_id);
  // The same, also null (logged) for a quest claimed already.
  static metagame::QuestPtr QuestToClaim(const metagame::IQuestsCacheReadonly& quests, const std::string& quest_id);
  // The reward of a claimed quest by its main kind; a coin or gem reward,
  // or one of no kind, runs `done` inside the call.
  static void ShowReward(const Context& context, const metagame::PackReward& reward, metagame::QuestRewardType type,
                         engine::Vector3 origin, Done done, Failed failed);
  // The victory bag's opening (IAnalytics::OpenVictoryBag with its prize).
  static void OpenVictoryBag(const Context& context, engine::Vector3 origin, Done done, Failed failed);

  // REQUIRES: every reference outlives the popup it opens.
  struct RerollContext {
    IProgressionViewControllerFactory& factory;
    const metagame::IQuestsCacheReadonly& questsCache;
    metagame::IQuestsClient& questsClient;
    metagame::IMetagameLocalization& texts;
    // The reroll's location text ("QuestsPopup", "QuestsView").
    std::string location;
    std::weak_ptr<framework::ViewController> over;
    std::weak_ptr<const void> alive;
  };
  static void RerollQuest(const RerollContext& context, const std::string& quest_id,
                          QuestViewCell::LoadingAction loading, Done rerolled);
};

}  // namespace progression
