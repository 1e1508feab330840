/*
 * Encodes and decodes message bodies under each of three byte encodings, and separately builds the
 * bytes a layout should have, so that a test can compare the two. Encode and Decode get a new
 * writer or reader from the factories on each call, so nothing carries over between calls.
 * Expected works from a list of F fields and does not touch the writers, which keeps it an
 * independent check. SampleBodies wraps messages of different types behind the same two functions,
 * so one loop can run over the whole list.
 */
#pragma once

// Test helpers: encode and decode a body on each of the three encodings, and
// one filled sample of every body of the catalogue with the id it travels under.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"

namespace networking::testing {

enum class Encoding { UdpLibrary, MultiplayerPackage, LegacyNet };
// Lets a test loop over the encodings. Nothing ties this list to the enum, so a new enumerator
// must be added here as well.
inline constexpr Encoding kEncodings[] = {Encoding::UdpLibrary, Encoding::MultiplayerPackage, Encoding::LegacyNet};

inline std::string Name(Encoding encoding) {
  switch (encoding) {
    case Encoding::UdpLibrary:
      return "UdpLibrary";
    case Encoding::MultiplayerPackage:
      return "MultiplayerPackage";
    case Encoding::LegacyNet:
      return "LegacyNet";
  }
  // Reached only by a value outside the enum; each enumerator returns inside the switch.
  return "?";
}

// Returns the writer through its base type, so Encode can serialize without knowing the encoding.
// The caller owns it. A value outside the enum gives null, so pass a listed encoding.
inline std::unique_ptr<ByteNetworkWriter> MakeWriter(Encoding encoding) {
  switch (encoding) {
    case Encoding::UdpLibrary:
      return std::make_unique<UdpLibraryNetworkWriterWrapper>();
    case Encoding::MultiplayerPackage:
      return std::make_unique<MultiplayerPackageNetworkWriterWrapper>();
    case Encoding::LegacyNet:
      return std::make_unique<LegacyNetNetworkWriterWrapper>();
  }
  return nullptr;
}

// The span does not own its bytes, so the caller keeps the buffer alive as long as the reader is
// in use.
inline std::unique_ptr<ByteNetworkReader> MakeReader(Encoding encoding, std::span<const uint8_t> bytes) {
  switch (encoding) {
    case Encoding::UdpLibrary:
      return std::make_unique<UdpLibraryNetworkReaderWrapper>(bytes);
    case Encoding::MultiplayerPackage:
      return std::make_unique<MultiplayerPackageNetworkReaderWrapper>(bytes);
    case Encoding::LegacyNet:
      return std::make_unique<LegacyNetNetworkReaderWrapper>(bytes);
  }
  return nullptr;
}

// Adds no message id or packet length around what Serialize writes, so the result can be compared
// directly with Expected.
inline std::vector<uint8_t> Encode(Encoding encoding, const IMessageBase& body) {
  auto writer = MakeWriter(encoding);
  body.Serialize(*writer);
  return writer->ToArray();
}

// Reads a T from `bytes`, throwing FormatError when malformed; `left` gets the unread byte count.
template <typename T>
T Decode(Encoding encoding, std::span<const uint8_t> bytes, size_t* left = nullptr) {
  auto reader = MakeReader(encoding, bytes);
  T body = ReadMessage<T>(*reader);
  // Taken after the body is read, so it counts what the body left over; 0 means the input was used
  // up. If ReadMessage throws, the caller's value stays as it was.
  if (left != nullptr) *left = reader->Remaining();
  return body;
}

// One field of an expected layout, encoded the way FORMAT.md gives it.
struct F {
  // Decides the width in Expected: I16 takes 2 bytes, I32 4, I64 8, Bool and Byte 1. Str and Blob
  // get a count whose width depends on the encoding.
  enum Kind { Str, I16, I32, I64, Bool, Byte, Blob } kind;
  // Holds the value of the number and Bool kinds. Negative values are written in two's complement,
  // so -1 as I16 gives FF FF.
  int64_t number = 0;
  // Holds the bytes of Str and Blob. Its size gives the count, so zero bytes inside it are kept.
  std::string text;

  static F S(std::string s) { return {Str, 0, std::move(s)}; }
  static F H(int64_t v) { return {I16, v, {}}; }
  static F I(int64_t v) { return {I32, v, {}}; }
  static F L(int64_t v) { return {I64, v, {}}; }
  static F B(bool v) { return {Bool, v, {}}; }
  static F U8(int64_t v) { return {Byte, v, {}}; }
  static F Data(std::string bytes) { return {Blob, 0, std::move(bytes)}; }
};

// Writes the low width bytes, lowest first: 0x0102 with width 2 gives 02 01. Higher bytes are
// dropped without a check.
inline void PutLittleEndian(std::vector<uint8_t>& out, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline std::vector<uint8_t> Expected(Encoding e, const std::vector<F>& fields) {
  std::vector<uint8_t> out;
  for (const F& f : fields) {
    switch (f.kind) {
      case F::I16:
        PutLittleEndian(out, static_cast<uint64_t>(f.number), 2);
        break;
      case F::I32:
        PutLittleEndian(out, static_cast<uint64_t>(f.number), 4);
        break;
      case F::I64:
        PutLittleEndian(out, static_cast<uint64_t>(f.number), 8);
        break;
      case F::Bool:
      case F::Byte:
        out.push_back(static_cast<uint8_t>(f.number));
        break;
      case F::Str:
      case F::Blob: {
        // The count is in bytes, not characters. For the text ab, UdpLibrary writes 02 00 00 00,
        // LegacyNet 02 00, and MultiplayerPackage, which stores the count plus one, 03 00 for Str
        // or 03 00 00 00 for Blob; then 61 62 follows.
        const size_t n = f.text.size();
        if (e == Encoding::UdpLibrary) PutLittleEndian(out, n, 4);
        if (e == Encoding::MultiplayerPackage) PutLittleEndian(out, n + 1, f.kind == F::Str ? 2 : 4);
        if (e == Encoding::LegacyNet) PutLittleEndian(out, n, 2);
        out.insert(out.end(), f.text.begin(), f.text.end());
        break;
      }
    }
  }
  return out;
}

// Samples.
inline JoinMatchMessage SampleJoinMatch() {
  JoinMatchMessage m;
  m.AccessToken = "tok";
  m.ConsumableSuggestionEnabled = true;
  m.MatchId = "m1";
  return m;
}

inline EndMatchPlayerResult SampleResult(std::string id, bool with_offers) {
  EndMatchPlayerResult r;
  r.Id = std::move(id);
  r.PlayerName = "Ann";
  r.TrophiesDelta = 30;
  r.SoftCurrencyDelta = 100;
  r.HardCurrencyDelta = 2;
  r.Trophies = 1030;
  // Too large for 32 bits, so a reader or writer that narrows this field would change the value.
  r.SoftCurrency = 5000000000LL;
  r.HardCurrency = 70;
  r.ConsumedItems = {{"potion", 3}};
  r.Score = 7;
  r.PlayerId = 1;
  r.TourId = "t2";
  r.Prize = EndMatchPrize(1, "silver", "t2");
  // Without offers both fields keep their defaults, so the two results in the MatchEndedMessage
  // sample cover both forms.
  if (with_offers) {
    r.Offer = MatchEndOfferMessage("o1", "Offer", "sku.o1", "gold", "double", 10, 20, 30, 40, "t2");
    r.ArenaOffer = MatchEndArenaOfferMessage(
        MatchEndOfferMessage("a1", "Arena", "sku.a1", "epic", "arena", 1, 2, 3, 4, "t3"), 5, "2024-05-01");
  }
  r.Forfeited = false;
  // Set out of alphabetical order, so sorting the keys would give other bytes than keeping the
  // order of insertion.
  r.TourInfo.Set("t2", gameplay_data::TourInfo{1030, false});
  r.TourInfo.Set("t1", gameplay_data::TourInfo{400, true});
  r.Mu = 25;
  r.Sigma = 8;
  return r;
}

// One body of the catalogue: its id, its direction, a filled sample and its reader.
struct SampleBody {
  std::string name;
  int16_t msgType;
  bool toServer;  // the body a client sends under that id; else the one it receives
  std::function<std::vector<uint8_t>(Encoding)> encode;
  std::function<void(INetworkReader&)> read;  // throws FormatError on malformed bytes
};

// The type T survives only inside the two lambdas. The sample is captured by value, so encode
// still works after this call returns; read drops the decoded value because only its success or
// exception matters.
template <typename T>
SampleBody MakeSampleBody(std::string name, int16_t msgType, bool toServer, T sample) {
  return {std::move(name), msgType, toServer, [sample](Encoding e) { return Encode(e, sample); },
          [](INetworkReader& reader) { (void)ReadMessage<T>(reader); }};
}

// Every body the match sends, each under its id.
inline std::vector<SampleBody> SampleBodies() {
  using M = GameplayMsg;
  PrepareMatchMessage prepare;
  // One entry in each map puts the encoding of an entry into the sample, which an empty map would
  // leave out.
  prepare.GameIds.Set("a", 1);
  prepare.ConsumableIds.Set(1, "boots");
  EquippedMessage equipped;
  equipped.PlayerItemIds.Set(1, "boots");
  EquippingMessage equipping;
  equipping.AccessToken = "t";
  EndMatchMessage end;
  end.ForfeitId = "x";
  GameplayCheatMessage cheat;
  cheat.MatchId = "m";
  LeftMatchMessage left;
  left.PlayerId = "p";
  // Equipped and EndMatch each appear twice, with a different body for each direction, so find a
  // body by msgType together with toServer, not by msgType alone.
  return {
      MakeSampleBody("JoinMatchMessage", M::JoinMatch, true, SampleJoinMatch()),
      MakeSampleBody("PreparingMatch", M::PreparingMatch, true, NullMessage{}),
      MakeSampleBody("ReadyForMatch", M::ReadyForMatch, true, NullMessage{}),
      MakeSampleBody("GameplayErrorMessage", M::JoinMatchError, false, GameplayErrorMessage(403, "no")),
      MakeSampleBody("EquippingMessage", M::Equipped, true, equipping),
      MakeSampleBody("EquippedMessage", M::Equipped, false, equipped),
      MakeSampleBody("InputMessage", M::Input, true,
                     InputMessage({{InputMessageType::Transmission,
                                    std::make_shared<TransmissionInput>(1, true, std::vector<uint8_t>{7, 8})}})),
      MakeSampleBody("PrepareMatchMessage", M::PrepareMatch, false, prepare),
      MakeSampleBody("StartGameMessage", M::StartMatch, false, StartGameMessage{}),
      MakeSampleBody("EndMatchMessage", M::EndMatch, true, end),
      MakeSampleBody("MatchEndedMessage", M::EndMatch, false,
                     MatchEndedMessage({SampleResult("a", true), SampleResult("b", false)})),
      MakeSampleBody("ReplayMatchEndedMessage", M::EndReplayMatch, false,
                     ReplayMatchEndedMessage({{Team::A, 1}}, {{Team::A, true}})),
      MakeSampleBody("CancelMatch", M::CancelMatch, false, NullMessage{}),
      MakeSampleBody("JoinedMatch", M::JoinedMatch, false, NullMessage{}),
      MakeSampleBody("LeftMatchMessage", M::LeftMatch, false, left),
      MakeSampleBody("GameplayCheatMessage", M::GameplayFeaturesCheat, true, cheat),
      MakeSampleBody("Healthcheck", M::Healthcheck, true, NullMessage{}),
      MakeSampleBody("LatencyLevelMessage", M::LatencyLevel, false, LatencyLevelMessage{}),
      MakeSampleBody("RequestTransmission", M::RequestTransmission, true,
                     NetcodeBody<netcode::RequestTransmission>({0, true, true, {1, 2, 3}})),
      MakeSampleBody("MatchTransmission", M::Transmission, false,
                     NetcodeBody<netcode::MatchTransmission>({1, {4, 5}, 9})),
  };
}

}  // namespace networking::testing
