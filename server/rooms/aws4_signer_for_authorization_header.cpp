/*
 * Builds the Authorization value in the standard's order: complete the headers, hash the canonical
 * request, sign that hash together with time and scope, then format the result.
 */
#include "server/rooms/aws4_signer_for_authorization_header.h"

namespace server::rooms {

std::string AWS4SignerForAuthorizationHeader::ComputeSignature(SignerHeaders& headers, std::string_view queryParameters,
                                                               std::string_view bodyHash, std::string_view awsAccessKey,
                                                               std::string_view awsSecretKey) const {
  const auto [timestamp, date_stamp] = Timestamps();
  // Both headers must be in the map before the canonical request is built, or the signature would
  // not cover them. Repeated calls replace them instead of adding more.
  headers.Set("X-Amz-Date", timestamp);
  headers.Set("Host", GetEndpointUri().HostHeader());

  const std::string canonical_request = CanonicalRequest(headers, CanonicalizeQuery(queryParameters), bodyHash);
  const std::string scope = Scope(date_stamp);
  const std::string algorithm = std::string(kScheme) + "-" + std::string(kAlgorithm);
  const std::string string_to_sign = algorithm + "\n" + timestamp + "\n" + scope + "\n" + HashHex(canonical_request);
  const std::string signature = ToHex(Hmac(DeriveSigningKey(awsSecretKey, date_stamp), string_to_sign));

  return algorithm + " " + "Credential=" + std::string(awsAccessKey) + "/" + scope + ", " +
         "SignedHeaders=" + CanonicalizeHeaderNames(headers) + ", " + "Signature=" + signature;
}

}  // namespace server::rooms
