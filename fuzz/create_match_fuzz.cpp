// The backend's create-match call as the match server gets it: the message's bytes (after a first byte picking the
// tour, tournament or friend match) parsed as the call's argument and built into a match descriptor over the test
// configs. It ends in a descriptor, a refused message (MatchmakingDataError) or the configs' own error for an
// unknown bot skill or item; nothing else may leave the factory.

#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/json/json_object_extensions.h"
#include "match/descriptors/descriptor_test_support.h"
#include "server/protocol/create_match.pb.h"
#include "server/server_matchmaking_data_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The protobuf library logs every refused text field; the refusal is what is tested.
  static const bool quiet = [] {
    google::protobuf::SetLogHandler(nullptr);
    return true;
  }();
  (void)quiet;
  static const auto* configs = new match_descriptors::testing::DescriptorConfigs();
  static const auto* factory =
      new server::ServerMatchmakingDataFactory(configs->bots, configs->items, configs->matches);
  if (size < 1) return 0;
  protos::CreateMatchArg arg;
  if (!arg.ParseFromArray(data + 1, static_cast<int>(size - 1))) return 0;
  try {
    switch (data[0] % 3) {
      case 0:
        (void)factory->CreateTourMatchmakingData(arg);
        break;
      case 1:
        (void)factory->CreateTournamentMatchmakingData(arg);
        break;
      default:
        (void)factory->CreateFriendMatchmakingData(arg);
        break;
    }
  } catch (const server::MatchmakingDataError&) {
  } catch (const std::out_of_range&) {
  } catch (const core::JsonError&) {
  }
  return 0;
}
