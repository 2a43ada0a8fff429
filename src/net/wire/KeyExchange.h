#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace tarvel {

// The client's half of the key exchange: a fresh 1024-bit RSA pair under which the server sends the session key.
class RsaKeyPair {
public:
    RsaKeyPair();

    // The value of "pub_key": PKCS #1 RSAPublicKey DER, URL-escaped.
    std::string publicKeyText() const;
    // The session key inside the value of "encrypt_key"; empty when it cannot be deciphered.
    std::string openSessionKey(std::string_view encryptKeyText) const;

private:
    std::shared_ptr<evp_pkey_st> m_key;
};

// The server's half: the value of "encrypt_key" for a "pub_key". Nothing when the public key is malformed or too small
// for the session key (117 bytes at most under 1024 bits).
std::optional<std::string> sealSessionKey(std::string_view publicKeyText, std::string_view sessionKey);

}  // namespace tarvel
