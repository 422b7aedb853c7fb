// The TLS identity of the list services, made anew at every start.
#pragma once

#include <string>

namespace sandbox {

struct Certificate {
  std::string certificatePem;
  std::string keyPem;  // never leaves the process
};

// Self-signed, for 127.0.0.1 alone. Throws std::runtime_error.
Certificate makeLoopbackCertificate();

}  // namespace sandbox
