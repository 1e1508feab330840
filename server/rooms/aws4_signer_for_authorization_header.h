#pragma once

// AWS4SignerForAuthorizationHeader signs one request with Signature Version 4
// in its Authorization-header form. ComputeSignature adds the request's
// "X-Amz-Date" and "Host" headers to the given map, signs every header the
// map then holds, and answers the Authorization value. The secret key is used
// for the signing key only: it is never logged, stored or put into a text.

#include <string>
#include <string_view>

#include "server/rooms/aws4_signer_base.h"

namespace server::rooms {

class AWS4SignerForAuthorizationHeader : public AWS4SignerBase {
 public:
  using AWS4SignerBase::AWS4SignerBase;

  // The Authorization value: "AWS4-HMAC-SHA256 Credential=<access key>/<scope>, SignedHeaders=<names>,
  // Signature=<hex>". `headers` gains "X-Amz-Date" (the clock's UTC time, "yyyyMMddTHHmmssZ") and "Host" (the
  // endpoint's host, with ":<port>" for a port that is not the scheme's default). `bodyHash` is the lower-case
  // hexadecimal SHA-256 of the body.
  std::string ComputeSignature(SignerHeaders& headers, std::string_view queryParameters, std::string_view bodyHash,
                               std::string_view awsAccessKey, std::string_view awsSecretKey) const;
};

}  // namespace server::rooms
