/*
 * Fetches the list of mails of one mailbox, compares each release time with the last one read of
 * that type, and hands the result to listeners. LoadMails sends the request, OnAnswer decides
 * between using the body, giving up and retrying, and HandleBody replaces the held list and raises
 * the event. ScheduleRetry comes back through LoadMails, so a retry passes the same checks as a
 * first call. ReadMails moves the stored marks that later fetches compare against. A listener has
 * to be registered before LoadMails, or nothing is sent.
 */
#include "services/mailbox.h"

#include <charconv>
#include <limits>
#include <map>

#include "core/json/bounded_json.h"
#include "platform/engine/world.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/build_info.h"
#include "services/framework/player_profile.h"
#include "services/region.h"
#include "services/secure_networking.h"

namespace services {

namespace {

// A type becomes part of a preference key: printable ASCII without spaces only.
bool IsUsableType(const std::string& type) {
  if (type.empty() || type.size() > Mailbox::kMaxTypeBytes) return false;
  for (const char c : type) {
    // Bytes above 127 fail whether char is signed or not: as negative values they are below the
    // space, as positive ones above '~'.
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string LastSeenKey(const std::string& type) { return std::string(Mailbox::LastSeenPlayerPrefs) + "." + type; }

// Scheme and authority of `url` ("https://host:port"), and what follows its path (query, fragment).
std::pair<std::string, std::string> SplitAroundPath(const std::string& url) {
  const size_t scheme_end = url.find("://");
  const size_t authority_start = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  const size_t path_start = url.find_first_of("/?#", authority_start);
  if (path_start == std::string::npos) return {url, ""};
  const size_t rest_start = url.find_first_of("?#", path_start);
  return {url.substr(0, path_start), rest_start == std::string::npos ? "" : url.substr(rest_start)};
}

}  // namespace

void SetQueryParameter(QueryParameters& parameters, const std::string& key, const std::string& value) {
  for (auto& [held_key, held_value] : parameters) {
    if (held_key == key) {
      held_value = value;
      return;
    }
  }
  parameters.emplace_back(key, value);
}

MailboxData MailboxData::FromJson(const core::Json& object) {
  MailboxData data;
  const core::Json config = core::GetWithDefault<core::Json>(object, "Config", core::Json::object());
  data.Config.productionUrl = core::GetWithDefault<std::string>(config, "productionUrl", "");
  data.Config.stagingUrl = core::GetWithDefault<std::string>(config, "stagingUrl", "");
  return data;
}

bool Mailbox::Mail::IsValid() const { return !id.empty() && IsUsableType(type) && releaseEpoch != 0; }

std::optional<Mailbox::Mail> Mailbox::Mail::FromJson(const core::Json& element) {
  if (!element.is_object()) return std::nullopt;
  try {
    Mail mail;
    mail.id = core::GetWithDefault<std::string>(element, "id", "");
    mail.type = core::GetWithDefault<std::string>(element, "type", "");
    mail.releaseEpoch = core::GetWithDefault<int64_t>(element, "releaseEpoch", 0);
    return mail;
  } catch (const core::JsonError&) {
    // A member of the wrong type costs only this element; HandleBody skips it and goes on with the
    // rest of the list.
    return std::nullopt;
  }
}

Mailbox::Mailbox(engine::World& world, std::string mailbox_path, std::optional<QueryParameters> custom_query_parameters)
    : world_(world),
      mailbox_path_(std::move(mailbox_path)),
      custom_query_parameters_(std::move(custom_query_parameters)),
      self_(std::make_shared<Mailbox*>(this)) {}

// Pending callbacks hold only a weak pointer to this cell. Null is written for a callback that has
// already locked it; once self_ itself is destroyed, the lock fails.
Mailbox::~Mailbox() { *self_ = nullptr; }

int64_t Mailbox::LastSeen(engine::World& world, const std::string& type) {
  const std::string text = world.GetPreferences().GetString(LastSeenKey(type), "");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" stops early and counts as 0, as do an empty text and a
  // value too large for 64 bits. With 0 as the mark, any mail with a positive release time is new.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

void Mailbox::LoadMails() {
  if (on_mail_update_.Count() == 0) {
    world_.GetConsole().LogWarning("Trying to Mailbox.LoadMail but no Mailbox.OnMailAvailable was set");
    return;
  }
  if (is_loading_) {
    // If the running fetch then fails, its retry comes after 1 second instead of the longer wait
    // built up so far.
    seconds_to_retry_ = DefaultRetryWait;
    return;
  }
  const MailboxData* data = ModuleSettings<MailboxData>::Data(world_);
  if (!data || data->Config.productionUrl.empty()) {
    world_.GetConsole().LogError("[OrvoMailbox] No mailbox service address: the settings asset MailboxData is missing");
    return;
  }
  is_loading_ = true;
  NameValueCollection query;
  for (const auto& [key, value] : GetParams()) query.Add(key, value);
  std::weak_ptr<Mailbox*> weak = self_;
  SecureNetworking::Get(
      world_, data->Config.productionUrl, "public/" + mailbox_path_ + "/news", "", "",
      [weak](const Response* response) {
        const auto self = weak.lock();
        if (!self || !*self) return;
        if (response) {
          (*self)->OnAnswer(true, response->StatusCode(), response->DataAsText());
        } else {
          (*self)->OnAnswer(false, 0, "");
        }
      },
      &query);
}

void Mailbox::OnAnswer(bool has_response, int32_t status, const std::string& body) {
  // Cleared before the body is handled, because a listener raised from there may call LoadMails,
  // which would otherwise send nothing.
  is_loading_ = false;
  if (has_response && Response(body, status).IsSuccess()) {
    HandleBody(body);
    seconds_to_retry_ = DefaultRetryWait;
    return;
  }
  // An unsuccessful answer below 500 ends the attempt and leaves the wait as it stands; only a
  // missing response or a status from 500 up leads to a retry.
  if (has_response && status < 500) return;
  ScheduleRetry();
}

void Mailbox::ScheduleRetry() {
  std::weak_ptr<Mailbox*> weak = self_;
  MainThreadDispatcher::Create(world_).DispatchAfter(static_cast<float>(seconds_to_retry_), [weak] {
    const auto self = weak.lock();
    if (self && *self) (*self)->LoadMails();
  });
  // Doubling without a bound would overflow after 31 failures.
  seconds_to_retry_ = seconds_to_retry_ > std::numeric_limits<int32_t>::max() / 2 ? std::numeric_limits<int32_t>::max()
                                                                                  : seconds_to_retry_ * 2;
}

void Mailbox::HandleBody(const std::string& body) {
  if (body.find_first_not_of(" \t\r\n") == std::string::npos) return;
  const std::optional<core::Json> parsed = core::ParseBoundedJson(body);
  if (!parsed || !(parsed->is_array() || parsed->is_null())) {
    // At most kMaxLoggedBodyBytes: a broken answer of megabytes must not flood the log.
    const bool cut = body.size() > kMaxLoggedBodyBytes;
    world_.GetConsole().LogError("[OrvoMailbox] Failed to deserialize mail JSON: " +
                                 (cut ? body.substr(0, kMaxLoggedBodyBytes) + "..." : body));
    return;
  }
  // A JSON null keeps the held mails and raises nothing, whereas an empty array replaces them with
  // an empty list and raises the event.
  if (parsed->is_null()) return;
  std::vector<Mail> received;
  received.reserve(parsed->size());
  std::map<std::string, int64_t> last_seen;
  for (const core::Json& element : *parsed) {
    std::optional<Mail> mail = Mail::FromJson(element);
    if (!mail || !mail->IsValid()) continue;
    // The preference is read once per type in a fetch. With a mark of 100, a mail released at 100
    // is not new and one released at 150 is.
    if (!last_seen.contains(mail->type)) last_seen[mail->type] = LastSeen(world_, mail->type);
    mail->isNew = mail->releaseEpoch > last_seen[mail->type];
    received.push_back(std::move(*mail));
  }
  mails_ = std::move(received);
  on_mail_update_.Raise(mails_);
}

void Mailbox::ReadMails(const std::vector<Mail>* mails) {
  if (!mails) return;
  std::map<std::string, int64_t> read_times;
  for (const Mail& mail : *mails) {
    if (!mail.IsValid()) continue;
    auto [held, inserted] = read_times.try_emplace(mail.type, 0);
    // Starting from the stored mark means reading old mails never lowers it. With 100 stored,
    // reading mails of 120 and 150 gives 150; a held mail of 140 then counts as read and one of
    // 160 stays new.
    if (inserted) held->second = LastSeen(world_, mail.type);
    if (mail.releaseEpoch > held->second) held->second = mail.releaseEpoch;
  }
  // Only isNew changes here, and the pass over `mails` is finished, so the caller may pass the
  // mailbox's own list.
  for (Mail& mail : mails_) {
    const auto held = read_times.find(mail.type);
    if (mail.IsValid() && held != read_times.end()) mail.isNew = mail.releaseEpoch > held->second;
  }
  for (const auto& [type, time] : read_times)
    world_.GetPreferences().SetString(LastSeenKey(type), std::to_string(time));
}

QueryParameters Mailbox::GetParams() const {
  QueryParameters parameters{{"player", PlayerProfile::PlayerId(world_)},
                             {"platform", "android"},
                             {"region", Region::Id(world_)},
                             {"language", Region::Locale(world_)},
                             {"build_number", BuildInfo::BuildNumber(world_)}};
  if (custom_query_parameters_) {
    // A custom "language" replaces the value in its existing place; a key not yet present goes to
    // the end.
    for (const auto& [key, value] : *custom_query_parameters_) SetQueryParameter(parameters, key, value);
  }
  return parameters;
}

std::string Mailbox::GetMainHtmlUri() const {
  const MailboxData* data = ModuleSettings<MailboxData>::Data(world_);
  if (!data || data->Config.productionUrl.empty()) return "";
  const auto [origin, rest] = SplitAroundPath(data->Config.productionUrl);
  return origin + "/public/" + mailbox_path_ + "/html" + rest;
}

}  // namespace services
