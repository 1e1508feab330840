/*
 * Formats an analytics event as one block of text and hands it to the crash reporter's log.
 * LogEvent gets the text from Breadcrumb, which sends each value through SafeValue before
 * appending it.
 */
#include "telemetry/monitoring/crashlytics_analytics_logger.h"

#include <algorithm>
#include <cctype>

#include "services/secure_networking.h"
#include "telemetry/monitoring/firebase_wrapper.h"

namespace telemetry {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Personal data of the friends and account events: the analytics service receives it, a breadcrumb never does.
constexpr const char* kPersonalKeys[] = {"FacebookId", "InviteLink", "ProviderUserId"};

// The key alone picks the rule, and redaction comes before the URL rule: "TokenUrl" is replaced
// whole instead of merely losing its query.
std::string SafeValue(const std::string& key, const std::string& value) {
  for (const char* personal : kPersonalKeys) {
    // An exact, case-sensitive match, unlike the search below, where "AccessToken" is caught
    // because its lowered form contains "token".
    if (key == personal) return CrashlyticsAnalyticsLogger::kRedacted;
  }
  const std::string lower = Lower(key);
  for (const char* secret : {"token", "password", "secret"}) {
    if (lower.find(secret) != std::string::npos) return CrashlyticsAnalyticsLogger::kRedacted;
  }
  // Queries carry install and advertising ids.
  if (lower.size() >= 3 && lower.compare(lower.size() - 3, 3, "url") == 0)
    return services::SecureNetworking::WithoutQuery(value);
  return value;
}

}  // namespace

std::string CrashlyticsAnalyticsLogger::Breadcrumb(const std::string& event_id, const AnalyticsParameters& parameters,
                                                   bool timed) {
  std::string text = "Event: " + event_id + " - Timed: " + (timed ? "True" : "False") + "\nParams:\n";
  // Keys are written as they are; only values are filtered, so a new sensitive parameter needs a
  // key that SafeValue recognises.
  for (const auto& [key, value] : parameters) text += key + ": " + SafeValue(key, value) + "\n";
  return text;
}

void CrashlyticsAnalyticsLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters,
                                          bool timed) {
  FirebaseWrapper::Log(world_, Breadcrumb(event_id, parameters, timed));
}

}  // namespace telemetry
