#include "qt/devices/WebClient.h"

#include <gmock/gmock.h>

#include <QTcpServer>
#include <QTemporaryFile>

#include "drive/Waiting.h"
#include "sandbox/web/HttpServer.h"

namespace qthost {
namespace {

using namespace std::chrono_literals;
using sandbox::HttpFields;
using sandbox::HttpResponse;
using sandbox::HttpServer;
using testing::HasSubstr;
using testing::Optional;

host::WebReply post(WebClient& web, const std::string& url) {
  host::WebReply reply{.failure = "never answered"};
  const host::Subscription request =
      web.post(url, {{"name", "a&b 云+"}}, [&](const host::WebReply& got) { reply = got; });
  drive::waitUntil([&] { return !request.pending(); });
  return reply;
}

TEST(RealWeb, SpeaksTlsOnlyWithWhomItTrusts) {
  const auto certificate = sandbox::makeLoopbackCertificate();
  const HttpServer server(
      {"POST", "/echo", [](const HttpFields& form) { return HttpResponse{.body = form["name"]}; }},
      &certificate);
  QTemporaryFile caFile;
  caFile.open();
  caFile.write(certificate.certificatePem.c_str());
  caFile.close();

  WebClient trusting(caFile.fileName().toStdString());
  EXPECT_EQ(post(trusting, server.address() + "/echo").body, "a&b 云+");
  WebClient wary({});
  EXPECT_THAT(post(wary, server.address() + "/echo").failure, Optional(HasSubstr("not trusted")));
}

TEST(RealWeb, NamesEachFailureWithoutTheAddress) {
  const HttpServer huge({"POST", "/huge", [](const HttpFields&) {
                           return HttpResponse{.body = std::string(WebClient::kLargestReply + 1, 'x')};
                         }});
  WebClient web({});
  EXPECT_EQ(post(web, huge.address() + "/huge").failure, "the reply is too large");
  EXPECT_EQ(post(web, huge.address() + "/token/secret").failure, "HTTP status 404");
  EXPECT_EQ(post(web, "/etc/passwd").failure, "its address is not set");

  QTcpServer silent;
  silent.listen(QHostAddress::LocalHost);
  const std::string address = "http://127.0.0.1:" + std::to_string(silent.serverPort());
  WebClient impatient({}, 50ms);
  EXPECT_EQ(post(impatient, address).failure, "no answer in time");
  silent.close();
  EXPECT_EQ(post(web, address).failure, "ConnectionRefusedError");
}

}  // namespace
}  // namespace qthost
