#pragma once

// ProtobufSedrinParser flattens a proto3 message into an analytics event
// through its reflection descriptors only: the event name is the message
// type's full name, and every top-level field that holds a non-default value
// becomes one entry (field name, text) in field-number order. Scalars are
// bare (numbers as round-trip text with a point, bools "true"/"false", bytes
// in Base64, enums by value name, or the decimal number when the value has
// no name); nested messages, lists and maps become compact JSON-like texts
// in which strings, bytes and enum names are quoted and map keys always are.
// Texts are copied unescaped, so a quote inside a string is not valid JSON.
// Struct and Timestamp messages are written by the protocol library's JSON
// printer (a Timestamp without its quotes). Map entries are written in
// ascending key order, so the text is the same on every run. Stateless.

#include <string>

#include "telemetry/analytics_module/analytics_value.h"

namespace google::protobuf {
class Message;
}

namespace telemetry {

class ProtobufSedrinParser {
 public:
  // "package.Type"; "" for null.
  static std::string GetProtoName(const google::protobuf::Message* message);
  // Empty for null.
  static AnalyticsParameters ToStringMap(const google::protobuf::Message* message);
  // The braces text of the message (Struct and Timestamp by the JSON printer).
  static std::string ParseMessage(const google::protobuf::Message& message);
  // "{" key ":" value, ... "}" in the given order, no spaces.
  static std::string MapToJson(const AnalyticsParameters& entries);
};

}  // namespace telemetry
