/*
 * Builds a self-signed P-256 certificate in memory and returns it with its key as PEM text. Failed
 * OpenSSL calls become exceptions through require, and own ties each new object to its release
 * function, so that nothing leaks when a later step throws.
 */
#include "sandbox/web/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 90 * kDay;
constexpr unsigned char kCommonName[] = "Companion sandbox";

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not make a certificate");
}

template <class T>
auto own(T* object, void (*release)(T*)) {
  require(object != nullptr);
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void addExtension(X509* certificate, int kind, const char* value) {
  const auto extension = own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
  // The certificate takes a copy, so the extension is still freed here; -1 appends it after the
  // others.
  require(X509_add_ext(certificate, extension.get(), -1));
}

std::string textWrittenBy(const auto& write) {
  // BIO_free returns an int and would not fit own, which wants a release function that returns
  // void.
  const auto memory = own(BIO_new(BIO_s_mem()), BIO_free_all);
  require(write(memory.get()));
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to the BIO and has no terminating zero, so it is copied by length before the
  // BIO goes.
  return std::string(text, length);
}

}  // namespace

Certificate makeLoopbackCertificate() {
  const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto owner = own(X509_new(), X509_free);
  X509* certificate = owner.get();

  require(X509_set_version(certificate, X509_VERSION_3));
  require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
  // Starting a day back lets a client whose clock runs slightly behind accept it.
  require(X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay));
  require(X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime));
  X509_NAME* name = X509_get_subject_name(certificate);
  require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, kCommonName, -1, -1, 0));
  // Issuer and subject must be the same name in a self-signed certificate.
  require(X509_set_issuer_name(certificate, name));
  require(X509_set_pubkey(certificate, key.get()));
  addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  addExtension(certificate, NID_ext_key_usage, "serverAuth");
  // The signature covers all the fields set above, so it has to come last.
  require(X509_sign(certificate, key.get(), EVP_sha256()));

  return {
      .certificatePem = textWrittenBy([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }),
      .keyPem = textWrittenBy([&](BIO* out) {
        // With no cipher and no passphrase, the key is written unencrypted.
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
      }),
  };
}

}  // namespace sandbox
