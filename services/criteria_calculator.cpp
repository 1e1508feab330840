/*
 * Evaluates a criterion given as a flat list of infix tokens, using one stack of operators and one
 * of operands. Operand tokens are fetched and pushed as they come; an operator waits on its stack
 * until one that binds less tightly arrives or the tokens run out, and Solve then replaces its
 * operands with the result. A valid criterion ends as a single bool. Malformed input is reported
 * by MalformedCriteriaException, which CalculateCriteriaText turns into an outcome with an error
 * text.
 */
#include "services/criteria_calculator.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "core/json/bounded_json.h"

namespace services {

namespace {

using Operators = CriteriaCalculator::Operators;
using List = std::vector<CriteriaField>;
// An operand: nothing, a field, a list, or the boolean result of a comparison.
using Operand = std::variant<std::monostate, CriteriaField, List, bool>;

// clang-format off
constexpr std::pair<const char*, Operators> kOperators[] = {
    {"LENGTH", Operators::Length}, {"MAX", Operators::Max}, {"MIN", Operators::Min},
    {"GT", Operators::GreaterThan}, {"LT", Operators::LessThan},
    {"GEQ", Operators::GreaterThanOrEqual}, {"LEQ", Operators::LessThanOrEqual},
    {"EQ", Operators::Equal}, {"NEQ", Operators::NotEqual},
    {"CONTAINS", Operators::Contains}, {"NCONTAINS", Operators::DoesNotContains},
};
// clang-format on

const char* CodeName(Operators op) {
  // Names only the operators that take a single list, since only their error message in Solve uses
  // it.
  switch (op) {
    case Operators::Length:
      return "Length";
    case Operators::Max:
      return "Max";
    case Operators::Min:
      return "Min";
    default:
      return "";
  }
}

// A lone "$" is too short to be an operator and is fetched as an operand.
bool IsOperator(const std::string& token) { return token.size() >= 2 && token[0] == '$'; }

// Depends on the numeric values of the enum: codes 0 to 2 take one operand and bind tighter than
// the binary codes 3 to 10. Reordering the enum would change how criteria are evaluated.
int Precedence(Operators op) {
  const int code = static_cast<int>(op);
  if (code >= 0 && code <= 2) return 1;
  if (code >= 3 && code <= 10) return 0;
  throw MalformedCriteriaException("undefined operator precedence");
}

// The caller must have checked that the stack is not empty; back() on an empty vector is
// undefined.
Operand Pop(std::vector<Operand>& operands) {
  Operand top = std::move(operands.back());
  operands.pop_back();
  return top;
}

CriteriaField Unary(Operators op, const List& list) {
  if (op == Operators::Length) return CriteriaField(static_cast<int64_t>(list.size()));
  // An empty list has length 0, but its maximum and minimum are a default-made field rather than
  // an error.
  if (list.empty()) return CriteriaField();
  CriteriaField best = list.front();
  for (const CriteriaField& element : list) {
    // The comparison is strict, so among equal elements the earliest is kept.
    if (op == Operators::Max ? element > best : element < best) best = element;
  }
  return best;
}

bool Compare(Operators op, const CriteriaField& left, const CriteriaField& right) {
  switch (op) {
    case Operators::GreaterThan:
      return left > right;
    case Operators::LessThan:
      return left < right;
    case Operators::GreaterThanOrEqual:
      return left >= right;
    case Operators::LessThanOrEqual:
      return left <= right;
    case Operators::Equal:
      return left == right;
    // Only NotEqual arrives here, because Solve handles the list operators before calling Compare.
    default:
      return left != right;
  }
}

void Solve(std::vector<Operators>& operators, std::vector<Operand>& operands) {
  if (operators.empty()) throw MalformedCriteriaException("tried to solve operation without operator");
  const Operators op = operators.back();
  operators.pop_back();
  if (Precedence(op) == 1) {
    if (operands.empty()) throw MalformedCriteriaException("unary operator requires at least one operand");
    const Operand operand = Pop(operands);
    const List* list = std::get_if<List>(&operand);
    if (list == nullptr)
      throw MalformedCriteriaException(std::string(CodeName(op)) + "operator requires an list operand");
    operands.emplace_back(Unary(op, *list));
    return;
  }
  if (operands.size() < 2) throw MalformedCriteriaException("binary operator requires at least two operands");
  // The operand pushed last is the right one: for 5 $GT 3 the 3 is on top, and popping in the
  // other order would reverse the comparison.
  const Operand right = Pop(operands);
  const Operand left = Pop(operands);
  const CriteriaField* right_field = std::get_if<CriteriaField>(&right);
  // The list stands on the left and the sought field on the right. A bool from an earlier
  // comparison is neither, so it is refused as an operand.
  if (op == Operators::Contains || op == Operators::DoesNotContains) {
    const List* list = std::get_if<List>(&left);
    if (list == nullptr) throw MalformedCriteriaException("left operand should be a list");
    if (right_field == nullptr) throw MalformedCriteriaException("right operand should be a field");
    const bool found =
        std::any_of(list->begin(), list->end(), [&](const CriteriaField& element) { return element == *right_field; });
    operands.emplace_back(op == Operators::Contains ? found : !found);
    return;
  }
  const CriteriaField* left_field = std::get_if<CriteriaField>(&left);
  if (left_field == nullptr) throw MalformedCriteriaException("left operand should be a field");
  if (right_field == nullptr) throw MalformedCriteriaException("right operand should be a field");
  operands.emplace_back(Compare(op, *left_field, *right_field));
}

// A fetch result that is neither a field nor a list becomes an empty operand, which Solve then
// refuses by type.
Operand ToOperand(FetchedField fetched) {
  if (auto* field = std::get_if<CriteriaField>(&fetched)) return std::move(*field);
  if (auto* list = std::get_if<List>(&fetched)) return std::move(*list);
  return {};
}

}  // namespace

bool CriteriaCalculator::Calculate(const TriggerEvent* trigger_event, const std::vector<std::string>& operation) {
  if (operation.size() > kMaxTokens) throw MalformedCriteriaException("criteria has too many tokens");
  std::vector<Operators> operators;
  std::vector<Operand> operands;
  for (const std::string& token : operation) {
    if (!IsOperator(token)) {
      // Fetched at once in token order, even if a later token turns out to make the criterion
      // malformed.
      operands.push_back(ToOperand(fetcher_.Fetch(token, trigger_event)));
      continue;
    }
    // The whole text after "$" must match, including case: "$GT" is known, "$GTX" and "$gt" are
    // not.
    const auto* known = std::find_if(std::begin(kOperators), std::end(kOperators), [&](const auto& entry) {
      return token.compare(1, std::string::npos, entry.first) == 0;
    });
    if (known == std::end(kOperators)) throw MalformedCriteriaException("unknown operator: " + token);
    const Operators op = known->second;
    while (!operators.empty() && Precedence(op) < Precedence(operators.back())) Solve(operators, operands);
    // Equal precedence does not trigger solving, so such operators run right to left at the end.
    // In "$LENGTH list $GT 3" the arrival of $GT solves the length first; in "3 $LT $LENGTH list"
    // the length is on top at the end and is solved before $LT.
    operators.push_back(op);
  }
  while (!operators.empty()) Solve(operators, operands);
  // An empty token list leaves no operand and two operands without an operator leave two; both are
  // malformed, not false.
  if (operands.size() != 1) throw MalformedCriteriaException("should have just one result operand");
  const bool* result = std::get_if<bool>(&operands.front());
  // A single field or list is not converted to true or false.
  if (result == nullptr) throw MalformedCriteriaException("should have bool result");
  return *result;
}

CriteriaOutcome CalculateCriteriaText(CriteriaCalculator& calculator, const TriggerEvent* trigger_event,
                                      std::string_view operation_json) {
  const std::optional<core::Json> tokens = core::ParseBoundedJson(operation_json);
  if (!tokens || !tokens->is_array()) return {std::nullopt, "criteria is not a list of tokens"};
  std::vector<std::string> operation;
  for (const core::Json& token : *tokens) {
    // Numbers must be quoted too: the token 3 refuses the criterion, while "3" is passed on to the
    // fetcher.
    if (!token.is_string()) return {std::nullopt, "criteria is not a list of tokens"};
    operation.push_back(token.get<std::string>());
  }
  // Only malformed criteria become an error text; an exception of an unrelated type passes through
  // to the caller.
  try {
    return {calculator.Calculate(trigger_event, operation), ""};
  } catch (const MalformedCriteriaException& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace services
