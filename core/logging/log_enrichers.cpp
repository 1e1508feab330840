/*
 * Adds properties to log events, either from enrichers bound to a logger or from those that
 * LogContext keeps per thread. Whether an enricher adds or replaces decides who wins when names
 * collide. LogContext works as a stack: the constructor pushes pointers and the destructor cuts
 * the same number off the end, so scopes must end in reverse order on the thread that opened them.
 */
#include "core/logging/log_enrichers.h"

#include <algorithm>
#include <stdexcept>

namespace core {

MatchServerEnricher::MatchServerEnricher(std::string match_id, std::vector<std::string> players)
    : match_id_(std::move(match_id)), players_(std::move(players)) {}

void MatchServerEnricher::Enrich(LogEvent& event) const {
  event.AddPropertyIfAbsent("MatchId", match_id_);
  event.AddPropertyIfAbsent("Players", players_);
}

MatchInfoEnricher::MatchInfoEnricher(std::string match_id, std::vector<std::string> players, std::string app)
    : match_(std::move(match_id), std::move(players)), app_(std::move(app)) {}

void MatchInfoEnricher::Enrich(LogEvent& event) const {
  match_.Enrich(event);
  event.AddOrUpdateProperty("App", app_);
}

void ColorEnricher::Enrich(LogEvent& event) const { event.AddOrUpdateProperty("color", color_); }

// Going through WithFields applies the duplicate check, so a repeated key throws here too.
FieldEnricher::FieldEnricher(Fields fields) { *this = FieldEnricher().WithFields(fields); }

FieldEnricher FieldEnricher::WithField(std::string key, nlohmann::ordered_json value) const {
  const bool present =
      std::any_of(fields_.begin(), fields_.end(), [&](const LogProperty& field) { return field.name == key; });
  if (present) throw std::invalid_argument("An entry with the key " + key + " is already present");
  FieldEnricher copy = *this;
  copy.fields_.push_back({std::move(key), std::move(value)});
  return copy;
}

FieldEnricher FieldEnricher::WithFields(const Fields& fields) const {
  FieldEnricher copy = *this;
  // Each step works on the copy, so a duplicate that throws leaves this enricher unchanged.
  for (const auto& field : fields) copy = copy.WithField(field.name, field.value);
  return copy;
}

void FieldEnricher::Enrich(LogEvent& event) const {
  for (const auto& field : fields_) event.AddOrUpdateProperty(field.name, field.value);
}

namespace {

thread_local std::vector<const ILogEventEnricher*> ambient_enrichers;

}  // namespace

LogContext::LogContext(const LogEnrichers& enrichers) : count_(enrichers.size()) {
  // Null entries are pushed too, so that the stack grows by exactly count_; Enrich skips them.
  for (const auto& enricher : enrichers) ambient_enrichers.push_back(enricher.get());
}

LogContext::~LogContext() { ambient_enrichers.resize(ambient_enrichers.size() - count_); }

void LogContext::Enrich(LogEvent& event) {
  // Among enrichers that replace a value the innermost scope wins; among those that add only when
  // absent, the outermost.
  for (const ILogEventEnricher* enricher : ambient_enrichers) {
    if (enricher != nullptr) enricher->Enrich(event);
  }
}

}  // namespace core
