#pragma once

// QuestRewardSequences shows what a quest claim gives, for the screens that
// claim quests (the daily quests popup, the battle pass's quests tab),
// before their points fly: the coins or gems fly from the claimed row at
// once; items show as final prizes, a bag or the victory bag opens on the
// bag-opening screen presented over the screen given, and the currencies
// of the prize fly once the prizes are dismissed (gems then coins; coins
// then gems for the victory bag). `done` then runs. A bag request that
// fails closes the bag-opening screen and runs `failed` with its code;
// without a bag-opening screen `done` runs at once. Nothing more happens
// once the claimer or the screen under the bag opening is gone. The
// callbacks run later, on the frame loop, except where said. Frame-loop
// only.

#include <functional>
#include <memory>
#include <string>

#include "metagame/caches/player_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_utils.h"
#include "platform/engine/vector.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/progression/progression_view_controller_factory.h"

namespace progression {

struct QuestRewardSequences {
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

  // The reward of a claimed quest by its main kind; a coin or gem reward,
  // or one of no kind, runs `done` inside the call.
  static void ShowReward(const Context& context, const metagame::PackReward& reward, metagame::QuestRewardType type,
                         engine::Vector3 origin, Done done, Failed failed);
  // The victory bag's opening (IAnalytics::OpenVictoryBag with its prize).
  static void OpenVictoryBag(const Context& context, engine::Vector3 origin, Done done, Failed failed);
};

}  // namespace progression
