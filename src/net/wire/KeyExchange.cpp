/*
 * Passes a session key from server to client under RSA. The client makes a key pair and publishes
 * the public half as escaped DER, sealSessionKey encrypts the session key with it, and
 * openSessionKey recovers that key with the private half. Both directions go through transform,
 * which differs only in the OpenSSL functions it is handed.
 */
#include "net/wire/KeyExchange.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "net/wire/UrlEscape.h"

namespace tarvel {
namespace {

constexpr unsigned kModulusBits = 1024;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// One RSA operation with PKCS #1 v1.5 padding.
std::optional<std::string> transform(EVP_PKEY* key, decltype(&EVP_PKEY_encrypt_init) init,
                                     decltype(&EVP_PKEY_encrypt) apply, std::string_view input) {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key, nullptr),
                                                                              EVP_PKEY_CTX_free);
    // Starts as the buffer's capacity, the modulus size (128 bytes for 1024 bits), and becomes the
    // real length once `apply` succeeds. A decrypted key is shorter, hence the resize.
    std::size_t length = EVP_PKEY_get_size(key);
    std::string output(length, '\0');
    if (!context || init(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        apply(context.get(), bytesOf(output), &length, bytesOf(input), input.size()) <= 0) {
        // OpenSSL keeps errors in a queue for each thread; left there, they could be taken for the
        // failure of a later call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

}  // namespace

RsaKeyPair::RsaKeyPair() {
    while (!m_key) m_key.reset(EVP_RSA_gen(kModulusBits), EVP_PKEY_free);  // the exponent is 65537
}

std::string RsaKeyPair::publicKeyText() const {
    // The call with a null pointer only measures. The second one writes and moves the pointer past
    // the end, so it gets a separate cursor.
    std::string der(i2d_PublicKey(m_key.get(), nullptr), '\0');
    unsigned char* cursor = bytesOf(der);
    i2d_PublicKey(m_key.get(), &cursor);
    return urlEscape(der);
}

std::string RsaKeyPair::openSessionKey(std::string_view encryptKeyText) const {
    return transform(m_key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, urlUnescape(encryptKeyText)).value_or("");
}

std::optional<std::string> sealSessionKey(std::string_view publicKeyText, std::string_view sessionKey) {
    std::string der = urlUnescape(publicKeyText);
    const unsigned char* cursor = bytesOf(der);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free);
    if (!key) {
        ERR_clear_error();
        return std::nullopt;
    }
    const auto sealed = transform(key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, sessionKey);
    return sealed ? std::optional(urlEscape(*sealed)) : std::nullopt;
}

}  // namespace tarvel
