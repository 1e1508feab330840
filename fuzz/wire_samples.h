/*
 * Turns sample objects into raw byte inputs, with one branch of WireSamples for each harness name
 * it knows. The match_wire inputs start with the byte from WireSelector, and ids and sizes go
 * through PutInt16. The create_match inputs start with a kind byte followed by a serialized call.
 * These layouts mirror what the harnesses read, so a layout changed on one side has to change on
 * the other or the samples stop being valid inputs.
 */
#pragma once

// The valid inputs the seed writer encodes for a harness (from the match-wire
// sample bodies, the match-found push, the bundle writer, a recorded replay
// and the backend's create-match calls), and the first byte of the match_wire
// harness. Fuzz support only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/replay_samples.h"
#include "match/networking/wire_test_support.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "metagame/clients/match_push_test_support.h"
#include "platform/engine/asset_bundle_writer.h"
#include "server/protocol/create_match.pb.h"

namespace fuzz {

using Bytes = std::vector<uint8_t>;
using networking::testing::Encoding;

using networking::testing::SampleBody;

// The bodies of match/networking's test support, built once.
inline const std::vector<SampleBody>& WireBodies() {
  // The order matters to callers: the UDP receive harness sends the first body as the join message
  // of its raw peer.
  static const std::vector<SampleBody> bodies = networking::testing::SampleBodies();
  return bodies;
}

// The match_wire harness's first byte: the encoding, then what is read.
inline constexpr size_t kEncodingCount = std::size(networking::testing::kEncodings);
// The numeric values are part of the input format, because WireSelector multiplies by them. A new
// mode goes at the end, with kWireModeCount raised, or existing inputs change meaning.
enum class WireMode : uint8_t { Body, LegacyNetStream, UdpLibraryPacket, MultiplayerPackage };
inline constexpr size_t kWireModeCount = 4;
// The encoding is the remainder by kEncodingCount and the mode is the quotient. With three
// encodings, for example, encoding 1 in mode 2 would give 1 + 3 * 2 = 7, and 7 splits back into 1
// and 2. The result has to fit in one byte.
inline uint8_t WireSelector(Encoding e, WireMode mode) {
  return static_cast<uint8_t>(static_cast<size_t>(e) + kEncodingCount * static_cast<size_t>(mode));
}

// Low byte first: 1000 is 0x03E8 and is written as E8 03. Masking after the shift keeps the sign
// bits of a negative value out of the second byte.
inline void PutInt16(Bytes& out, int16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xff));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

// A create-match call of two players, one of them a bot when `bot` says so, as the backend sends it.
inline std::string CreateMatchCall(bool bot) {
  protos::CreateMatchArg arg;
  arg.set_matchid("6f1c0a52-8a57-4d8e-9d55-2b1f3cf0e0a1");
  arg.set_tourid("T1");
  arg.set_slowdownfactor(2.0);
  arg.set_roomindex(3);
  // One player goes to each team: p-1 to team A and p-2 to team B. Only p-2 can carry a bot skill,
  // so p-1 is a human in both variants.
  for (const char* id : {"p-1", "p-2"}) {
    protos::TeamPlayer* player = std::string(id) == "p-1" ? arg.add_teama() : arg.add_teamb();
    player->set_id(id);
    player->set_name(std::string("name-") + id);
    player->set_accesstoken(std::string("token-") + id);
    player->set_tourid("T1");
    player->set_trophies(10);
    if (bot && std::string(id) == "p-2") player->set_botskill("plain");
    player->set_paymentmethod("SoftCurrency");
    player->add_abgroups("default");
    protos::TeamPlayerItem* item = player->add_items();
    item->set_id("char");
    item->set_level(1);
  }
  // The string holds binary protobuf data that may contain zero bytes, so copy it by its length or
  // iterators and not as a C string.
  return arg.SerializeAsString();
}

// Valid inputs of `harness` built from the samples; none for other harnesses.
inline std::vector<Bytes> WireSamples(std::string_view harness) {
  std::vector<Bytes> samples;
  if (harness == "match_wire") {
    // Collects one frame per body over the whole loop, so it becomes a single sample holding many
    // messages in a row.
    Bytes stream;
    for (const SampleBody& body : WireBodies()) {
      for (Encoding e : networking::testing::kEncodings) {
        // A body alone: its id (two bytes) picks the reader.
        Bytes alone{WireSelector(e, WireMode::Body)};
        PutInt16(alone, body.msgType);
        // The direction byte follows the id here; the package and UDP samples below go straight
        // from the id to the body.
        alone.push_back(body.toServer ? 1 : 0);
        Bytes encoded = body.encode(e);
        alone.insert(alone.end(), encoded.begin(), encoded.end());
        samples.push_back(alone);
        Bytes package{WireSelector(e, WireMode::MultiplayerPackage)};
        PutInt16(package, body.msgType);
        package.insert(package.end(), encoded.begin(), encoded.end());
        samples.push_back(package);
      }
      Bytes udp{WireSelector(Encoding::UdpLibrary, WireMode::UdpLibraryPacket)};
      PutInt16(udp, body.msgType);
      Bytes encoded = body.encode(Encoding::UdpLibrary);
      udp.insert(udp.end(), encoded.begin(), encoded.end());
      samples.push_back(udp);
      Bytes legacy = body.encode(Encoding::LegacyNet);
      // A stream frame is size, id, body, and the size counts the body alone, without the four
      // header bytes.
      PutInt16(stream, static_cast<int16_t>(legacy.size()));
      PutInt16(stream, body.msgType);
      stream.insert(stream.end(), legacy.begin(), legacy.end());
    }
    // The selector is put in front once, after the last frame, since it applies to the stream and
    // not to each message.
    stream.insert(stream.begin(), WireSelector(Encoding::LegacyNet, WireMode::LegacyNetStream));
    samples.push_back(stream);
  }
  if (harness == "netcode") {
    netcode::NullLog log;
    const auto& protocol = netcode::KestrumSync::Protocol();
    std::vector<std::unique_ptr<netcode::IHasScheme>> messages;
    messages.push_back(std::make_unique<netcode::SyncGoal>(1, true));
    messages.push_back(std::make_unique<netcode::SyncFetchedBall>(true, false));
    messages.push_back(std::make_unique<netcode::SyncCalibration>(Bytes{1, 2, 3}));
    messages.push_back(std::make_unique<netcode::SyncStar>(1, netcode::Vector3{}));
    for (size_t i = 0; i < protocol.TypeCount(); ++i) {
      // Braces make one byte with the value i; parentheses would make i zero bytes. The resize
      // then pads with zeros to 64 bytes, giving one blank message per protocol type.
      Bytes bytes{static_cast<uint8_t>(i)};
      bytes.resize(64);
      samples.push_back(bytes);
    }
    for (const auto& message : messages) {
      // A message that Fold gives no bytes for is left out instead of adding an empty sample.
      if (auto folded = protocol.Fold(*message, log)) samples.push_back(*folded);
      // Only messages derived from KestrumSync can be wrapped, so each of those may give a second
      // sample, folded inside a loopback.
      if (auto* sync = dynamic_cast<netcode::KestrumSync*>(message.get())) {
        if (auto wrapped = netcode::SyncLoopback::Wrap(*sync, true, log)) {
          if (auto folded = protocol.Fold(*wrapped, log)) samples.push_back(*folded);
        }
      }
    }
  }
  if (harness == "bundles") {
    engine::AssetBundleWriter writer;
    writer.AddRecord("record", R"({"_name": "r"})");
    engine::Sprite sprite;
    sprite.name = "sprite";
    sprite.texture.name = "atlas";
    writer.AddSprite(sprite);
    engine::Material material("material");
    material.SetFloat("_Glow", 0.5f);
    material.SetColor("_Tint", {1, 0, 0, 1});
    material.EnableKeyword("FANCY");
    writer.AddMaterial(material);
    writer.AddTemplate("template", "builder");
    writer.AddScene("scene", "scene-builder");
    writer.AddSoundBank("bank", Bytes{1, 2, 3});
    // Finish comes after every Add call, so one bundle covers all the asset kinds added above.
    samples.push_back(writer.Finish());
  }
  if (harness == "replay_playback") samples.push_back(RecordedReplay(150));
  if (harness == "create_match") {
    // Three kinds, each with and without a bot, give six samples.
    for (uint8_t kind = 0; kind < 3; ++kind) {
      for (bool bot : {false, true}) {
        const std::string call = CreateMatchCall(bot);
        Bytes sample{kind};
        sample.insert(sample.end(), call.begin(), call.end());
        samples.push_back(sample);
      }
    }
  }
  if (harness == "metagame_answers") {
    const std::string push = metagame::testing::MatchPush().dump();
    samples.emplace_back(push.begin(), push.end());
  }
  return samples;
}

}  // namespace fuzz
