/*
 * Answers one route over plain TCP or TLS, within Qt's event loop. Whenever bytes arrive, serve
 * looks at everything the socket holds and parses it from the start, until a whole request is
 * there. Then answer checks method and path, gathers the fields and calls the route's function,
 * and respond writes the result and closes the connection. The socket's own buffer is the only
 * state of an unfinished request.
 */
#include "sandbox/web/HttpServer.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <optional>

#include "host/Concat.h"
#include "sandbox/Loopback.h"

namespace sandbox {
namespace {

constexpr qsizetype kMaxRequestSize = 64 * 1024;
constexpr QByteArrayView kEndOfHeaders = "\r\n\r\n";
// In lower case, because contentLength lowers each line before it compares.
constexpr QByteArrayView kLengthHeader = "content-length:";

struct HttpRequest {
  QByteArray method;
  QByteArray path;
  QByteArray query;
  QByteArray body;
};

qsizetype contentLength(const QByteArrayList& headerLines) {
  for (const QByteArray& line : headerLines) {
    // The trim also removes the '\r' that splitting at '\n' leaves behind. A value that is no
    // number reads as 0, which means no body.
    if (line.toLower().startsWith(kLengthHeader)) return line.mid(kLengthHeader.size()).trimmed().toUInt();
  }
  return 0;
}

// Nothing while more bytes are due.
std::optional<HttpRequest> parseRequest(const QByteArray& bytes) {
  const qsizetype headersEnd = bytes.indexOf(kEndOfHeaders);
  if (headersEnd < 0) return std::nullopt;
  const QByteArrayList lines = bytes.left(headersEnd).split('\n');
  const QByteArray body = bytes.mid(headersEnd + kEndOfHeaders.size());
  const qsizetype length = contentLength(lines);
  if (body.size() < length) return std::nullopt;

  const QByteArrayList words = lines.first().split(' ');
  // A request line without a second word gives an empty path, which then matches no route.
  const QByteArray path = words.value(1).split('?').first();
  // For "/a?x=1" the path takes 2 characters and the query starts at 3, after the '?'. Without a
  // query, mid starts past the end and gives nothing. Bytes beyond the stated length are ignored.
  return HttpRequest{words.first(), path, words.value(1).mid(path.size() + 1), body.left(length)};
}

std::string decoded(const QByteArray& text) { return QByteArray::fromPercentEncoding(text).toStdString(); }

void addFormFields(HttpFields& fields, QByteArray form) {
  // Plus signs and separators are dealt with before decoding, so that an escaped "%2B" or "%26"
  // stays part of its value.
  for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
    const qsizetype equals = pair.indexOf('=');
    // Pairs without '=' or without a name are skipped; of two equal names the later one wins.
    if (equals > 0) fields.values[decoded(pair.left(equals))] = decoded(pair.mid(equals + 1));
  }
}

void addPathFields(HttpFields& fields, const QByteArray& pairs) {
  const QByteArrayList steps = pairs.split('/');
  // A last name without a value is left out: "a/1/b" gives only a=1.
  for (qsizetype name = 0; name + 1 < steps.size(); name += 2) {
    fields.values[decoded(steps[name])] = decoded(steps[name + 1]);
  }
}

HttpResponse answer(const HttpRoute& route, const HttpRequest& request) {
  const QByteArray prefix = QByteArray::fromStdString(route.path) + '/';
  // The added slashes make the match end at a whole step: "/data" and "/data/x/1" fit the route
  // "/data", but "/database" does not.
  if (request.method.toStdString() != route.method || !(request.path + '/').startsWith(prefix)) {
    return {.status = HttpStatus::NotFound, .body = "no such page"};
  }
  HttpFields fields;
  addPathFields(fields, request.path.mid(prefix.size()));
  // Runs after the path fields, so a form or query value replaces a path value of the same name.
  addFormFields(fields, route.method == "POST" ? request.body : request.query);
  return route.answer(fields);
}

void respond(QTcpSocket& socket, const HttpResponse& response) {
  const std::string text = host::concat(
      "HTTP/1.1 ", static_cast<int>(response.status), response.status == HttpStatus::Ok ? " OK" : " Error",
      "\r\nContent-Type: ", response.contentType, "; charset=utf-8\r\nContent-Length: ", response.body.size(),
      "\r\nConnection: close\r\n\r\n", response.body);
  // Bytes that arrive after this must not bring about a second answer on the same socket.
  QObject::disconnect(&socket, &QTcpSocket::readyRead, nullptr, nullptr);
  socket.write(text.data(), std::ssize(text));
  // Closes only after the pending bytes are written.
  socket.disconnectFromHost();
}

std::unique_ptr<QTcpServer> secureServer(const Certificate& certificate) {
  if (!QSslSocket::supportsSsl()) throw std::runtime_error("Qt finds no TLS library; install libssl3");
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(certificate.certificatePem)));
  configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(certificate.keyPem), QSsl::Ec));
  // Clients carry no certificate of their own.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(configuration);
  return server;
}

}  // namespace

std::string HttpFields::operator[](const std::string& name) const {
  const auto field = values.find(name);
  return field == values.end() ? "" : field->second;
}

// The handlers hold this, so the server has to stay where it was built. They are bound to server_
// and its sockets and end with them.
HttpServer::HttpServer(HttpRoute route, const Certificate* certificate)
    : route_(std::move(route)),
      scheme_(certificate ? "https" : "http"),
      server_(certificate ? secureServer(*certificate) : std::make_unique<QTcpServer>()) {
  listenOnFreePort(*server_);
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
    // One signal may stand for several waiting connections.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(*socket); });
    }
  });
}

// Defined here because QTcpServer is an incomplete type in the header, and unique_ptr needs the
// whole type to delete it.
HttpServer::~HttpServer() = default;

std::string HttpServer::hostAndPort() const { return host::concat(kLoopback, ':', server_->serverPort()); }

void HttpServer::serve(QTcpSocket& socket) const {
  if (socket.bytesAvailable() > kMaxRequestSize) {
    return respond(socket, {.status = HttpStatus::BadRequest, .body = "request too large"});
  }
  // Peeking leaves the bytes in the buffer, so an incomplete request is read again from its start
  // when more arrive.
  if (const auto request = parseRequest(socket.peek(kMaxRequestSize)))
    respond(socket, answer(route_, *request));
}

}  // namespace sandbox
