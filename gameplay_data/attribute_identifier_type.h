#pragma once

// The names of the gameplay attributes, shared by the item catalogue, the
// skill records and the item-card screens. The numbers travel in configs.

#include <cstdint>
#include <string>

namespace gameplay_data {

enum class AttributeIdentifierType : int32_t {
  POWER = 0,
  ACCURACY = 1,
  SERVE = 2,
  SETTING = 3,
  ATTACK = 4,
  DEFENSE = 5,
  AGILITY = 6,
  BLOCKING = 7,
  RECOVER = 8,
  STAMINA = 9,
  RESPONSE = 10,
  STAMINA_BUFF = 11,
  CRITICAL_BUFF = 12,
  LONG_CATCH = 13,
  QUICK_CATCH = 14,
  SCORE_BUFF_BACKHAND = 15,
  SCORE_BUFF_FOREHAND = 16,
  NULL_ATTRIBUTE = 17,  // no attribute; "NULL" cannot be an enumerator name in C++
};

// The enumerator's name ("NULL" for NULL_ATTRIBUTE); the number for a type no enumerator has.
std::string AttributeIdentifierTypeName(AttributeIdentifierType type);

}  // namespace gameplay_data
