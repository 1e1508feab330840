#include "metagame/models/json_reading.h"

#include <string>

namespace metagame {

const core::Json& RequireArray(const core::Json& object, std::string_view key) {
  const core::Json* value = core::detail::FindMember(object, key);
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

const core::Json* FindOptional(const core::Json& object, std::string_view key) {
  return core::detail::FindMember(object, key);
}

}  // namespace metagame
