#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What must not be guessable, and so never comes from the seeded dice.
namespace sandbox::secrets {

std::string bytes(std::size_t count);
std::string hex(std::size_t byteCount);
// Not 0, and below 2^63 because the client keeps it signed.
std::uint64_t checkCode();

// What is stored in place of a password.
std::string digest(const std::string& password, const std::string& salt);

}  // namespace sandbox::secrets
