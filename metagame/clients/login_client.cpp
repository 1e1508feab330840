/*
 * Builds the login bodies and turns each raw answer into one call of either the success or the
 * failure callback. Creation and authentication share CommonParameters for the body, ReadAnswer
 * for the members both answers carry and HandOnFailure for refusals. Answers are read inside
 * TryRead, and one that cannot be read leaves no result, which FailMalformed reports like any
 * other failure. The health check uses the same kind of connection but looks at neither the
 * answer's content nor the reason of a failure.
 */
#include "metagame/clients/login_client.h"

#include <cassert>
#include <optional>

#include "metagame/clients/client_request.h"
#include "services/framework/build_info.h"
#include "services/region.h"
#include "services/remote_config.h"

namespace metagame {
namespace {

// A multi-valued parameter's values joined by commas; null when none is set.
core::Json ParameterValue(const services::NameValueCollection::Entry& entry) {
  // An unset value is skipped without leaving a comma: "a", unset, "b" gives "a,b". A set but
  // empty value still counts, so a single "" gives the text "" and not null.
  std::optional<std::string> joined;
  for (const std::optional<std::string>& value : entry.values) {
    if (!value) continue;
    joined = joined ? *joined + "," + *value : *value;
  }
  return joined ? core::Json(*joined) : core::Json();
}

// The parts every login answer carries; none when "time" is missing or no
// whole number, or a member is of the wrong kind.
struct LoginAnswer {
  int64_t time = 0;
  core::Json remote_configs;
  std::string server_stack;
};

// Throws core::JsonError when "time" is missing or no whole number, or a
// member is of the wrong kind.
LoginAnswer ReadAnswer(const core::Json& payload) {
  // The member reads below need an object. Any other payload ends here as a thrown error, which
  // the callers' TryRead turns into the malformed-answer failure.
  if (!payload.is_object()) throw core::JsonInvalidCastError("login answer: no object");
  LoginAnswer answer;
  answer.time = core::Get<int64_t>(payload, "time");
  answer.remote_configs = core::GetWithDefault<core::Json>(payload, "remoteConfigs", core::Json::object());
  // The member was read as plain JSON, which lets an array or a number through, so its kind is
  // checked here. Success callbacks can then rely on an object.
  if (!answer.remote_configs.is_object()) throw core::JsonInvalidCastError("login answer: remoteConfigs");
  answer.server_stack = core::GetWithDefault<std::string>(payload, "serverStack", "");
  return answer;
}

// The member as text; none when missing. Throws core::JsonError for another kind.
std::optional<std::string> Text(const core::Json& payload, const char* key) {
  const auto found = payload.find(key);
  // A null member counts as missing, so "playerId": null fails a creation just as an absent one
  // does.
  if (found == payload.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) throw core::JsonInvalidCastError(std::string("login answer: ") + key);
  return found->get<std::string>();
}

// Adapts a login failure callback to the connection's three-argument form. The first argument is
// dropped; an empty callback is tested when the failure arrives, so callers may pass one.
core::MetagameFailure HandOnFailure(ILoginClient::Failure failure) {
  return [failure = std::move(failure)](const std::string&, const std::string& code, const core::Json& data) {
    if (!failure) return;
    // data.end() stands for "not found" when the data is no object, so the next line needs one
    // comparison for both cases. {"payload": {"storeUrl": "u"}} hands on the inner object,
    // {"payload": [1]} hands on null.
    const auto payload = data.is_object() ? data.find("payload") : data.end();
    failure(code, payload != data.end() && payload->is_object() ? *payload : core::Json());
  };
}

void FailMalformed(const ILoginClient::Failure& failure) {
  if (failure) failure(LoginClient::kMalformedAnswerCode, core::Json());
}

}  // namespace

// Nothing is read from `world` here: the functions keep a reference and read it when
// CommonParameters calls them.
LoginEnvironment LoginEnvironment::Of(engine::World& world) {
  LoginEnvironment environment;
  environment.ClientVersion = [&world] { return services::BuildInfo::AppVersion(world); };
  environment.RemoteConfigParameters = [&world] { return services::RemoteConfig::GetQueryParameters(world); };
  environment.RegionId = [&world] { return services::Region::Id(world); };
  return environment;
}

LoginClient::LoginClient(std::shared_ptr<core::IMetagameClient> client, LoginEnvironment environment)
    : _client(std::move(client)), environment_(std::move(environment)) {
  assert(_client != nullptr);
  // CommonParameters calls all three without testing them; an empty one would throw
  // std::bad_function_call at the first login.
  assert(environment_.ClientVersion && environment_.RemoteConfigParameters && environment_.RegionId);
}

core::Json LoginClient::CommonParameters(bool withName) const {
  core::Json remote_config_payload = core::Json::object();
  // Kept in a local so that the collection outlives the loop over its entries.
  const services::NameValueCollection parameters = environment_.RemoteConfigParameters();
  for (const auto& entry : parameters.Entries()) {
    remote_config_payload[entry.key] = ParameterValue(entry);
  }
  const std::string region = environment_.RegionId();
  core::Json common = {{"clientVersion", environment_.ClientVersion()},
                       {"remoteConfigPayload", std::move(remote_config_payload)}};
  // The create route's name stands before the locale.
  if (withName) common["name"] = nullptr;
  // An unknown region is sent as an explicit null, so the member is present in each body.
  common["locale"] = region.empty() ? core::Json() : core::Json(region);
  return common;
}

void LoginClient::CreatePlayer(CreateSuccess success, Failure failure) {
  const core::Json parameters = CommonParameters(true);
  // Neither callback captures `this`, here or in AuthenticatePlayer, so an answer that comes after
  // the client is gone touches nothing of it. `failure` is copied because an unreadable success
  // answer needs it as well as a refusal.
  _client->Request(
      kCreateRoute, parameters,
      [success = std::move(success), failure](const core::Json& payload) {
        struct Created {
          LoginAnswer answer;
          std::optional<std::string> token, id;
        };
        const auto read = TryRead(kCreateRoute, [&] {
          // Braced initialisation runs left to right, so ReadAnswer has refused a payload that is
          // no object before Text looks up a member.
          return Created{ReadAnswer(payload), Text(payload, "playerAccessToken"), Text(payload, "playerId")};
        });
        // Text reports a missing token or id as none instead of throwing, so both need their own
        // test after a successful read.
        if (!read || !read->token || !read->id) return FailMalformed(failure);
        if (success)
          success(*read->token, *read->id, read->answer.remote_configs, read->answer.time, read->answer.server_stack);
      },
      HandOnFailure(failure));
}

void LoginClient::AuthenticatePlayer(const std::string& player_id, const std::string& access_token,
                                     AuthenticateSuccess success, Failure failure) {
  core::Json parameters = CommonParameters(false);
  parameters["playerId"] = player_id;
  if (!access_token.empty()) parameters["accessToken"] = access_token;
  _client->Request(
      kAuthenticateRoute, parameters,
      [success = std::move(success), failure](const core::Json& payload) {
        const auto read = TryRead(kAuthenticateRoute, [&] {
          // Unlike at creation, a missing token is no failure here: it becomes "", which tells the
          // caller to keep the stored one. A token of another kind, such as 42, still throws.
          return std::make_pair(ReadAnswer(payload), Text(payload, "newPlayerAccessToken").value_or(""));
        });
        if (!read) return FailMalformed(failure);
        if (success) success(read->second, read->first.remote_configs, read->first.time, read->first.server_stack);
      },
      HandOnFailure(failure));
}

HealthcheckClient::HealthcheckClient(std::shared_ptr<core::IMetagameClient> client) : _client(std::move(client)) {
  assert(_client != nullptr);
}

void HealthcheckClient::SendHealthCheck(std::function<void()> response) {
  // One shared do-nothing failure: a failed check is silence.
  static const core::MetagameFailure kIgnoreFailure = [](const std::string&, const std::string&, const core::Json&) {};
  // Made once: a check goes out every few seconds for as long as the client runs.
  static const std::string kRouteText = kRoute;
  static const core::Json kNoParameters = core::Json::object();
  _client->Request(
      kRouteText, kNoParameters,
      [response = std::move(response)](const core::Json&) {
        // The payload is ignored: any success answer counts as a response, whatever it holds.
        if (response) response();
      },
      kIgnoreFailure);
}

}  // namespace metagame
