#pragma once

// LoginClient logs the player in after every connect, straight on the
// metagame connection (no queue, no retries, the default time-out):
// CreatePlayer makes a new account on the server, AuthenticatePlayer signs
// in the stored one. The body is built at call time from the login
// environment. A success answer hands on the access token, the remote
// configuration (an empty object when absent), the server time and the
// server stack (empty when absent); an answer without a numeric "time", or
// a creation answer without its player id or token, is a failure with
// kMalformedAnswerCode, never a zero or an empty account. A failure hands on
// the code and the answer's "payload" when it is a JSON object, else null.
// Nothing an answer holds is logged. The callbacks (either may be empty) run
// later, on the frame loop. Frame-loop only.
//
// HealthcheckClient sends the metagame health check for the connection
// monitor with the default time-out: every answered check, a late one too,
// calls its response once; a failed check calls nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "match/networking/gameplay_client.h"
#include "services/secure_networking.h"

namespace engine {
class World;
}

namespace metagame {

// What a login body reads, asked at each call.
struct LoginEnvironment {
  // The application's version text.
  std::function<std::string()> ClientVersion;
  // The remote-config module's query parameters.
  std::function<services::NameValueCollection()> RemoteConfigParameters;
  // The device's region id; empty when unknown.
  std::function<std::string()> RegionId;

  // The build's version, the remote-config module's query and the region
  // module's id of `world`. REQUIRES: `world` outlives the environment.
  static LoginEnvironment Of(engine::World& world);
};

class ILoginClient {
 public:
  // (access token, player id, remote configuration, server time, server stack).
  using CreateSuccess =
      std::function<void(const std::string& access_token, const std::string& player_id,
                         const core::Json& remote_configs, int64_t time, const std::string& server_stack)>;
  // (new access token, empty when kept; remote configuration, server time, server stack).
  using AuthenticateSuccess = std::function<void(const std::string& new_access_token, const core::Json& remote_configs,
                                                 int64_t time, const std::string& server_stack)>;
  using Failure = std::function<void(const std::string& code, const core::Json& payload)>;

  virtual ~ILoginClient() = default;
  virtual void CreatePlayer(CreateSuccess success, Failure failure) = 0;
  virtual void AuthenticatePlayer(const std::string& player_id, const std::string& access_token,
                                  AuthenticateSuccess success, Failure failure) = 0;
};

class LoginClient final : public ILoginClient {
 public:
  static constexpr const char* kCreateRoute = "metagame.playerHandler.create";
  static constexpr const char* kAuthenticateRoute = "metagame.playerHandler.authenticate";
  static constexpr const char* kMalformedAnswerCode = "ZET-500";

  // REQUIRES: client != nullptr and every function of `environment` set.
  LoginClient(std::shared_ptr<core::IMetagameClient> client, LoginEnvironment environment);

  // Sends "clientVersion", "remoteConfigPayload", "name" (null), "locale".
  void CreatePlayer(CreateSuccess success, Failure failure) override;
  // Sends "clientVersion", "remoteConfigPayload", "locale", "playerId" and
  // "accessToken" (only when not empty).
  void AuthenticatePlayer(const std::string& player_id, const std::string& access_token, AuthenticateSuccess success,
                          Failure failure) override;

 private:
  // "clientVersion", "remoteConfigPayload", then "name" (null) when asked, then "locale".
  core::Json CommonParameters(bool withName) const;

  // Fixed after construction.
  const std::shared_ptr<core::IMetagameClient> _client;
  const LoginEnvironment environment_;
};

class HealthcheckClient final : public networking::IHealthcheckClient {
 public:
  static constexpr const char* kRoute = "connector.healthCheckHandler.healthCheck";

  // REQUIRES: client != nullptr.
  explicit HealthcheckClient(std::shared_ptr<core::IMetagameClient> client);

  void SendHealthCheck(std::function<void()> response) override;

 private:
  const std::shared_ptr<core::IMetagameClient> _client;
};

}  // namespace metagame
