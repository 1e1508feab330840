/*
 * Runs one plain or TLS stream as two independent chains of asynchronous operations. Start begins
 * both: ReadMore re-arms itself after each read and passes on complete frames, while Flush writes
 * the queue and calls itself again when a write ends. Pending operations hold a shared_ptr to the
 * connection, so one must own it before Handshake or Start is called. Failures in either chain
 * meet in Fail. There is no lock, so calls belong on the io_context's thread.
 */
#include "platform/veskel/connection.h"

namespace veskel {
namespace {

// One read takes what the kernel has, up to this; frames larger than it arrive over several reads.
constexpr size_t kReadChunkBytes = 64 * 1024;

std::variant<asio::ip::tcp::socket, asio::ssl::stream<asio::ip::tcp::socket>> MakeStream(asio::io_context& io,
                                                                                         asio::ssl::context* tls) {
  if (tls)
    return std::variant<asio::ip::tcp::socket, asio::ssl::stream<asio::ip::tcp::socket>>(std::in_place_index<1>, io,
                                                                                         *tls);
  return std::variant<asio::ip::tcp::socket, asio::ssl::stream<asio::ip::tcp::socket>>(std::in_place_index<0>, io);
}

}  // namespace

Connection::Connection(asio::io_context& io, asio::ssl::context* tls, uint32_t max_body_bytes)
    : stream_(MakeStream(io, tls)), reader_(max_body_bytes), read_buffer_(kReadChunkBytes) {}

asio::ip::tcp::socket& Connection::Socket() {
  if (auto* tls = std::get_if<TlsStream>(&stream_)) return tls->next_layer();
  return std::get<asio::ip::tcp::socket>(stream_);
}

SSL* Connection::NativeTls() {
  auto* tls = std::get_if<TlsStream>(&stream_);
  return tls ? tls->native_handle() : nullptr;
}

void Connection::Handshake(asio::ssl::stream_base::handshake_type type, HandshakeHandler done) {
  auto self = shared_from_this();
  auto* tls = std::get_if<TlsStream>(&stream_);
  if (!tls) {
    // Posted instead of called, so that `done` does not run inside this call in plain mode either.
    asio::post(Socket().get_executor(), [self, done = std::move(done)] { done(asio::error_code()); });
    return;
  }
  tls->async_handshake(type, [self, done = std::move(done)](const asio::error_code& ec) { done(ec); });
}

void Connection::Start(FrameHandler on_frame, CloseHandler on_close) {
  on_frame_ = std::move(on_frame);
  on_close_ = std::move(on_close);
  started_ = true;
  ReadMore();
  // A Send before Start leaves its bytes in outbox_, since Flush returns while started_ is false;
  // this writes them.
  Flush();
}

void Connection::Close() {
  if (closed_) return;
  // Set before the socket closes: a pending read or write still completes afterwards, and its
  // handler returns on this flag.
  closed_ = true;
  asio::error_code ignored;
  Socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  Socket().close(ignored);
}

void Connection::Finish() {
  finishing_ = true;
  Flush();
}

void Connection::Fail(const char* code, const std::string& description) {
  if (closed_) return;
  // Closing first makes a Send from the close handler a no-op and keeps a second failure from
  // being reported.
  Close();
  if (on_close_) on_close_(code, description);
}

void Connection::ReadMore() {
  auto self = shared_from_this();
  auto on_read = [self](const asio::error_code& ec, size_t n) {
    if (self->closed_) return;
    if (ec) {
      self->Fail(kNetConnectionLost, ec == asio::error::eof ? std::string("closed by the peer") : ec.message());
      return;
    }
    self->reader_.Append(std::string_view(self->read_buffer_.data(), n));
    Frame frame;
    for (;;) {
      switch (self->reader_.Next(frame)) {
        case FrameReader::Result::kFrame:
          // A finishing connection still parses, so a malformed frame closes it even then.
          if (!self->finishing_) self->on_frame_(frame);
          // The handler may have called Close; the frames left in the buffer must not reach it
          // then.
          if (self->closed_) return;
          continue;
        case FrameReader::Result::kMalformed:
          self->Fail(kNetProtocolError, "malformed or oversized frame");
          return;
        case FrameReader::Result::kNeedMore:
          break;
      }
      break;
    }
    self->ReadMore();
  };
  std::visit([&](auto& s) { s.async_read_some(asio::buffer(read_buffer_), std::move(on_read)); }, stream_);
}

void Connection::Flush() {
  if (writing_ || closed_ || !started_) return;
  if (outbox_.empty()) {
    // The peer sees the end of the stream after the last byte; reading goes on until it closes too.
    asio::error_code ignored;
    if (finishing_) Socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    return;
  }
  writing_ = true;
  // async_write reads in_flight_ until it completes, so a Send meanwhile must append to outbox_,
  // where growth cannot move those bytes. Three such Sends leave together in the next write.
  in_flight_.swap(outbox_);
  outbox_.clear();
  auto self = shared_from_this();
  auto on_written = [self](const asio::error_code& ec, size_t) {
    self->writing_ = false;
    self->in_flight_.clear();
    if (self->closed_) return;
    if (ec) {
      self->Fail(kNetConnectionLost, ec.message());
      return;
    }
    self->Flush();
  };
  std::visit([&](auto& s) { asio::async_write(s, asio::buffer(in_flight_), std::move(on_written)); }, stream_);
}

}  // namespace veskel
