#pragma once

// CriteriaCalculator evaluates one remote-actions criteria: a flat list of
// tokens (operators written "$NAME" and field descriptions) read with an
// operand stack and an operator stack, unary list operators ($LENGTH, $MAX,
// $MIN) binding tighter than the one comparison. The result must be exactly
// one boolean. Any structural fault raises MalformedCriteriaException with a
// fixed message; the evaluation never recurses and refuses criteria longer
// than kMaxTokens, so rules from the network cannot exhaust it. Frame-loop
// only (fields may read counters and the game).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/criteria_field_fetcher.h"

namespace services {

class MalformedCriteriaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CriteriaCalculator {
 public:
  // Do not change: the codes of the rules service.
  enum class Operators {
    Length = 0,
    Max = 1,
    Min = 2,
    GreaterThan = 3,
    LessThan = 4,
    GreaterThanOrEqual = 5,
    LessThanOrEqual = 6,
    Equal = 7,
    NotEqual = 8,
    Contains = 9,
    DoesNotContains = 10,
  };
  // Why 256: a criteria is one comparison of a few operands; longer lists are damaged rules.
  static constexpr size_t kMaxTokens = 256;

  explicit CriteriaCalculator(CriteriaFieldFetcher& fetcher) : fetcher_(fetcher) {}

  // `trigger_event` may be null. Throws MalformedCriteriaException.
  bool Calculate(const TriggerEvent* trigger_event, const std::vector<std::string>& operation);

 private:
  CriteriaFieldFetcher& fetcher_;
};

// The outcome of a criteria read from text: its result, or the error message.
struct CriteriaOutcome {
  std::optional<bool> result;
  std::string error;
};

// Text in, outcome out, never a throw: `operation_json` is a criteria's JSON list of tokens, as the
// rules service sends it (the entry point for fuzzing the evaluator).
CriteriaOutcome CalculateCriteriaText(CriteriaCalculator& calculator, const TriggerEvent* trigger_event,
                                      std::string_view operation_json);

}  // namespace services
