// Just enough HTTP for one web service: a single route, and one request for each connection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sandbox/web/Certificate.h"

class QTcpServer;
class QTcpSocket;

namespace sandbox {

enum class HttpStatus { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404 };

// The decoded values of a request, be they in the query, in a form or in the path as /name/value pairs.
struct HttpFields {
  std::map<std::string, std::string> values;

  // Empty when absent.
  std::string operator[](const std::string& name) const;
};

struct HttpResponse {
  HttpStatus status = HttpStatus::Ok;
  std::string contentType = "text/plain";
  std::string body;
};

struct HttpRoute {
  std::string method;
  std::string path;
  std::function<HttpResponse(const HttpFields&)> answer;
};

class HttpServer {
 public:
  // Speaks TLS when it is given a certificate. Throws std::runtime_error when it cannot listen.
  explicit HttpServer(HttpRoute route, const Certificate* certificate = nullptr);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::string hostAndPort() const;
  std::string address() const { return scheme_ + "://" + hostAndPort(); }

 private:
  void serve(QTcpSocket& socket) const;

  HttpRoute route_;
  std::string scheme_;
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace sandbox
