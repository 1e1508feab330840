/*
 * Looks up an attribute type in one constant table of icon names and localization keys and turns
 * the row into what is shown. The icon name comes straight from the row, while label and
 * description go through the localization. A type with no row, or a row with no key for the text
 * asked for, is logged as an error and given a fallback, so callers get a string either way.
 */
#include "assets/items/attribute_identifier.h"

#include "core/logging/logger.h"

namespace assets {

namespace {

// One row of the table. The icon must be set, since it is turned into a std::string without a null
// check; the two keys may be null, as for POWER and ACCURACY, which have an icon but no texts.
struct Texts {
  AttributeIdentifierType type;
  const char* icon;
  const char* label;
  const char* description;
};

using A = AttributeIdentifierType;
// clang-format off
constexpr Texts kTexts[] = {
    {A::POWER,               "icnPower",             nullptr,                                 nullptr},
    {A::ACCURACY,            "icnAccuracy",          nullptr,                                 nullptr},
    {A::SERVE,               "icnServe",             "attribute_serve_label",                 "attribute_serve_description"},
    {A::SETTING,             "icnVolley",            "attribute_volley_label",                "attribute_volley_description"},
    {A::ATTACK,              "icnBackhand",          "attribute_backhand_label",              "attribute_backhand_description"},
    {A::DEFENSE,             "icnForehand",          "attribute_forehand_label",              "attribute_forehand_description"},
    {A::AGILITY,             "icnSpeed",             "attribute_agility_label",               "attribute_agility_description"},
    {A::STAMINA,             "icnStamina",           "attribute_stamina_label",               "attribute_stamina_description"},
    {A::STAMINA_BUFF,        "icnStamina",           "attribute_stamina_buff_label",          "attribute_stamina_buff_description"},
    {A::CRITICAL_BUFF,       "icnCritical",          "attribute_critical_buff_label",         "attribute_critical_buff_description"},
    {A::LONG_CATCH,          "icnLongCatch",         "attribute_long_catch_label",            "attribute_long_catch_description"},
    {A::QUICK_CATCH,         "icnQuickCatch",        "attribute_quick_catch_label",           "attribute_quick_catch_description"},
    {A::SCORE_BUFF_BACKHAND, "icnScoreBuffBackhand", "attribute_score_buff_backhand_label",   "attribute_score_buff_backhand_description"},
    {A::SCORE_BUFF_FOREHAND, "icnScoreBuffForehand", "attribute_score_buff_forehand_label",   "attribute_score_buff_forehand_description"},
};
// clang-format on

const Texts* Find(AttributeIdentifierType type) {
  // Returns the first row with the type, so a second row for the same type would never be reached.
  // The pointer is into the constant table and stays valid.
  for (const Texts& texts : kTexts) {
    if (texts.type == type) return &texts;
  }
  return nullptr;
}

// `key` is a pointer to member that picks the label or the description column, so both lookups
// share one path. `missing_template` is logged with the type's name.
std::string Localized(AttributeIdentifierType type, const char* Texts::*key, const char* missing_template,
                      metagame::IMetagameLocalization& localization) {
  const Texts* texts = Find(type);
  if (texts == nullptr || texts->*key == nullptr) {
    core::Logger::LogError(missing_template, gameplay_data::AttributeIdentifierTypeName(type));
    return {};
  }
  return localization.GetLocalizedString(texts->*key, {});
}

}  // namespace

std::string AttributeIdentifier::GetAttributeIconName() const {
  const Texts* texts = Find(type_);
  // Only a missing row counts here: POWER returns "icnPower" although its label lookup logs an
  // error.
  if (texts == nullptr) {
    core::Logger::LogError("Missing Icon for: {attributeType}", gameplay_data::AttributeIdentifierTypeName(type_));
    return kMissingIcon;
  }
  return texts->icon;
}

std::string AttributeIdentifier::GetAttributeLabel(metagame::IMetagameLocalization& localization) const {
  return Localized(type_, &Texts::label, "Missing Label for: {attributeType}", localization);
}

std::string AttributeIdentifier::GetAttributeDescription(metagame::IMetagameLocalization& localization) const {
  return Localized(type_, &Texts::description, "Missing Description for: {attributeType}", localization);
}

}  // namespace assets
