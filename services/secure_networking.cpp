#include "services/secure_networking.h"

#include <strings.h>

#include <algorithm>
#include <chrono>

#include "core/config/defines.h"
#include "platform/encoding/base64.h"
#include "platform/engine/world.h"
#include "services/framework/app_date_time.h"
#include "telemetry/analytics_module/monitor.h"

namespace services {

namespace {

const char* MethodName(net::HttpMethod method) {
  switch (method) {
    case net::HttpMethod::kGet:
      return "GET";
    case net::HttpMethod::kHead:
      return "HEAD";
    case net::HttpMethod::kPut:
      return "PUT";
    case net::HttpMethod::kPost:
      return "POST";
  }
  return "GET";
}

// A header of the same name (compared without case) is replaced.
void SetHeader(net::HttpHeaders& headers, const std::string& name, const std::string& value) {
  for (auto& [held_name, held_value] : headers) {
    if (strcasecmp(held_name.c_str(), name.c_str()) == 0) {
      held_value = value;
      return;
    }
  }
  headers.emplace_back(name, value);
}

std::string QueryText(const NameValueCollection& query) {
  std::string joined;
  for (const auto& entry : query.Entries()) {
    for (const auto& value : entry.values) {
      if (!value || value->empty()) continue;
      if (!joined.empty()) joined += '&';
      joined += core::PercentEncode(entry.key) + "=" + core::PercentEncode(*value);
    }
  }
  return joined;
}

}  // namespace

void NameValueCollection::Add(const std::string& key, std::optional<std::string> value) {
  auto held = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.key == key; });
  if (held == entries_.end()) held = entries_.insert(entries_.end(), Entry{key, {}});
  held->values.push_back(std::move(value));
}

void NameValueCollection::Add(const NameValueCollection& other) {
  for (const auto& entry : other.entries_) {
    for (const auto& value : entry.values) Add(entry.key, value);
  }
}

const std::vector<std::optional<std::string>>* NameValueCollection::Values(const std::string& key) const {
  for (const auto& entry : entries_) {
    if (entry.key == key) return &entry.values;
  }
  return nullptr;
}

const std::string& Response::DataAsText() const {
  if (!text_) text_ = data_;
  return *text_;
}

SecureNetworkingSettings& SecureNetworkingSettings::Of(engine::World& world) {
  return world.PerWorld<SecureNetworkingSettings>();
}

void SecureNetworking::Get(engine::World& world, const std::string& url, const std::string& path,
                           const std::string& login, const std::string& password, Callback callback,
                           const NameValueCollection* query, const NameValueCollection* headers) {
  GetResponse(world, CreateRequest(url, path, net::HttpMethod::kGet, login, password, std::nullopt, query, headers),
              std::move(callback));
}

net::HttpRequest SecureNetworking::CreateRequest(const std::string& url, const std::string& path,
                                                 net::HttpMethod method, const std::string& login,
                                                 const std::string& password, const std::optional<std::string>& content,
                                                 const NameValueCollection* query, const NameValueCollection* headers) {
  std::string base = url;
  if (base.empty() || base.back() != '/') base += '/';
  std::string relative = path;
  if (!relative.empty() && relative.front() == '/') {
    const size_t first = relative.find_first_not_of('/');
    relative = first == std::string::npos ? "" : relative.substr(first, relative.find_last_not_of('/') - first + 1);
  }
  if (query) relative += "?" + QueryText(*query);

  net::HttpRequest request;
  request.method = method;
  request.url = base + relative;
  SetHeader(request.headers, "Content-Type", kContentType);
  if (!login.empty() && !password.empty()) {
    SetHeader(request.headers, "Authorization", "Basic " + encoding::Base64Encode(login + ":" + password));
  }
  if (headers) {
    for (const auto& entry : headers->Entries()) {
      for (const auto& value : entry.values) SetHeader(request.headers, entry.key, value.value_or(""));
    }
  }
  if (content) request.body = *content;
  return request;
}

void SecureNetworking::GetResponse(engine::World& world, net::HttpRequest request, Callback callback) {
  SecureNetworkingSettings& settings = SecureNetworkingSettings::Of(world);
  if (!settings.client) {
    settings.client = std::make_shared<net::CurlHttpClient>();
    net::PollEveryFrame(world, settings.client, "SecureNetworking");
  }
  request.timeout_s = settings.timeout_s;
  request.max_response_bytes = settings.max_response_bytes;
  const auto sent_at = AppDateTime::UtcNow(world);
  const std::string reported_url = WithoutQuery(request.url);
  const std::string method = MethodName(request.method);
  settings.client->Send(std::move(request), [&world, sent_at, reported_url, method,
                                             callback = std::move(callback)](const net::HttpResponse& answer) {
    std::optional<Response> response;
    if (answer.error == net::HttpError::kNone) response.emplace(answer.body, answer.status);
    if (callback) callback(response ? &*response : nullptr);
    const auto duration_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(AppDateTime::UtcNow(world) - sent_at).count();
    native::MonitoringParameters parameters{{"url", reported_url},
                                            {"method", method},
                                            {"statusCode", response ? std::to_string(response->StatusCode()) : "null"},
                                            {"duration", std::to_string(duration_ms)}};
    if (response) parameters.emplace_back("contentLength", std::to_string(response->Data().size()));
    LogMonitorEvent(world, "request", parameters);
  });
}

void SecureNetworking::LogMonitorEvent(engine::World& world, const std::string& event_id,
                                       const native::MonitoringParameters& parameters) {
  telemetry::Monitor(world, kMonitorId).LogEvent(event_id, parameters);
}

std::string SecureNetworking::WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace services
