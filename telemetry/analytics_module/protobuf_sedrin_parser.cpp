/*
 * Renders protobuf messages through reflection, either as a flat list of parameters or as
 * JSON-like text. ToStringMap and ParseMessage walk the fields in number order and hand each to
 * ParseField, which picks the form by kind and calls ParseRepeated, ParseMap or ParseMessage for
 * nested data. Options travel with each call and decide quoting and whether defaults are left out.
 * An empty optional means no text and makes the two walkers skip the field. Nothing is kept
 * between calls.
 */
#include "telemetry/analytics_module/protobuf_sedrin_parser.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/encoding/base64.h"

namespace telemetry {

namespace {

namespace pb = google::protobuf;
using Cpp = pb::FieldDescriptor::CppType;

// One value reached through reflection: a singular field (index < 0), the whole repeated or map field
// (index < 0), or one element of a repeated field.
struct FieldValue {
  const pb::Message* message;
  const pb::FieldDescriptor* field;
  int index = -1;

  // Protobuf counts map fields as repeated too, so maps are excluded explicitly.
  bool IsList() const { return index < 0 && field->is_repeated() && !field->is_map(); }
  bool IsMap() const { return index < 0 && field->is_map(); }
  bool IsElement() const { return index >= 0; }
  const pb::Reflection& Reflection() const { return *message->GetReflection(); }
};

// Callers fill this by position, so the order of the flags matters. Top-level fields use {true,
// true, false, false}, fields of a nested message {true, true, true, false}, list elements and map
// values {false, false, true, false}, and map keys {false, false, false, true}.
struct Options {
  bool with_descriptor = false;
  bool ignore_default_values = false;
  bool add_value_quotes = false;
  bool force_add_quotes = false;
};

std::optional<std::string> ParseField(const FieldValue& value, Options options);

template <typename F>
std::string RoundTripText(F number, int short_digits, int long_digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, short_digits);
  F read_back{};
  std::from_chars(buffer, result.ptr, read_back);
  // The short form is kept only if it reads back to the same number. The double 0.1 stays "0.1",
  // while 0.1 + 0.2 gives "0.3" at 15 digits, reads back different and becomes
  // "0.30000000000000004" at 17.
  if (read_back != number) {
    result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, long_digits);
  }
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

int64_t EnumNumber(const FieldValue& v) {
  return v.IsElement() ? v.Reflection().GetRepeatedEnumValue(*v.message, v.field, v.index)
                       : v.Reflection().GetEnumValue(*v.message, v.field);
}

std::string StringOf(const FieldValue& v) {
  return v.IsElement() ? v.Reflection().GetRepeatedString(*v.message, v.field, v.index)
                       : v.Reflection().GetString(*v.message, v.field);
}

const pb::Message* MessageOf(const FieldValue& v) {
  if (v.IsElement()) return &v.Reflection().GetRepeatedMessage(*v.message, v.field, v.index);
  // For an unset field GetMessage would return a default instance, so presence is asked first and
  // null stands for absent.
  if (!v.Reflection().HasField(*v.message, v.field)) return nullptr;
  return &v.Reflection().GetMessage(*v.message, v.field);
}

// Integers, floats and bools of the value; none for other kinds.
template <typename T>
T Scalar(const FieldValue& v) {
  const pb::Reflection& r = v.Reflection();
  const bool element = v.IsElement();
  switch (v.field->cpp_type()) {
    case Cpp::CPPTYPE_INT32:
      return static_cast<T>(element ? r.GetRepeatedInt32(*v.message, v.field, v.index)
                                    : r.GetInt32(*v.message, v.field));
    case Cpp::CPPTYPE_INT64:
      return static_cast<T>(element ? r.GetRepeatedInt64(*v.message, v.field, v.index)
                                    : r.GetInt64(*v.message, v.field));
    case Cpp::CPPTYPE_UINT32:
      return static_cast<T>(element ? r.GetRepeatedUInt32(*v.message, v.field, v.index)
                                    : r.GetUInt32(*v.message, v.field));
    case Cpp::CPPTYPE_UINT64:
      return static_cast<T>(element ? r.GetRepeatedUInt64(*v.message, v.field, v.index)
                                    : r.GetUInt64(*v.message, v.field));
    case Cpp::CPPTYPE_DOUBLE:
      return static_cast<T>(element ? r.GetRepeatedDouble(*v.message, v.field, v.index)
                                    : r.GetDouble(*v.message, v.field));
    case Cpp::CPPTYPE_FLOAT:
      return static_cast<T>(element ? r.GetRepeatedFloat(*v.message, v.field, v.index)
                                    : r.GetFloat(*v.message, v.field));
    case Cpp::CPPTYPE_BOOL:
      return static_cast<T>(element ? r.GetRepeatedBool(*v.message, v.field, v.index) : r.GetBool(*v.message, v.field));
    default:
      // Strings, enums and messages end here with zero, so callers sort those kinds out before
      // asking.
      return T{};
  }
}

std::string IntegerText(const FieldValue& v) {
  switch (v.field->cpp_type()) {
    case Cpp::CPPTYPE_UINT32:
    case Cpp::CPPTYPE_UINT64:
      // Unsigned kinds go through uint64_t: the largest value, 18446744073709551615, would print
      // as -1 through int64_t.
      return std::to_string(Scalar<uint64_t>(v));
    default:
      return std::to_string(Scalar<int64_t>(v));
  }
}

bool IsNull(const FieldValue& v) {
  // Lists and maps are ruled out first, since MessageOf asks HasField, which accepts singular
  // fields only.
  return !v.IsList() && !v.IsMap() && v.field->cpp_type() == Cpp::CPPTYPE_MESSAGE && MessageOf(v) == nullptr;
}

bool IsDefaultValue(const FieldValue& v) {
  if (v.IsList() || v.IsMap()) return v.Reflection().FieldSize(*v.message, v.field) == 0;
  switch (v.field->cpp_type()) {
    case Cpp::CPPTYPE_ENUM:
      return EnumNumber(v) == 0;
    case Cpp::CPPTYPE_STRING:
      return StringOf(v).empty();
    case Cpp::CPPTYPE_MESSAGE:
      // A message that is set counts as a value even when it is empty; an ordinary one then
      // renders as "{}".
      return false;
    case Cpp::CPPTYPE_DOUBLE:
    case Cpp::CPPTYPE_FLOAT:
      // Minus zero equals 0.0 and counts as default; NaN does not.
      return Scalar<double>(v) == 0.0;
    case Cpp::CPPTYPE_UINT32:
    case Cpp::CPPTYPE_UINT64:
      return Scalar<uint64_t>(v) == 0;
    default:
      return Scalar<int64_t>(v) == 0;
  }
}

// Strings, bytes and enums are the quoted kinds. Lists and maps bring their own brackets, and the
// remaining kinds are left as they are.
std::string QuoteForValue(const FieldValue& v) {
  if (v.IsList() || v.IsMap()) return "";
  const auto cpp = v.field->cpp_type();
  return cpp == Cpp::CPPTYPE_STRING || cpp == Cpp::CPPTYPE_ENUM ? "\"" : "";
}

std::string ParseRepeated(const FieldValue& list) {
  std::string text = "[";
  const int size = list.Reflection().FieldSize(*list.message, list.field);
  for (int i = 0; i < size; ++i) {
    if (i > 0) text += ",";
    // Zeros and empty strings stay in a list: 0 and 2 give [0,2].
    if (auto element = ParseField({list.message, list.field, i}, {false, false, true, false})) text += *element;
  }
  return text + "]";
}

// Keys in ascending order: the library keeps map entries in no fixed order.
bool KeyLess(const pb::Message& a, const pb::Message& b, const pb::FieldDescriptor* key) {
  const FieldValue x{&a, key}, y{&b, key};
  switch (key->cpp_type()) {
    case Cpp::CPPTYPE_STRING:
      return StringOf(x) < StringOf(y);
    case Cpp::CPPTYPE_UINT32:
    case Cpp::CPPTYPE_UINT64:
      return Scalar<uint64_t>(x) < Scalar<uint64_t>(y);
    default:
      return Scalar<int64_t>(x) < Scalar<int64_t>(y);
  }
}

std::string ParseMap(const FieldValue& map) {
  const pb::Reflection& r = map.Reflection();
  const int size = r.FieldSize(*map.message, map.field);
  std::vector<const pb::Message*> entries;
  entries.reserve(static_cast<size_t>(size));
  // Reflection shows a map as a repeated field of entry messages, each with a key and a value
  // field. The pointers lead into the message, and sorting moves only them.
  for (int i = 0; i < size; ++i) entries.push_back(&r.GetRepeatedMessage(*map.message, map.field, i));
  const pb::FieldDescriptor* key_field = map.field->message_type()->map_key();
  const pb::FieldDescriptor* value_field = map.field->message_type()->map_value();
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const pb::Message* a, const pb::Message* b) { return KeyLess(*a, *b, key_field); });
  AnalyticsParameters pairs;
  pairs.reserve(entries.size());
  for (const pb::Message* entry : entries) {
    // Keys are quoted whatever their type and values only by kind, so key 5 with the string x
    // becomes "5":"x". Zero values are kept, unlike zero fields of a message.
    pairs.emplace_back(ParseField({entry, key_field}, {false, false, false, true}).value_or(""),
                       ParseField({entry, value_field}, {false, false, true, false}).value_or(""));
  }
  return ProtobufSedrinParser::MapToJson(pairs);
}

std::optional<std::string> ParseField(const FieldValue& value, Options options) {
  if (IsNull(value)) return std::nullopt;
  // Tested before quotes are added: an empty string in quotes would no longer be empty and would
  // pass the check in ParseMessage.
  if (options.ignore_default_values && IsDefaultValue(value)) return std::nullopt;
  std::optional<std::string> text;
  if (value.IsList()) {
    text = ParseRepeated(value);
  } else if (value.IsMap()) {
    text = ParseMap(value);
  } else {
    switch (value.field->cpp_type()) {
      case Cpp::CPPTYPE_ENUM:
        // Without the field's descriptor an enum has no text.
        if (options.with_descriptor) {
          const int number = static_cast<int>(EnumNumber(value));
          const pb::EnumValueDescriptor* named = value.field->enum_type()->FindValueByNumber(number);
          // A number the enum does not name, as an open enum can hold, is written as digits.
          text = named ? named->name() : std::to_string(number);
        }
        break;
      case Cpp::CPPTYPE_STRING:
        text = value.field->type() == pb::FieldDescriptor::TYPE_BYTES ? encoding::Base64Encode(StringOf(value))
                                                                      : StringOf(value);
        break;
      case Cpp::CPPTYPE_DOUBLE:
        text = RoundTripText(Scalar<double>(value), 15, 17);
        break;
      case Cpp::CPPTYPE_FLOAT:
        text = RoundTripText(Scalar<float>(value), 7, 9);
        break;
      case Cpp::CPPTYPE_BOOL:
        text = Scalar<bool>(value) ? "true" : "false";
        break;
      case Cpp::CPPTYPE_MESSAGE:
        // MessageOf cannot give null here, because IsNull has already returned for an absent
        // message.
        text = ProtobufSedrinParser::ParseMessage(*MessageOf(value));
        break;
      default:
        text = IntegerText(value);
        break;
    }
  }
  if (!text) return std::nullopt;
  const std::string quote = options.force_add_quotes ? "\"" : options.add_value_quotes ? QuoteForValue(value) : "";
  return quote + *text + quote;
}

std::vector<const pb::FieldDescriptor*> FieldsInNumberOrder(const pb::Descriptor& descriptor) {
  std::vector<const pb::FieldDescriptor*> fields;
  fields.reserve(static_cast<size_t>(descriptor.field_count()));
  for (int i = 0; i < descriptor.field_count(); ++i) fields.push_back(descriptor.field(i));
  // Fields come in declaration order; sorting ties the output to the field numbers, which are
  // unique within a message.
  std::sort(fields.begin(), fields.end(), [](const auto* a, const auto* b) { return a->number() < b->number(); });
  return fields;
}

std::string JsonPrinted(const pb::Message& message) {
  std::string json;
  // A failed conversion gives an empty text, which makes ToStringMap and ParseMessage leave the
  // field out.
  if (!pb::util::MessageToJsonString(message, &json).ok()) return "";
  return json;
}

}  // namespace

std::string ProtobufSedrinParser::GetProtoName(const google::protobuf::Message* message) {
  return message ? message->GetDescriptor()->full_name() : "";
}

AnalyticsParameters ProtobufSedrinParser::ToStringMap(const google::protobuf::Message* message) {
  AnalyticsParameters map;
  if (!message) return map;
  for (const pb::FieldDescriptor* field : FieldsInNumberOrder(*message->GetDescriptor())) {
    // No quotes are added at this level: the string abc goes out as abc, while inside a nested
    // message it becomes "abc".
    std::optional<std::string> text = ParseField({message, field}, {true, true, false, false});
    if (text && !text->empty()) map.emplace_back(field->name(), std::move(*text));
  }
  return map;
}

std::string ProtobufSedrinParser::ParseMessage(const google::protobuf::Message& message) {
  const std::string& type = message.GetDescriptor()->full_name();
  // The field walk would expose the wrapper messages: a Struct with a = 1 would read
  // {"fields":{"a":{"number_value":1}}} where the library's printer gives {"a":1}.
  if (type == "google.protobuf.Struct") return JsonPrinted(message);
  if (type == "google.protobuf.Timestamp") {
    std::string text = JsonPrinted(message);
    // The JSON form of a timestamp is a quoted string; the bare time text is returned.
    std::erase(text, '"');
    return text;
  }
  AnalyticsParameters pairs;
  for (const pb::FieldDescriptor* field : FieldsInNumberOrder(*message.GetDescriptor())) {
    std::optional<std::string> value = ParseField({&message, field}, {true, true, true, false});
    if (!value || value->empty()) continue;
    pairs.emplace_back("\"" + field->name() + "\"", std::move(*value));
  }
  return MapToJson(pairs);
}

// Joins the pairs as they come and adds no quotes, so callers quote beforehand: the key "a" with
// its quotes and the value 1 give {"a":1}. No entries give {}.
std::string ProtobufSedrinParser::MapToJson(const AnalyticsParameters& entries) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : entries) {
    if (!first) text += ",";
    first = false;
    text += key + ":" + value;
  }
  return text + "}";
}

}  // namespace telemetry
