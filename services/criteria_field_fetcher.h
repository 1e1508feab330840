#pragma once

// CriteriaFieldFetcher turns one field description of a remote-actions
// criteria, payload placeholder or audience report into a value: a constant,
// a parameter of the triggering event, a random number, a counter, a fact of
// the running app, or a value of the game through ILiveOpsCriteriaFieldFetcher.
// A "~" description the game does not answer is a member path read only
// from the members the game registered on its LiveOpsObject values (never by
// reflection). What cannot be resolved is nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "services/criteria_field.h"

namespace engine {
class World;
}

namespace services {

class CounterManager;

// An analytics event that fired a trigger.
struct TriggerEvent {
  std::string EventName;
  std::optional<std::map<std::string, std::string>> Parameters;
  std::optional<std::string> GetParameter(const std::string& key) const;
};

// An object of the game as a member path may read it: only the members registered here exist.
class LiveOpsObject {
 public:
  // Nothing (std::monostate), a value, or a further object.
  using Member = std::variant<std::monostate, CriteriaField, std::shared_ptr<const LiveOpsObject>>;
  using Getter = std::function<Member()>;

  LiveOpsObject& Add(std::string name, Getter getter) {
    members_[std::move(name)] = std::move(getter);
    return *this;
  }
  const Getter* Find(const std::string& name) const {
    const auto it = members_.find(name);
    return it == members_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Getter> members_;
};

class ILiveOpsCriteriaFieldFetcher {
 public:
  virtual ~ILiveOpsCriteriaFieldFetcher() = default;
  // `description` is the text after the one-character prefix.
  virtual std::optional<CriteriaField> Fetch(const std::string& description) = 0;
  virtual std::optional<std::vector<CriteriaField>> FetchArray(const std::string& description) = 0;
  virtual std::shared_ptr<const LiveOpsObject> AutoFetch(const std::string& description) = 0;
};

// One field, a list of fields, or nothing (std::monostate).
using FetchedField = std::variant<std::monostate, CriteriaField, std::vector<CriteriaField>>;

class CriteriaFieldFetcher {
 public:
  // `counters` may be null (counter fields then resolve to nothing).
  CriteriaFieldFetcher(engine::World& world, std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom,
                       std::shared_ptr<CounterManager> counters, uint64_t seed = std::random_device{}());

  FetchedField Fetch(const std::string& description, const TriggerEvent* trigger_event);

 private:
  FetchedField BuiltIn(const std::string& rest, const TriggerEvent* trigger_event);
  FetchedField Counter(const std::string& name);
  FetchedField System(const std::string& name);
  FetchedField MemberPath(const std::string& name);

  engine::World& world_;
  std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom_;
  std::shared_ptr<CounterManager> counters_;
  std::mt19937_64 random_;
};

}  // namespace services
