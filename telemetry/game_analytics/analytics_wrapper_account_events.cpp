/*
 * Each event method builds a list of key/value parameters from its arguments and hands it with a
 * fixed event name to SendEvent. The provider and recovery-info helpers supply the entries that
 * several account events share, and AddDownloadStatsParams does the same for both download
 * methods. Values are narrowed or cut down before they enter the list: URLs lose their query,
 * progress becomes a whole percentage, and recovery info is reduced to id, name and trophies. The
 * only branch on content separates cancelled downloads from failed ones, and only
 * LoginRequestDataFailed can send more than one event per call.
 */
#include <cmath>
#include <limits>

#include "metagame/models/player_recovery_info.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Account, login and download events: sign-in providers, the backend login and data loading, asset-bundle
// downloads and the start-up download of localized strings.

namespace telemetry {
namespace {

// Compared with the whole exception text in AssetBundleDownloadError, so the code that raises the
// abort must use exactly this wording. A longer text such as "Request aborted by peer" counts as
// an ordinary error.
constexpr const char* kRequestAborted = "Request aborted";

// Returns a fresh list, so callers can append their own entries after these two without affecting
// other events.
AnalyticsObjectParameters ProviderParameters(const std::string& provider_name, const std::string& provider_user_id) {
  return {{"Provider", provider_name}, {"ProviderUserId", provider_user_id}};
}

// The address without its query or fragment, which may carry signed access parameters.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// progress × 100, truncated toward zero and held to the int range (NaN reads as 0).
int32_t Percentage(float progress) {
  // Widening first keeps the product exact, so truncation sees the true value. For example, 0.29f
  // is stored slightly below 0.29 and gives 28; multiplied as a float it would round to 29 before
  // the truncation.
  const double percent = std::trunc(static_cast<double>(progress) * 100.0);
  // NaN is the only value unequal to itself. It has to be caught here because both range checks
  // below are false for it, and casting it to an integer is undefined.
  if (!(percent == percent)) return 0;
  // The bounds are checked before the cast, since converting an out-of-range double to int32_t is
  // undefined. Infinity ends here too; a progress of 3e7f, which is 3,000,000,000 percent, becomes
  // 2147483647.
  if (percent >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (percent <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(percent);
}

}  // namespace

// The suffix is appended to each key so that several accounts fit in one event: "_1" gives
// RecoveryPlayerId_1, and an empty suffix leaves the plain names. A field added here shows up in
// all three events that describe a found account.
AnalyticsObjectParameters AnalyticsWrapper::GetPlayerRecoveryInfoParameterized(
    const metagame::PlayerRecoveryInfo& recovery_info, const std::string& suffix) {
  // The access token stays out of every event.
  return {{"RecoveryPlayerId" + suffix, recovery_info.PlayerId()},
          {"RecoveryName" + suffix, recovery_info.Name()},
          {"RecoveryTrophies" + suffix, recovery_info.Trophies()}};
}

// Shared body of the success and conflict lookups, which differ only in event name. The account
// entries come first and the provider pair after them, the reverse of the order in
// AccountProviderGetPlayerMultipleAccounts.
void AnalyticsWrapper::SendAccountLookup(const char* event_name, const std::string& provider_name,
                                         const std::string& provider_user_id,
                                         const metagame::PlayerRecoveryInfo& account_info) {
  AnalyticsObjectParameters parameters = GetPlayerRecoveryInfoParameterized(account_info, "");
  SetParameter(parameters, "Provider", provider_name);
  SetParameter(parameters, "ProviderUserId", provider_user_id);
  SendEvent(event_name, parameters);
}

// Appends seven entries without looking for existing keys, so the caller should pass a list that
// holds none of these names. Both download methods pass an empty one, which keeps their common
// entries identical in name and order.
void AnalyticsWrapper::AddDownloadStatsParams(AnalyticsObjectParameters& parameters, const std::string& name,
                                              const std::string& url, int64_t status_code, uint64_t downloaded_bytes,
                                              float progress, std::chrono::milliseconds duration, bool is_background) {
  parameters.emplace_back("Name", name);
  // An address with neither "?" nor "#" is kept whole, because find_first_of then returns npos and
  // substr takes everything.
  parameters.emplace_back("Url", WithoutQuery(url));
  // The low 32 bits, as a cast to int keeps them.
  parameters.emplace_back("StatusCode", static_cast<int32_t>(static_cast<uint32_t>(status_code)));
  // Whole milliseconds, so 1500 stands for one and a half seconds.
  parameters.emplace_back("Duration", static_cast<int32_t>(duration.count()));
  // No unsigned 64-bit value exists among the analytics values; its decimal text is what the sinks receive.
  parameters.emplace_back("DownloadedBytes", std::to_string(downloaded_bytes));
  parameters.emplace_back("Progress", Percentage(progress));
  parameters.emplace_back("IsBackground", is_background);
}

// The status code is only reported, not judged: a 404 passed here still goes out as
// AssetBundleDownloaded. Choosing between this method and AssetBundleDownloadError is up to the
// caller.
void AnalyticsWrapper::AssetBundleDownloaded(const std::string& name, const std::string& url, int64_t status_code,
                                             uint64_t downloaded_bytes, float progress,
                                             std::chrono::milliseconds duration, bool is_background) {
  AnalyticsObjectParameters parameters;
  AddDownloadStatsParams(parameters, name, url, status_code, downloaded_bytes, progress, duration, is_background);
  SendEvent("AssetBundleDownloaded", parameters);
}

// Sends exactly one event, either the cancellation or the error. The exception is optional and is
// read only during the call, so the caller keeps ownership of it.
void AnalyticsWrapper::AssetBundleDownloadError(const std::string& name, const std::string& url, int64_t status_code,
                                                uint64_t downloaded_bytes, float progress,
                                                std::chrono::milliseconds duration, bool is_background,
                                                const std::exception* exception) {
  AnalyticsObjectParameters parameters;
  AddDownloadStatsParams(parameters, name, url, status_code, downloaded_bytes, progress, duration, is_background);
  // Held as a std::string so that the comparison below checks the characters; two plain char
  // pointers would compare addresses.
  const std::string message = exception ? exception->what() : "";
  // Returning before the Error entry is added keeps cancellations out of the error event and
  // leaves them with the download figures alone.
  if (message == kRequestAborted) {
    SendEvent("AssetBundleDownloadCancelled", parameters);
    return;
  }
  parameters.emplace_back("Error", message);
  SendEvent("AssetBundleDownloadError", parameters);
}

void AnalyticsWrapper::AccountProviderLoginSuccess(const std::string& provider_name,
                                                   const std::string& provider_user_id) {
  SendEvent("AccountProviderLoginSuccess", ProviderParameters(provider_name, provider_user_id));
}

// The two flags follow the provider pair and are passed on as given; neither affects whether the
// event is sent.
void AnalyticsWrapper::AccountProviderLoginFailed(const std::string& provider_name, const std::string& provider_user_id,
                                                  bool can_login, bool is_enabled) {
  AnalyticsObjectParameters parameters = ProviderParameters(provider_name, provider_user_id);
  parameters.emplace_back("CanLogin", can_login);
  parameters.emplace_back("IsEnabled", is_enabled);
  SendEvent("AccountProviderLoginFailed", parameters);
}

void AnalyticsWrapper::AccountProviderLogout(const std::string& provider_name, const std::string& provider_user_id) {
  SendEvent("AccountProviderLogout", ProviderParameters(provider_name, provider_user_id));
}

void AnalyticsWrapper::AccountProviderGetPlayerSuccess(const std::string& provider_name,
                                                       const std::string& provider_user_id,
                                                       const metagame::PlayerRecoveryInfo& account_info) {
  SendAccountLookup("AccountProviderGetPlayerSuccess", provider_name, provider_user_id, account_info);
}

void AnalyticsWrapper::AccountProviderGetPlayerConflict(const std::string& provider_name,
                                                        const std::string& provider_user_id,
                                                        const metagame::PlayerRecoveryInfo& account_info) {
  SendAccountLookup("AccountProviderGetPlayerConflict", provider_name, provider_user_id, account_info);
}

// Reports two candidate accounts in a single event. The provider pair comes first, then the "_1"
// entries, then the "_2" entries; without the suffixes both accounts would compete for the same
// keys.
void AnalyticsWrapper::AccountProviderGetPlayerMultipleAccounts(const std::string& provider_name,
                                                                const std::string& provider_user_id,
                                                                const metagame::PlayerRecoveryInfo& account_one_info,
                                                                const metagame::PlayerRecoveryInfo& account_two_info) {
  AnalyticsObjectParameters parameters = ProviderParameters(provider_name, provider_user_id);
  // The returned list is a temporary, which the range-for keeps alive until the loop ends, so the
  // references to key and value stay valid.
  for (auto& [key, value] : GetPlayerRecoveryInfoParameterized(account_one_info, "_1")) {
    SetParameter(parameters, key, value);
  }
  for (auto& [key, value] : GetPlayerRecoveryInfoParameterized(account_two_info, "_2")) {
    SetParameter(parameters, key, value);
  }
  SendEvent("AccountProviderGetPlayerMultipleAccounts", parameters);
}

void AnalyticsWrapper::AccountProviderGetPlayerFailed(const std::string& provider_name,
                                                      const std::string& provider_user_id,
                                                      const std::string& error_code) {
  AnalyticsObjectParameters parameters = ProviderParameters(provider_name, provider_user_id);
  parameters.emplace_back("Error", error_code);
  SendEvent("AccountProviderGetPlayerFailed", parameters);
}

void AnalyticsWrapper::AccountProviderNewLink(const std::string& provider_name, const std::string& provider_user_id) {
  SendEvent("AccountProviderNewLink", ProviderParameters(provider_name, provider_user_id));
}

void AnalyticsWrapper::LoginSucceeded(bool new_account) { SendEvent("LoginSucceeded", {{"NewAccount", new_account}}); }

void AnalyticsWrapper::LoginFailed(bool new_account) { SendEvent("LoginFailed", {{"NewAccount", new_account}}); }

void AnalyticsWrapper::LoginRequestDataSucceeded() { SendEvent("LoginRequestDataSucceeded", {}); }

// Sends one event per failed task, in the order given, and then a closing event for the load as a
// whole. Two failed tasks therefore produce three events, and an empty list produces just the
// closing one.
void AnalyticsWrapper::LoginRequestDataFailed(const std::vector<std::pair<std::string, std::string>>& failed_tasks) {
  for (const auto& [task, error] : failed_tasks) {
    SendEvent("LoginRequestDataTaskFailed", {{"Task", task}, {"Error", error}});
  }
  // Outside the loop and without parameters, so each failed load yields exactly one of these,
  // however many tasks failed.
  SendEvent("LoginRequestDataFailed", {});
}

// The keys here start in lower case, unlike those of the other events, and receivers see them as
// spelled. time_spent stays 64 bits wide and is not converted, so 12,000,000,000 arrives intact;
// the unit is whatever the caller measured in.
void AnalyticsWrapper::DownloadLanguageTimeoutError(int32_t timeout_number, int64_t time_spent) {
  SendEvent("DownloadLanguageTimeoutError",
            {{"timeoutNumber", timeout_number}, {"timeSpent", time_spent}, {"locale", RegionId()}});
}

// Uses the same timeSpent and locale keys as the timeout event, but carries no attempt number.
void AnalyticsWrapper::DownloadLanguageUnexpectedError(int64_t time_spent) {
  SendEvent("DownloadLanguageUnexpectedError", {{"timeSpent", time_spent}, {"locale", RegionId()}});
}

}  // namespace telemetry
