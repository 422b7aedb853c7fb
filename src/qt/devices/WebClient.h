// GET and form POST, with verified TLS and limits on time and size.
#pragma once

#include <QNetworkAccessManager>
#include <QSslConfiguration>

#include "host/Host.h"

namespace qthost {

class WebClient final : public host::Web {
 public:
  static constexpr std::chrono::milliseconds kTimeLimit = std::chrono::seconds(8);
  static constexpr qint64 kLargestReply = 1024 * 1024;

  // `caFile`, unless empty, holds certificates to trust beside the system's. Throws SettingsError.
  explicit WebClient(const std::filesystem::path& caFile, std::chrono::milliseconds timeLimit = kTimeLimit);

  host::Subscription get(const std::string& url, Done done) override;
  host::Subscription post(const std::string& url, const Form& form, Done done) override;

 private:
  QNetworkRequest requestFor(const std::string& url);
  const QSslConfiguration& tls();
  QNetworkAccessManager& manager();
  host::Subscription follow(QNetworkReply* reply, Done done) const;

  QByteArray furtherCertificates_;
  std::optional<QSslConfiguration> tls_;
  std::chrono::milliseconds timeLimit_;
  std::optional<QNetworkAccessManager> manager_;  // made at the first request, to keep the start quick
};

}  // namespace qthost
