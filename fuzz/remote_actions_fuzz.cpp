// The remote-actions engine's outside inputs, the first byte picking the
// reader: the rules document, the audience document, one criteria's token
// list evaluated over a small game and the counters, the two stored counter
// files, and a contextual-offer action's payload (static and dynamic). Each
// ends in its value, none or the criteria's error; a counter file that reads
// writes back to one that reads the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "services/counter_manager.h"
#include "services/counter_storage.h"
#include "services/criteria_calculator.h"
#include "services/criteria_field_fetcher.h"
#include "services/remote_actions.h"
#include "services/remote_actions_game_fakes.h"
#include "services/remote_actions_wrapper.h"

namespace {

using services::CriteriaField;

class Game final : public services::ILiveOpsCriteriaFieldFetcher {
 public:
  Game() {
    player->Add("level", [] { return CriteriaField(int64_t{12}); }).Add("name", [] {
      return CriteriaField(std::string_view("striker"));
    });
  }
  std::optional<CriteriaField> Fetch(const std::string& description) override {
    if (description == "coins") return CriteriaField(int64_t{250});
    if (description == "ratio") return CriteriaField(0.5);
    return std::nullopt;
  }
  std::optional<std::vector<CriteriaField>> FetchArray(const std::string& description) override {
    if (description == "items") return std::vector<CriteriaField>{CriteriaField(int64_t{4}), CriteriaField(1.5)};
    return std::nullopt;
  }
  std::shared_ptr<const services::LiveOpsObject> AutoFetch(const std::string& description) override {
    return description == "player" ? player : nullptr;
  }

 private:
  std::shared_ptr<services::LiveOpsObject> player = std::make_shared<services::LiveOpsObject>();
};

struct Evaluator {
  engine::World world;
  std::shared_ptr<services::CounterManager> counters = std::make_shared<services::CounterManager>(world, 3);
  services::CriteriaFieldFetcher fetcher{world, std::make_shared<Game>(), counters, 1234};
  services::CriteriaCalculator calculator{fetcher};
  services::TriggerEvent event{"match_end", std::map<std::string, std::string>{{"score", "3"}, {"mode", "tour"}}};
};

void Criteria(const std::string& text) {
  static Evaluator* evaluator = new Evaluator();  // never destroyed: the process ends with the fuzzer
  (void)services::CalculateCriteriaText(evaluator->calculator, &evaluator->event, text);
}

template <typename Counters, auto Read, auto Write>
void StoredCounters(const std::string& bytes) {
  const std::optional<Counters> counters = Read(bytes);
  if (counters && Read(Write(*counters)) != counters) __builtin_trap();
}

// Through the delegator the engine hands actions to, which reports an action that fails.
void OfferPayload(const std::string& payload, bool dynamic) {
  namespace fakes = services::testing_support;
  static engine::World* world = new engine::World();  // never destroyed: the process ends with the fuzzer
  services::RemoteActionExecutorDelegator executors(*world);
  executors.Add(std::make_shared<services::ContextualOfferRemoteActionExecutor>(
      std::make_shared<fakes::RecordingGameAnalytics>(), std::make_shared<fakes::RecordingOffersClient>()));
  executors.ExecuteLiveOpsAction(dynamic ? services::ContextualOfferRemoteActionExecutor::DynamicActionType
                                         : services::ContextualOfferRemoteActionExecutor::StaticActionType,
                                 payload, 7);
  world->GetConsole().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      (void)services::ApiConfig::FromJson(text);
      break;
    case 1:
      (void)services::ApiCriteriaFields::FromJson(text);
      break;
    case 2:
      Criteria(text);
      break;
    case 3:
      StoredCounters<services::ActionCounters, services::ReadActionCounters, services::WriteActionCounters>(text);
      break;
    case 4:
      StoredCounters<services::EventCounters, services::ReadEventCounters, services::WriteEventCounters>(text);
      break;
    case 5:
    case 6:
      OfferPayload(text, data[0] % 7 == 6);
      break;
  }
  return 0;
}
