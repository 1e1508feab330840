// What the sign-in SDKs answer, the first byte picking the provider: the
// social login's friends graph and its login result (error line, then the
// raw result), the games services' authentication message, and the Apple
// sign-in credential (user id, name and token, one a line, then an error).
// Every request is answered exactly once, and the Apple token is kept in the
// protected store only, never in the preferences or the log.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/apple_sign_in_sdk.h"
#include "platform/native/games_services_sdk.h"
#include "platform/native/protected_store.h"
#include "platform/native/social_login_sdk.h"
#include "services/apple_id_social_platform.h"
#include "services/facebook_social_platform.h"
#include "services/google_play_social_platform.h"

namespace {

// The input's lines; the last one runs to the end.
std::vector<std::string> Lines(std::string_view text, size_t count) {
  std::vector<std::string> lines;
  while (lines.size() + 1 < count) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  lines.emplace_back(text);
  return lines;
}

void Once(int answers) {
  if (answers != 1) __builtin_trap();
}

void Friends(const std::string& graph) {
  engine::World world;
  auto sdk = std::make_shared<native::DesktopSocialLoginSdk>();
  native::InstallSocialLoginSdk(world, sdk);
  services::FacebookSocialPlatform platform(world);
  auto& user = static_cast<services::FacebookLocalUser&>(*platform.localUser());
  user.SetId("1");
  int answers = 0;
  user.LoadFriends([&answers](bool) { ++answers; });
  sdk->AnswerGraph({"", graph});
  Once(answers);
  (void)user.friends();
}

void Login(std::string_view text, bool cancelled) {
  const std::vector<std::string> lines = Lines(text, 2);
  engine::World world;
  auto sdk = std::make_shared<native::DesktopSocialLoginSdk>();
  native::InstallSocialLoginSdk(world, sdk);
  services::FacebookSocialPlatform platform(world);
  int answers = 0;
  platform.localUser()->Authenticate([&answers](bool, const std::string&) { ++answers; });
  sdk->AnswerLogin(native::SocialLoginResult{lines[0], cancelled, lines[1]},
                   native::SocialAccessToken{"token", lines[1].substr(0, 8)});
  Once(answers);
}

void GamesServices(const std::string& message, bool succeeded) {
  engine::World world;
  auto sdk = std::make_shared<native::DesktopGamesServicesSdk>();
  native::InstallGamesServicesSdk(world, sdk);
  services::GooglePlaySocialPlatform platform(world);
  int answers = 0;
  const auto answered = [&answers] { ++answers; };
  platform.SignIn(answered, answered, answered, false);
  sdk->AnswerAuthentication(succeeded, message, message.substr(0, 8));
  Once(answers);
}

void AppleCredential(std::string_view text) {
  const std::vector<std::string> lines = Lines(text, 4);
  engine::World world;
  auto sdk = std::make_shared<native::DesktopAppleSignInSdk>();
  native::InstallAppleSignInSdk(world, sdk);
  native::InstallProtectedStore(world, std::make_shared<native::MemoryProtectedStore>());
  int answers = 0;
  services::AppleIdSocialPlatform::Instance(world).InternalAuthenticate(
      [&answers](bool, const std::string&) { ++answers; });
  sdk->AnswerLogin({lines[0], lines[1], lines[2]}, lines[3]);
  Once(answers);
  if (world.GetPreferences().HasKey(services::AppleIdLocalUser::appleIdTokenKey)) __builtin_trap();
  // A short token, or one the other fields repeat, may be part of a message without being leaked.
  if (lines[2].size() < 8) return;
  for (size_t other : {0, 1, 3}) {
    if (lines[other].find(lines[2]) != std::string::npos) return;
  }
  for (const engine::Console::Entry& entry : world.GetConsole().Entries()) {
    if (entry.message.find(lines[2]) != std::string::npos) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      Friends(text);
      break;
    case 1:
    case 2:
      Login(text, data[0] % 6 == 2);
      break;
    case 3:
    case 4:
      GamesServices(text, data[0] % 6 == 4);
      break;
    case 5:
      AppleCredential(text);
      break;
  }
  return 0;
}
