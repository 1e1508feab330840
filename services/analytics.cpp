/*
 * Holds one analytics state per world: the initialised flag, the facts and the registered sinks.
 * Initialize flips the flag once, and from then on events fan out to the sinks and the fact
 * getters answer what SetFacts stored. SetFacts and RemoveLogger work whatever the flag says,
 * while AddLogger and LogEvent do nothing until it is set.
 */
#include "services/analytics.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/world.h"
#include "services/gdpr_helper.h"

namespace services {

namespace {

struct AnalyticsState {
  bool initialized = false;
  AnalyticsFacts facts;
  std::vector<std::shared_ptr<IAnalyticsLogger>> sinks;
};

AnalyticsState& State(engine::World& world) { return world.PerWorld<AnalyticsState>(); }

const AnalyticsFacts& Facts(engine::World& world) {
  // Static because a reference to it is returned; a local would be gone by the time the getter
  // copies its field.
  static const AnalyticsFacts kNone;
  const AnalyticsState& state = State(world);
  return state.initialized ? state.facts : kNone;
}

}  // namespace

void Analytics::Initialize(engine::World& world) {
  AnalyticsState& state = State(world);
  if (state.initialized) return;
  // Set before the consent helper starts, so a nested Initialize for the same world returns at the
  // check above.
  state.initialized = true;
  GDPRHelper::Initialize(world);
}

bool Analytics::Initialized(engine::World& world) { return State(world).initialized; }

void Analytics::LogEvent(engine::World& world, const std::string& event_id, const AnalyticsParameters& parameters,
                         bool /*one_time*/) {
  AnalyticsState& state = State(world);
  if (!state.initialized) return;
  // A sink may remove itself while it is called.
  const auto sinks = state.sinks;
  // The last argument is a fixed false; the caller's one_time flag does not reach the sinks.
  for (const auto& sink : sinks) sink->LogEvent(event_id, parameters, false);
}

void Analytics::AddLogger(engine::World& world, std::shared_ptr<IAnalyticsLogger> sink) {
  AnalyticsState& state = State(world);
  if (!state.initialized || !sink) return;
  const IAnalyticsLogger& added = *sink;
  const bool same_class = std::any_of(state.sinks.begin(), state.sinks.end(), [&](const auto& held) {
    const IAnalyticsLogger& kept = *held;
    // Both operands are references to a polymorphic type, so typeid compares the dynamic classes
    // of the sinks, not the interface.
    return typeid(kept) == typeid(added);
  });
  // The first sink of a class stays: adding a second instance of it leaves the list unchanged.
  if (!same_class) state.sinks.push_back(std::move(sink));
}

void Analytics::RemoveLogger(engine::World& world, const std::shared_ptr<IAnalyticsLogger>& sink) {
  auto& sinks = State(world).sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::string Analytics::AdId(engine::World& world) { return Facts(world).ad_id; }
std::string Analytics::ActivationDate(engine::World& world) { return Facts(world).activation_date; }
std::string Analytics::FirstInstallId(engine::World& world) { return Facts(world).first_install_id; }
bool Analytics::IsFirstSession(engine::World& world) { return Facts(world).is_first_session; }
int32_t Analytics::SessionCount(engine::World& world) { return Facts(world).session_count; }
// Facts set before Initialize are kept and become visible once it has run.
void Analytics::SetFacts(engine::World& world, AnalyticsFacts facts) { State(world).facts = std::move(facts); }

}  // namespace services
