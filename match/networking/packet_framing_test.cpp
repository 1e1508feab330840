// Framing on each transport, received-packet wrappers, and delivery to
// handlers: an unknown id or a malformed body is dropped, never fatal.

#include "match/networking/packet_framing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/networking/gameplay_msg.h"
#include "match/networking/message_handlers.h"
#include "match/networking/wire_test_support.h"

namespace networking {
namespace {

using Bytes = std::vector<uint8_t>;

// The id 1010 is 0x03F2 and goes low byte first, as F2 03. NullMessage adds nothing, so what
// remains is exactly each transport's own head.
TEST(PacketFraming, AnEmptyBodyIsTheIdAloneOrTheLengthAndTheId) {
  UdpLibraryNetworkWriterWrapper udp;
  ASSERT_TRUE(FrameUdpLibraryPacket(udp, GameplayMsg::ReadyForMatch, NullMessage{}));
  EXPECT_EQ(udp.ToArray(), (Bytes{0xF2, 0x03}));

  LegacyNetNetworkWriterWrapper legacy;
  ASSERT_TRUE(FrameLegacyNetMessage(legacy, GameplayMsg::ReadyForMatch, NullMessage{}));
  EXPECT_EQ(legacy.ToArray(), (Bytes{0, 0, 0xF2, 0x03}));

  MultiplayerPackageNetworkWriterWrapper package;
  ASSERT_TRUE(FrameMultiplayerPackageBody(package, NullMessage{}));
  EXPECT_TRUE(package.ToArray().empty());
}

// Frames the same message twice into one writer. Without the reset, the second result would carry
// the first message's 9 bytes in front.
TEST(PacketFraming, TheLegacyLengthCountsTheBodyAndTheWriterIsResetPerMessage) {
  LegacyNetNetworkWriterWrapper writer;
  LeftMatchMessage left;
  left.PlayerId = "abc";
  ASSERT_TRUE(FrameLegacyNetMessage(writer, GameplayMsg::LeftMatch, left));
  ASSERT_TRUE(FrameLegacyNetMessage(writer, GameplayMsg::LeftMatch, left));
  const Bytes bytes = writer.ToArray();
  // Length 5 covers the string's two-byte length and its three letters; the id 5010 is 0x1392,
  // written 92 13.
  EXPECT_EQ(bytes, (Bytes{5, 0, 0x92, 0x13, 3, 0, 'a', 'b', 'c'}));

  const LegacyNetFrame frame = SplitLegacyNetMessage(bytes);
  EXPECT_EQ(frame.msgType, GameplayMsg::LeftMatch);
  EXPECT_EQ(frame.frameBytes, bytes.size());
  EXPECT_EQ(testing::Decode<LeftMatchMessage>(testing::Encoding::LegacyNet, frame.body).PlayerId, "abc");
  // Announces 9 body bytes, but only one follows the four-byte head.
  EXPECT_THROW(SplitLegacyNetMessage(Bytes{9, 0, 1, 1, 0}), FormatError);
}

// Two separate limits are tested: one string too long for the LegacyNet encoding, and a body whose
// strings each fit but whose sum does not.
TEST(PacketFraming, ABodyTheEncodingCannotCarryIsNotFramed) {
  LeftMatchMessage huge;
  huge.PlayerId = std::string(40000, 'x');
  LegacyNetNetworkWriterWrapper legacy;
  EXPECT_FALSE(FrameLegacyNetMessage(legacy, GameplayMsg::LeftMatch, huge));
  EXPECT_FALSE(legacy.Error().empty());
  EXPECT_FALSE(EncodeLoopbackBody(huge).has_value());

  RawMessage too_long_body([](INetworkWriter& w) {
    // Each 30000-character string is accepted alone; three of them with their two-byte lengths
    // make 90006 bytes, more than a uint16 can announce.
    for (int i = 0; i < 3; ++i) w.Write(std::string(30000, 'y'));
  });
  EXPECT_FALSE(FrameLegacyNetMessage(legacy, 1, too_long_body));
  // Finding this text also shows that the reset cleared the string failure left by the previous
  // call, which would otherwise have ended the framing before the length check.
  EXPECT_NE(legacy.Error().find("body too long"), std::string::npos);

  UdpLibraryNetworkWriterWrapper udp;
  // The same 40000-character string is fine here, so the limit belongs to the encoding and not to
  // the message.
  EXPECT_TRUE(FrameUdpLibraryPacket(udp, GameplayMsg::LeftMatch, huge));
}

TEST(PacketFraming, TheLoopbackBodyIsTheLegacyEncodingWithoutIdOrLength) {
  const auto bytes = EncodeLoopbackBody(testing::SampleJoinMatch());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, testing::Encode(testing::Encoding::LegacyNet, testing::SampleJoinMatch()));
}

// Sends a framed packet through the receiving wrapper, so writer and reader must agree on where
// the id ends and the body starts.
TEST(NetworkMessages, AUdpPacketIsReadAsItsIdAndABodyReader) {
  UdpLibraryNetworkWriterWrapper writer;
  ASSERT_TRUE(FrameUdpLibraryPacket(writer, GameplayMsg::JoinMatch, testing::SampleJoinMatch()));
  auto message =
      UdpLibraryNetworkMessageWrapper::FromPacket(writer.Writer().Bytes(), std::make_shared<NullNetworkConnection>());
  EXPECT_EQ(message->msgType(), GameplayMsg::JoinMatch);
  EXPECT_EQ(message->ReadMessage<JoinMatchMessage>(), testing::SampleJoinMatch());
  // One byte cannot hold the two-byte id.
  EXPECT_THROW(UdpLibraryNetworkMessageWrapper::FromPacket(Bytes{1}, std::make_shared<NullNetworkConnection>()),
               FormatError);
}

// A connection stub whose id tells it apart from the null connection; sends report success and go
// nowhere.
class FixedIdConnection final : public INetworkConnection {
 public:
  explicit FixedIdConnection(int32_t id) : id_(id) {}
  int32_t connectionId() const override { return id_; }
  int32_t Latency() const override { return 0; }
  bool Send(int16_t, const IMessageBase&) override { return true; }
  bool SendUnreliable(int16_t, const IMessageBase&) override { return true; }
  void Disconnect() override {}
  void Dispose() override {}

 private:
  int32_t id_;
};

TEST(NetworkMessages, AGenericMessageKeepsTheBodyAndNamesTheChosenConnection) {
  MultiplayerPackageMessage envelope{GameplayMsg::LeftMatch,
                                     testing::Encode(testing::Encoding::MultiplayerPackage, LeftMatchMessage{})};
  auto inner =
      std::make_shared<MultiplayerPackageNetworkMessageWrapper>(envelope, std::make_shared<NullNetworkConnection>());
  // The inner message has a different connection, so the -1 below can only come from the one
  // passed here.
  GenericNetworkMessage generic(inner, std::make_shared<FixedIdConnection>(-1));
  EXPECT_EQ(generic.msgType(), GameplayMsg::LeftMatch);
  EXPECT_EQ(generic.conn().connectionId(), -1);
  EXPECT_EQ(generic.ReadMessage<LeftMatchMessage>().PlayerId, "");
}

// Walks the table through its three outcomes: handled, no handler, and malformed body.
TEST(HandlerTable, DeliversByIdReplacesOnReRegisterAndDropsWhatItCannotRead) {
  ServerHandlerTable handlers;
  std::vector<std::string> seen;
  handlers.Register(GameplayMsg::LeftMatch, [&](INetworkMessage& m) {
    seen.push_back("first " + m.ReadMessage<LeftMatchMessage>().PlayerId);
    return HandlerResult{};
  });
  // Registering the same id again replaces the first handler, so only "second p" is seen.
  handlers.Register(GameplayMsg::LeftMatch, [&](INetworkMessage& m) {
    seen.push_back("second " + m.ReadMessage<LeftMatchMessage>().PlayerId);
    handlers.Unregister(GameplayMsg::LeftMatch);  // a handler may remove itself
    return HandlerResult{};
  });
  LeftMatchMessage left;
  left.PlayerId = "p";
  LegacyNetNetworkMessageWrapper good(GameplayMsg::LeftMatch, testing::Encode(testing::Encoding::LegacyNet, left),
                                      std::make_shared<NullNetworkConnection>());
  EXPECT_EQ(handlers.Dispatch(good.msgType(), nullptr, good), DispatchOutcome::Handled);
  EXPECT_EQ(seen, (std::vector<std::string>{"second p"}));
  EXPECT_FALSE(handlers.Contains(GameplayMsg::LeftMatch));

  LegacyNetNetworkMessageWrapper no_handler(0, Bytes{}, std::make_shared<NullNetworkConnection>());
  EXPECT_EQ(handlers.Dispatch(no_handler.msgType(), nullptr, no_handler), DispatchOutcome::NoHandler);

  ClientHandlerTable client;
  bool called = false;
  client.Register(GameplayMsg::JoinMatchError,
                  TypedHandler<GameplayErrorMessage>([&](const GameplayErrorMessage&) { called = true; }));
  // Two bytes are fewer than a GameplayErrorMessage reads. The typed handler decodes the body
  // before it calls its callback, so the callback must stay unrun.
  const Bytes short_body = {0x94, 0x01};
  LegacyNetNetworkReaderWrapper reader(short_body);
  std::string error;
  EXPECT_EQ(client.Dispatch(GameplayMsg::JoinMatchError, &error, static_cast<INetworkReader&>(reader)),
            DispatchOutcome::Malformed);
  EXPECT_FALSE(called);
  EXPECT_NE(error.find("read past the end"), std::string::npos);
}

// Guards the lifetime rule for handlers that replace themselves: the old closure must outlive its
// own call, yet must not be kept once no run is left.
TEST(HandlerTable, AHandlerReplacedWhileItRunsLivesToTheEndOfTheOutermostRunOnly) {
  ServerHandlerTable handlers;
  auto capture = std::make_shared<std::string>("old");
  // Taken before the pointer is moved into the handler, so it expires exactly when the last copy
  // of the old closure is destroyed.
  const std::weak_ptr<std::string> old_capture = capture;
  std::vector<std::string> seen;
  handlers.Register(GameplayMsg::LeftMatch, [&, capture = std::move(capture)](INetworkMessage&) {
    handlers.Register(GameplayMsg::LeftMatch, [&](INetworkMessage&) {
      seen.push_back("new");
      return HandlerResult{};
    });
    seen.push_back(*capture);  // its own state, after the replacement
    return HandlerResult{};
  });
  LegacyNetNetworkMessageWrapper message(GameplayMsg::LeftMatch, Bytes{}, std::make_shared<NullNetworkConnection>());
  {
    // The transport's way: found under a run, called without sharing it.
    const ServerHandlerTable::Running outer(handlers);
    // The first delivery runs the old handler, which registers the new one; the direct call after
    // it must then find the new one.
    EXPECT_EQ(handlers.Dispatch(message.msgType(), nullptr, message), DispatchOutcome::Handled);
    EXPECT_FALSE(old_capture.expired());  // the outer run still holds it
    (*handlers.Find(GameplayMsg::LeftMatch))(message);
  }
  // The end of the outer run is what releases the replaced handler.
  EXPECT_TRUE(old_capture.expired());
  EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
}

}  // namespace
}  // namespace networking
