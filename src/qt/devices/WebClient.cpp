/*
 * Sends GET and form POST requests and hands back either a body or a short failure text. Both
 * methods build their request in requestFor and pass the reply to follow, which ends it at the
 * time limit, at the size limit or when it finishes by itself. The TLS configuration and the
 * network manager are made when first needed and then kept.
 */
#include "qt/devices/WebClient.h"

#include <QFile>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

#include "host/Concat.h"
#include "host/Url.h"

namespace qthost {
namespace {

// Qt's own error text quotes the address, and with it the token.
std::optional<std::string> failureOf(const QNetworkReply& reply) {
  // Without an HTTP answer the attribute is missing and reads as 0, and the network error below
  // decides. A 404 becomes "HTTP status 404", while 204 passes, as 204 / 100 is 2.
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 0 && status / 100 != 2) return host::concat("HTTP status ", status);
  switch (reply.error()) {
    case QNetworkReply::NoError: return std::nullopt;
    case QNetworkReply::SslHandshakeFailedError:
      return "no secure connection, or its certificate is not trusted";
    // This is what the empty address that requestFor puts in for one without a host leads to.
    case QNetworkReply::ProtocolUnknownError: return "its address is not set";
    // The name of the enum value, such as ConnectionRefusedError, holds nothing of the address.
    default: return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
  }
}

}  // namespace

WebClient::WebClient(const std::filesystem::path& caFile, std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit) {
  if (caFile.empty()) return;
  QFile file(caFile);
  if (file.open(QIODevice::ReadOnly)) furtherCertificates_ = file.readAll();
  // A file that cannot be opened leaves the bytes empty, so it ends in this same error.
  if (!furtherCertificates_.contains("-----BEGIN CERTIFICATE-----")) {
    throw host::SettingsError(caFile.string() + ": app/ca_file must hold a certificate in PEM form");
  }
}

host::Subscription WebClient::get(const std::string& url, Done done) {
  return follow(manager().get(requestFor(url)), std::move(done));
}

host::Subscription WebClient::post(const std::string& url, const Form& form, Done done) {
  QNetworkRequest request = requestFor(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return follow(manager().post(request, QByteArray::fromStdString(host::queryString(form))), std::move(done));
}

QNetworkRequest WebClient::requestFor(const std::string& url) {
  const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url));
  // Without a host Qt would read a local file.
  QNetworkRequest request(address.host().isEmpty() ? QUrl() : address);
  // Other requests keep Qt's default configuration and do not pay for reading the system's
  // certificates.
  if (address.scheme() == "https" && !furtherCertificates_.isEmpty()) request.setSslConfiguration(tls());
  return request;
}

// Kept, since reading the system's certificates takes longer than several frames.
const QSslConfiguration& WebClient::tls() {
  if (tls_) return *tls_;
  tls_ = QSslConfiguration::defaultConfiguration();
  // The system's certificates are listed explicitly, so that the further ones add to them and do
  // not replace them.
  tls_->addCaCertificates(QSslConfiguration::systemCaCertificates() +
                          QSslCertificate::fromData(furtherCertificates_));
  return *tls_;
}

QNetworkAccessManager& WebClient::manager() { return manager_ ? *manager_ : manager_.emplace(); }

host::Subscription WebClient::follow(QNetworkReply* reply, Done done) const {
  host::Callback<const host::WebReply&> callback;
  host::Subscription subscription = callback.subscribe(std::move(done));
  const auto giveUp = [reply, callback](const char* reason) {
    // Must come before abort(), which makes the reply emit `finished`; the handler below would
    // otherwise report the cancelling instead of this reason.
    callback.finish({.failure = reason});
    reply->abort();
  };
  // The reply is the context object, so the timer's call lapses once the reply is deleted.
  QTimer::singleShot(timeLimit_, reply, [giveUp] { giveUp("no answer in time"); });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, giveUp] {
    // Nothing is read before the end, so bytesAvailable() is the size of the body so far. Exactly
    // 1 MiB is still accepted.
    if (reply->bytesAvailable() > kLargestReply) giveUp("the reply is too large");
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, callback] {
    const auto failure = failureOf(*reply);
    // On failure the body, such as a server's error page, is dropped.
    if (callback.wanted()) callback.finish({failure ? "" : reply->readAll().toStdString(), failure});
    // Not deleted directly, since this runs inside the reply's own signal.
    reply->deleteLater();
  });
  return subscription;
}

}  // namespace qthost
