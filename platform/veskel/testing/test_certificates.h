#pragma once

// Certificates for TLS tests, made in memory with OpenSSL when a test runs: a
// root authority and a server certificate it signed, valid from an hour ago
// for a day. Nothing is read from or written to disk.

#include <string>
#include <vector>

namespace veskel_testing {

struct TestCertificates {
  std::string ca_pem;            // the root certificate clients trust
  std::string server_chain_pem;  // the server's certificate
  std::string server_key_pem;    // its private key
};

// What is wrong with the server certificate, for the tests of refusals.
enum class CertificateFlaw {
  kNone,
  kExpired,     // valid until an hour ago
  kSelfSigned,  // signed with its own key; ca_pem is still the root's
};

// The server certificate names `dns_names` and `ip_addresses` as subject alternative names.
// Throws std::runtime_error when OpenSSL fails.
TestCertificates MakeTestCertificates(const std::vector<std::string>& dns_names = {"localhost"},
                                      const std::vector<std::string>& ip_addresses = {"127.0.0.1"},
                                      CertificateFlaw flaw = CertificateFlaw::kNone);

}  // namespace veskel_testing
