#include "net/socket/SocketAddress.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr char kAbstractMark = '@';

// The text of `address` if it is of Kind's family, else empty.
template <class Kind>
std::string textAs(const SocketAddress& address) {
    Kind kind;
    return kind.CopyFrom(address) ? kind.ToString() : std::string();
}

template <class Kind>
bool parseAs(const std::string& text, SocketAddress& address) {
    Kind kind;
    return kind.Parse(text) && address.CopyFrom(kind);
}

}  // namespace

void SocketAddress::parseOrThrow(const std::string& text, const char* complaint) {
    if (!Parse(text)) throw std::runtime_error(complaint + text);
}

void SocketAddress::copyOrThrow(const SocketAddress& other) {
    if (!CopyFrom(other)) throw std::runtime_error("SocketAddress: Can't copy from " + other.ToString());
}

bool SocketAddress::copyBytes(const SocketAddress& other) {
    Clear();
    std::memcpy(Address(), other.Address(), std::min(other.Length(), Capacity()));
    return true;
}

SocketAddressInet4::SocketAddressInet4(const std::string& text) {
    parseOrThrow(text, "Invalid IPv4 socket address: ");
}

SocketAddressInet4::SocketAddressInet4(const std::string& ip, std::uint16_t port) {
    if (!Assign(ip, port)) throw std::runtime_error("Invalid IPv4 socket address: " + ip);
}

SocketAddressInet4& SocketAddressInet4::operator=(const SocketAddress& other) {
    copyOrThrow(other);
    return *this;
}

void SocketAddressInet4::Assign(in_addr ip, std::uint16_t port) {
    m_record = {AF_INET, htons(port), ip};
}

void SocketAddressInet4::Assign(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port) {
    IPAddress ip;
    ip.Assign(a, b, c, d);
    Assign(ip, port);
}

bool SocketAddressInet4::Assign(const std::string& ip, std::uint16_t port) {
    IPAddress parsed;
    if (!parsed.Assign(ip)) return false;
    Assign(parsed, port);
    return true;
}

std::uint16_t SocketAddressInet4::GetPort() const {
    return ntohs(m_record.sin_port);
}

int SocketAddressInet4::Compare(const SocketAddressInet4& other) const {
    if (GetIP() != other.GetIP()) return GetIP() > other.GetIP() ? 1 : -1;
    return GetPort() - other.GetPort();
}

bool SocketAddressInet4::DoParse(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == text.npos) return false;

    const char* digits = text.c_str() + colon + 1;
    char* end = nullptr;
    const long port = std::strtol(digits, &end, 0);
    return end != digits && *end == '\0' && Assign(text.substr(0, colon), static_cast<std::uint16_t>(port));
}

std::string SocketAddressInet4::DoToString() const {
    return GetIP().ToString() + ':' + std::to_string(GetPort());
}

SocketAddressInet6::SocketAddressInet6(const std::string& text) {
    parseOrThrow(text, "Invalid IPv6 socket address: ");
}

SocketAddressUnix::SocketAddressUnix(const std::string& path) {
    parseOrThrow(path, "Invalid unix domain socket address: ");
}

socklen_t SocketAddressUnix::Length() const {
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + ToString().size());
}

bool SocketAddressUnix::DoParse(const std::string& text) {
    if ((!text.starts_with('/') && !text.starts_with("@/")) || text.size() >= sizeof m_record.sun_path) return false;

    Clear();
    text.copy(m_record.sun_path, text.size());
    if (text.front() == kAbstractMark) m_record.sun_path[0] = '\0';
    return true;
}

std::string SocketAddressUnix::DoToString() const {
    const char first = m_record.sun_path[0];
    const char* rest = m_record.sun_path + 1;
    if (first == '\0' && *rest == '\0') return {};
    return (first == '\0' ? kAbstractMark : first) + std::string(rest, strnlen(rest, sizeof m_record.sun_path - 1));
}

SocketAddressStorage& SocketAddressStorage::operator=(const SocketAddress& other) {
    copyOrThrow(other);
    return *this;
}

bool SocketAddressStorage::SetLength(socklen_t length) {
    if (length > Capacity()) return false;
    m_length = length;
    return true;
}

void SocketAddressStorage::Clear() {
    SocketAddressTemplate::Clear();
    m_length = 0;
}

bool SocketAddressStorage::DoParse(const std::string& text) {
    return parseAs<SocketAddressInet4>(text, *this) || parseAs<SocketAddressUnix>(text, *this);
}

std::string SocketAddressStorage::DoToString() const {
    return Family() == AF_UNIX ? textAs<SocketAddressUnix>(*this) : textAs<SocketAddressInet4>(*this);
}

bool SocketAddressStorage::DoCopyFrom(const SocketAddress& other) {
    return copyBytes(other) && SetLength(other.Length());
}

SocketAddressInet::SocketAddressInet(const std::string& text) {
    parseOrThrow(text, "Invalid IPv4/6 socket address: ");
}

SocketAddressInet::SocketAddressInet(IPAddress ip, std::uint16_t port) {
    SocketAddressInet4 address;
    address.Assign(ip, port);
    CopyFrom(address);
}

SocketAddressInet::SocketAddressInet(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                                     std::uint16_t port) {
    SocketAddressInet4 address;
    address.Assign(a, b, c, d, port);
    CopyFrom(address);
}

SocketAddressInet& SocketAddressInet::operator=(const SocketAddress& other) {
    copyOrThrow(other);
    return *this;
}

socklen_t SocketAddressInet::Length() const {
    if (Family() == AF_INET) return sizeof(sockaddr_in);
    return Family() == AF_INET6 ? sizeof(sockaddr_in6) : 0;
}

std::uint16_t SocketAddressInet::GetPort() const {
    return Length() == 0 ? 0 : ntohs(m_record.sin6_port);
}

bool SocketAddressInet::DoParse(const std::string& text) {
    return parseAs<SocketAddressInet4>(text, *this);
}

std::string SocketAddressInet::DoToString() const {
    return textAs<SocketAddressInet4>(*this);
}

bool SocketAddressInet::DoCopyFrom(const SocketAddress& other) {
    return (other.Family() == AF_INET || other.Family() == AF_INET6) && copyBytes(other);
}
