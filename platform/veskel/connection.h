#pragma once

// Connection is one TCP stream, plain or inside TLS, cut into session frames:
// it reads frames and hands each to its frame handler, and writes what the
// owner appends, coalescing writes. The first failure (the peer closing, a
// socket error, a malformed or oversized frame) closes it and reaches the
// close handler once. After Close() no handler runs. Handlers run inside the
// io_context's handlers, on the thread that runs it. Shared between the
// client and the test server; not part of the public surface.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/veskel/asio.h"
#include "platform/veskel/frame_codec.h"

namespace veskel {

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using FrameHandler = std::function<void(Frame&)>;
  // (NetworkError code, description)
  using CloseHandler = std::function<void(const char* code, const std::string& description)>;
  using HandshakeHandler = std::function<void(const asio::error_code&)>;

  // `tls` null: plain TCP. The context must outlive the connection.
  Connection(asio::io_context& io, asio::ssl::context* tls, uint32_t max_body_bytes);

  asio::ip::tcp::socket& Socket();
  // The TLS session, null in plain mode.
  SSL* NativeTls();

  // TLS: runs the TLS handshake as client or server; plain: `done` runs from a later handler with success.
  void Handshake(asio::ssl::stream_base::handshake_type type, HandshakeHandler done);
  // Starts reading frames.
  void Start(FrameHandler on_frame, CloseHandler on_close);
  // Appends bytes through `append` (e.g. AppendRequest) and writes them.
  template <typename F>
  void Send(F&& append) {
    if (closed_) return;
    append(outbox_);
    Flush();
  }
  void Close();
  // Writes what is queued, then ends the stream gracefully; frames that arrive meanwhile are dropped.
  void Finish();
  bool IsOpen() const { return !closed_; }

 private:
  using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

  void ReadMore();
  void Flush();
  void Fail(const char* code, const std::string& description);

  std::variant<asio::ip::tcp::socket, TlsStream> stream_;
  FrameReader reader_;
  std::vector<char> read_buffer_;
  FrameHandler on_frame_;
  CloseHandler on_close_;
  std::string outbox_;
  std::string in_flight_;
  bool started_ = false;
  bool writing_ = false;
  bool finishing_ = false;
  bool closed_ = false;
};

}  // namespace veskel
