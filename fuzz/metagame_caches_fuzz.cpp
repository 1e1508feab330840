// The six start-up loads of one login's caches, on fresh caches: the first
// byte picks one or two loads (first % 6, then first / 6 % 7, 6 for none),
// each handed the document. A load ends filled or with the JsonError (or,
// for a tour or league type the configs lack, the std::out_of_range) its
// contract allows; after any of them, the fixture's own payloads load
// through all six.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json/bounded_json.h"
#include "testing/fixtures/fixture_login.h"

namespace {

using core::Json;
using Load = void (metagame::CacheCollection::*)(const Json&) const;
using testing_support::FixtureLogin;

// In the loader's order, with the fixture payload of each.
struct Entry {
  Load load;
  const char* payload;
};
const Entry kLoads[] = {
    {&metagame::CacheCollection::UpdatePlayerCache, "player"},
    {&metagame::CacheCollection::UpdateShopCache, "store"},
    {&metagame::CacheCollection::UpdateMaxedCardCache, "maxed_card_trade_offer"},
    {&metagame::CacheCollection::UpdateTournamentCache, "event_tournament"},
    {&metagame::CacheCollection::UpdateSeasonCache, "season"},
    {&metagame::CacheCollection::UpdateTicketsCache, "tickets"},
};
constexpr size_t kLoadCount = std::size(kLoads);

const Json& Payload(size_t load) {
  static const auto* payloads = [] {
    auto* read = new std::array<Json, kLoadCount>();
    for (size_t i = 0; i < kLoadCount; ++i) (*read)[i] = FixtureLogin::Payload(kLoads[i].payload);
    return read;
  }();
  return (*payloads)[load];
}

void Fuzzed(const metagame::CacheCollection& caches, size_t load, const Json& json) {
  try {
    (caches.*kLoads[load].load)(json);
  } catch (const core::JsonError&) {
  } catch (const std::out_of_range&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  auto json = core::ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!json) return 0;
  FixtureLogin login;
  const metagame::CacheCollection& caches = login.Caches();
  Fuzzed(caches, data[0] % kLoadCount, *json);
  if (const size_t second = data[0] / kLoadCount % (kLoadCount + 1); second < kLoadCount) {
    Fuzzed(caches, second, *json);
  }
  for (size_t load = 0; load < kLoadCount; ++load) (caches.*kLoads[load].load)(Payload(load));
  return 0;
}
