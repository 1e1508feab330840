#pragma once

// AttributeIdentifier names how one attribute type is shown: its icon sprite
// name and the localization keys of its name and description. The shown
// words differ from the type names (SETTING shows the volley texts, ATTACK
// the backhand ones, DEFENSE the forehand ones, AGILITY the speed icon). A
// type without an icon or keys logs an error and gives "icnMissing" or the
// empty string without asking the localization. A small value type.

#include <string>

#include "gameplay_data/attribute_identifier_type.h"
#include "metagame/models/metagame_localization.h"

namespace assets {

using gameplay_data::AttributeIdentifierType;

class AttributeIdentifier {
 public:
  static constexpr const char* kMissingIcon = "icnMissing";

  explicit AttributeIdentifier(AttributeIdentifierType type) : type_(type) {}

  AttributeIdentifierType Type() const { return type_; }
  // The icon's sprite name; "icnMissing" (and the error "Missing Icon for: {attributeType}") without one.
  std::string GetAttributeIconName() const;
  // The name key's text; "" (and the error "Missing Label for: {attributeType}") without a key.
  std::string GetAttributeLabel(metagame::IMetagameLocalization& localization) const;
  // The description key's text; "" (and "Missing Description for: {attributeType}") without a key.
  std::string GetAttributeDescription(metagame::IMetagameLocalization& localization) const;

 private:
  AttributeIdentifierType type_;
};

}  // namespace assets
