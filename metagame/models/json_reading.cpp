/*
 * Looks up JSON members and checks their kind, turning a mismatch into an exception that names the
 * key. The results point into the caller's document, which must therefore outlive them;
 * ReadNumbers is the exception and returns its own vector.
 */
#include "metagame/models/json_reading.h"

#include <string>

namespace metagame {

const core::Json& RequireArray(const core::Json& object, std::string_view key) {
  const core::Json* value = core::detail::FindMember(object, key);
  // The null test has to come first, since a missing or null member has no value to ask for its
  // kind.
  if (value == nullptr || !value->is_array()) {
    throw core::JsonInvalidCastError("Member " + std::string(key) + " is not a json array");
  }
  return *value;
}

const core::Json& RequireObjectElement(const core::Json& element, std::string_view what) {
  if (!element.is_object())
    throw core::JsonInvalidCastError("An element of " + std::string(what) + " is not an object");
  return element;
}

const core::Json& RequireObjectMember(const core::Json& object, std::string_view key) {
  const core::Json* value = core::detail::FindMember(object, key);
  if (value == nullptr || !value->is_object()) {
    throw core::JsonInvalidCastError("Member " + std::string(key) + " is missing or not an object");
  }
  return *value;
}

// For example, [1, null, "2.5"] gives 1, 0 and 2.5. Positions are kept, so an index in the result
// matches the file.
std::vector<double> ReadNumbers(const core::Json& object, std::string_view key) {
  const core::Json& array = RequireArray(object, key);
  std::vector<double> numbers;
  numbers.reserve(array.size());
  for (const core::Json& element : array) {
    numbers.push_back(element.is_null() ? 0.0 : core::detail::Convert<double>(element, key));
  }
  return numbers;
}

const core::Json* FindOptional(const core::Json& object, std::string_view key) {
  return core::detail::FindMember(object, key);
}

const core::Json& ObjectMemberOrEmpty(const core::Json& object, std::string_view key) {
  // Static because the function returns a reference: a local empty object would be gone by the
  // time the caller used it.
  static const core::Json kEmptyObject = core::Json::object();
  return FindOptional(object, key) == nullptr ? kEmptyObject : RequireObjectMember(object, key);
}

}  // namespace metagame
