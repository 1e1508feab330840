/*
 * Writes a log event as one line of JSON, appending the parts in a fixed order: time, unrendered
 * template, renderings, level, exception, then the properties as top-level members. Texts and
 * values from the event go through the JSON library for quoting and escaping, while the time and
 * level name are appended as they are. Format adds the line break that FormatEvent leaves out.
 */
#include "core/custom_json_formatter.h"

#include <cstdio>

#include "core/message_template.h"

namespace core {
namespace {

using Json = nlohmann::ordered_json;

void AppendValue(const Json& value, std::string& output) {
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw out of the
  // logging call. The indent of -1 keeps nested values on the same line.
  output += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendString(std::string_view text, std::string& output) { AppendValue(Json(std::string(text)), output); }

}  // namespace

std::string FormatRoundTripTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ticks = time_point_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(time);
  // Rounds down, not towards zero, so times before 1970 work: one second before the epoch gives
  // 1969-12-31 and 23:59:59.
  const auto day = floor<days>(ticks);
  const year_month_day date{day};
  const auto in_day = ticks - day;
  const hh_mm_ss<std::remove_cv_t<decltype(in_day)>> clock{in_day};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
  return buffer;
}

void CustomJsonFormatter::Format(const LogEvent& event, std::string& output) const {
  FormatEvent(event, output);
  output += '\n';
}

void CustomJsonFormatter::FormatEvent(const LogEvent& event, std::string& output) {
  output += "{\"time\":\"";
  output += FormatRoundTripTime(event.timestamp);
  output += "\",\"msg\":";
  AppendString(event.message_template, output);

  bool any_rendering = false;
  ForEachToken(event.message_template, [&](const TemplateToken& token) {
    if (!token.is_property || token.format.empty()) return;
    // The array is opened by the first token that has a format, so an event without one gets no
    // "@r" member.
    output += any_rendering ? "," : ",\"@r\":[";
    any_rendering = true;
    const Json* value = event.FindProperty(token.name);
    // A token without a matching property contributes its raw text, which keeps the renderings in
    // step with the formatted tokens.
    AppendString(value != nullptr ? RenderFormatted(*value, token.format) : std::string(token.raw), output);
  });
  if (any_rendering) output += ']';

  output += ",\"level\":\"";
  output += LevelName(event.level);
  output += '"';
  if (event.exception) {
    output += ",\"@x\":";
    AppendString(*event.exception, output);
  }
  for (const auto& property : event.properties) {
    output += ',';
    const bool reserved = !property.name.empty() && property.name.front() == '@';
    // Doubling the sign keeps a property named "@x" from colliding with the exception member: it
    // is written as "@@x".
    AppendString(reserved ? "@" + property.name : property.name, output);
    output += ':';
    AppendValue(property.value, output);
  }
  output += '}';
}

}  // namespace core
