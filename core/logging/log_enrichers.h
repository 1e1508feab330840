#pragma once

// Enrichers add properties to every event that passes through the logger
// they are bound to (Logger::ForContext). They run after the template's holes
// are bound, so "if absent" leaves a hole of the same name alone. Immutable
// after construction, hence safe to share between threads.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/log_event.h"

namespace core {

class ILogEventEnricher {
 public:
  virtual ~ILogEventEnricher() = default;
  virtual void Enrich(LogEvent& event) const = 0;
};

// "MatchId" and "Players" (an array of texts), each only when absent.
class MatchServerEnricher : public ILogEventEnricher {
 public:
  MatchServerEnricher(std::string match_id, std::vector<std::string> players);
  void Enrich(LogEvent& event) const override;

 private:
  const std::string match_id_;
  const std::vector<std::string> players_;
};

// "MatchId" and "Players" when absent; "App" always, replacing an existing one.
class MatchInfoEnricher : public ILogEventEnricher {
 public:
  MatchInfoEnricher(std::string match_id, std::vector<std::string> players, std::string app);
  void Enrich(LogEvent& event) const override;

 private:
  const MatchServerEnricher match_;
  const std::string app_;
};

// "color", replacing an existing one.
class ColorEnricher : public ILogEventEnricher {
 public:
  explicit ColorEnricher(std::string color) : color_(std::move(color)) {}
  void Enrich(LogEvent& event) const override;

 private:
  const std::string color_;
};

// One property per entry, replacing existing ones of the same name, in the
// order the entries were added.
class FieldEnricher : public ILogEventEnricher {
 public:
  using Fields = std::vector<LogProperty>;

  FieldEnricher() = default;
  // REQUIRES: no key repeats.
  explicit FieldEnricher(Fields fields);

  // A copy with one more entry. REQUIRES: `key` is not present (throws
  // std::invalid_argument otherwise: a caller's error).
  FieldEnricher WithField(std::string key, nlohmann::ordered_json value) const;
  // A copy with every entry of `fields` added; the same rule per key.
  FieldEnricher WithFields(const Fields& fields) const;
  FieldEnricher Copy() const { return *this; }
  const Fields& Entries() const { return fields_; }

  void Enrich(LogEvent& event) const override;

 private:
  Fields fields_;
};

using LogEnrichers = std::vector<std::shared_ptr<const ILogEventEnricher>>;

// The ambient log context of the calling thread: while a LogContext lives,
// its enrichers apply to every event that thread writes, after the bound
// enricher. Scopes nest; each takes its own enrichers off again when it
// ends, also when unwinding. Pushing no enrichers costs nothing.
class LogContext {
 public:
  // REQUIRES: `enrichers` outlives the scope.
  explicit LogContext(const LogEnrichers& enrichers);
  ~LogContext();
  LogContext(const LogContext&) = delete;
  LogContext& operator=(const LogContext&) = delete;

  // Runs the enrichers of every live scope of this thread, outermost first.
  static void Enrich(LogEvent& event);

 private:
  const size_t count_;
};

}  // namespace core
