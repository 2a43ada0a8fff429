#pragma once

#include <netinet/in.h>

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// An IPv4 address.
class IPAddress {
public:
    IPAddress() = default;
    explicit IPAddress(in_addr address) : m_address(address) {}
    // Throws std::runtime_error for text that Assign() refuses.
    explicit IPAddress(const std::string& text);

    void Assign(in_addr address) { m_address = address; }
    void Assign(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    // Exactly four numbers from 0 to 255 between dots. A leading 0 means octal and a leading 0x hexadecimal.
    bool Assign(const std::string& text);

    std::string ToString() const;
    in_addr ToInAddr() const { return m_address; }
    // In host order.
    std::uint32_t ToLocalInt() const;

    bool IsLoopback() const;
    bool IsPrivate() const;
    bool IsLinkLocal() const;
    bool IsPublic() const { return !IsLoopback() && !IsPrivate() && !IsLinkLocal(); }

    bool operator==(const IPAddress& other) const { return ToLocalInt() == other.ToLocalInt(); }
    auto operator<=>(const IPAddress& other) const { return ToLocalInt() <=> other.ToLocalInt(); }

    // This machine's addresses, loopback apart. False only when the system cannot be asked.
    static bool GetLocalList(std::vector<IPAddress>* list);
    // The rest are false when there is no such address.
    static bool GetPrivateList(std::vector<IPAddress>* list);
    static bool GetPublicList(std::vector<IPAddress>* list);
    static bool GetFirstLocalAddress(IPAddress* address);
    static bool GetFirstPrivateAddress(IPAddress* address);
    static bool GetFirstPublicAddress(IPAddress* address);

private:
    std::uint8_t part(int index) const;

    in_addr m_address{};
};
