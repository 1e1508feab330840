/*
 * Builds a throwaway root and a server certificate in memory and hands both back as PEM text
 * together with the server's key. Each certificate is filled in by NewCert, given its extensions
 * by AddExtension and signed last, because the signature covers everything set before it. The
 * chosen flaw changes either the validity dates or the issuer and signing key, and leaves the rest
 * of the path as it is. Results passed to Check turn an OpenSSL failure into an exception, and the
 * unique_ptr owners then free what was already made.
 */
#include "platform/veskel/testing/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace veskel_testing {
namespace {

struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

constexpr long kValidBeforeS = 3600;  // tolerates a clock slightly behind
constexpr long kValidForS = 24 * 3600;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  return key;
}

// The issuer must already hold what `value` refers to: "hash" reads the public key of `cert`,
// "keyid" the subject key identifier of `issuer`. X509_add_ext stores a copy, so `ext` still owns
// its object and frees it here.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
  Check(ext != nullptr && X509_add_ext(cert, ext.get(), -1) == 1, "extension");
}

// Issuer null: self-issued; signing is left to Sign.
Cert NewCert(const std::string& common_name, EVP_PKEY* key, X509* issuer, bool expired = false) {
  Cert cert(X509_new());
  // X.509 versions count from zero, so 2 means version 3, the one that may carry extensions.
  Check(cert != nullptr && X509_set_version(cert.get(), 2) == 1, "certificate");
  unsigned char serial[8];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // With the top bit clear, the number encodes without an extra leading zero byte.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  Check(bn != nullptr && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr, "serial");
  BN_free(bn);
  // Normally the range is now - 3600 s to now + 86400 s. Expired, it is now - 86400 s to now -
  // 3600 s: still a well-formed range, so the date is the only thing wrong.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), expired ? -kValidForS : -kValidBeforeS);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), expired ? -kValidBeforeS : kValidForS);
  // This points into the certificate, so the entry added below changes its subject in place. A
  // self-issued certificate takes that same name as issuer, which is why the subject is filled in
  // first.
  X509_NAME* name = X509_get_subject_name(cert.get());
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0) == 1,
        "name");
  Check(X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name) == 1, "issuer");
  Check(X509_set_pubkey(cert.get(), key) == 1, "public key");
  return cert;
}

// X509_sign returns the signature's size, not 1, hence the comparison with zero.
void Sign(X509* cert, EVP_PKEY* key) { Check(X509_sign(cert, key, EVP_sha256()) > 0, "signature"); }

template <typename Write>
std::string Pem(Write write) {
  std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
  Check(bio != nullptr && write(bio.get()) == 1, "PEM");
  char* data = nullptr;
  // `data` points into the BIO's own buffer, so the string has to copy it before `bio` is freed.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

}  // namespace

TestCertificates MakeTestCertificates(const std::vector<std::string>& dns_names,
                                      const std::vector<std::string>& ip_addresses, CertificateFlaw flaw) {
  Key ca_key = NewKey();
  Cert ca = NewCert("DuelPitch Test Root", ca_key.get(), nullptr);
  AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
  Sign(ca.get(), ca_key.get());

  const bool self_signed = flaw == CertificateFlaw::kSelfSigned;
  Key server_key = NewKey();
  Cert server = NewCert("DuelPitch Test Server", server_key.get(), self_signed ? nullptr : ca.get(),
                        flaw == CertificateFlaw::kExpired);
  X509* issuer = self_signed ? server.get() : ca.get();
  EVP_PKEY* issuer_key = self_signed ? server_key.get() : ca_key.get();
  std::string alt_names;
  for (const auto& dns : dns_names) alt_names += (alt_names.empty() ? "DNS:" : ",DNS:") + dns;
  for (const auto& ip : ip_addresses) alt_names += (alt_names.empty() ? "IP:" : ",IP:") + ip;
  AddExtension(server.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
  // A self-signed certificate must be allowed to sign to count as one.
  AddExtension(server.get(), issuer, NID_key_usage,
               self_signed ? "critical,digitalSignature,keyCertSign" : "critical,digitalSignature");
  AddExtension(server.get(), issuer, NID_ext_key_usage, "serverAuth");
  if (!alt_names.empty()) AddExtension(server.get(), issuer, NID_subject_alt_name, alt_names);
  // "keyid" copies the root's subject key identifier, set above. The self-signed certificate has
  // no such identifier to copy.
  if (!self_signed) AddExtension(server.get(), issuer, NID_authority_key_identifier, "keyid");
  Sign(server.get(), issuer_key);

  TestCertificates out;
  out.ca_pem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, ca.get()); });
  out.server_chain_pem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, server.get()); });
  out.server_key_pem =
      Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, server_key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  return out;
}

}  // namespace veskel_testing
