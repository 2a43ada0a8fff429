/*
 * Parses, prints and classifies IPv4 addresses and lists those of this machine's interfaces. The
 * address is stored in network order, and part() picks single numbers out of its host-order form
 * for printing and for the range tests. GetLocalList() asks the system; the private and public
 * lists filter its result through keepOnly(), and the GetFirst functions take the front of a list
 * through firstOf().
 */
#include "net/socket/IPAddress.h"

#include <net/if.h>
#include <sys/ioctl.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>

#include "net/socket/Socket.h"

namespace {

// Room for 12 entries where an ifreq takes 40 bytes; the system writes no more than fit.
constexpr std::size_t kInterfaceListBytes = 512;

bool keepOnly(std::vector<IPAddress>* list, bool (IPAddress::*wanted)() const) {
    // The result can be ignored, since GetLocalList() clears the list first and a failure leaves
    // it empty, which gives false below.
    IPAddress::GetLocalList(list);
    std::erase_if(*list, [wanted](const IPAddress& address) { return !std::invoke(wanted, address); });
    return !list->empty();
}

bool firstOf(bool (*getList)(std::vector<IPAddress>*), IPAddress* address) {
    std::vector<IPAddress> list;
    // GetLocalList() is also true for an empty list, so both tests are needed. On failure the
    // caller's address stays untouched.
    if (!getList(&list) || list.empty()) return false;
    *address = list.front();
    return true;
}

}  // namespace

IPAddress::IPAddress(const std::string& text) {
    if (!Assign(text)) throw std::runtime_error("Invalid IP Address: " + text);
}

void IPAddress::Assign(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    const std::uint8_t parts[] = {a, b, c, d};
    // The bytes in written order are network order already, so no swap is needed.
    std::memcpy(&m_address, parts, sizeof parts);
}

bool IPAddress::Assign(const std::string& text) {
    std::array<std::uint8_t, 4> parts{};
    const char* cursor = text.c_str();
    for (auto& part : parts) {
        // strtol would also take blanks and a sign.
        if (!std::isdigit(static_cast<unsigned char>(*cursor))) return false;
        char* end = nullptr;
        const long number = std::strtol(cursor, &end, 0);
        const char separator = &part == &parts.back() ? '\0' : '.';
        if (end == cursor || *end != separator || number < 0 || number > UINT8_MAX) return false;
        part = static_cast<std::uint8_t>(number);
        cursor = end + 1;
    }
    // Reached only when all four parts are good, so a refused text leaves the old address in
    // place.
    Assign(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

std::string IPAddress::ToString() const {
    std::string text = std::to_string(part(0));
    for (int index = 1; index < 4; ++index) text += '.' + std::to_string(part(index));
    return text;
}

std::uint32_t IPAddress::ToLocalInt() const {
    return ntohl(m_address.s_addr);
}

bool IPAddress::IsLoopback() const {
    return part(0) == 127;
}

bool IPAddress::IsPrivate() const {
    return part(0) == 10 || (part(0) == 172 && part(1) >= 16 && part(1) <= 31) || (part(0) == 192 && part(1) == 168);
}

bool IPAddress::IsLinkLocal() const {
    return part(0) == 169 && part(1) == 254;
}

bool IPAddress::GetLocalList(std::vector<IPAddress>* list) {
    list->clear();
    std::array<ifreq, kInterfaceListBytes / sizeof(ifreq)> interfaces{};
    ifconf request{};
    request.ifc_len = sizeof interfaces;
    request.ifc_req = interfaces.data();

    // Only a handle for the ioctl; nothing is sent through it, and it closes itself on return.
    Socket socket;
    if (!socket.Create(AF_INET, SOCK_DGRAM, 0) || ioctl(socket.Handle(), SIOCGIFCONF, &request) != 0) return false;

    // The ioctl has replaced ifc_len with the number of bytes it wrote, from which the count of
    // entries follows.
    for (const auto& interface : std::span(interfaces).first(request.ifc_len / sizeof(ifreq))) {
        sockaddr_in record;
        std::memcpy(&record, &interface.ifr_addr, sizeof record);
        const IPAddress address(record.sin_addr);
        if (record.sin_family == AF_INET && std::strcmp(interface.ifr_name, "lo") != 0 && !address.IsLoopback()) {
            list->push_back(address);
        }
    }
    return true;
}

bool IPAddress::GetPrivateList(std::vector<IPAddress>* list) {
    return keepOnly(list, &IPAddress::IsPrivate);
}

bool IPAddress::GetPublicList(std::vector<IPAddress>* list) {
    return keepOnly(list, &IPAddress::IsPublic);
}

bool IPAddress::GetFirstLocalAddress(IPAddress* address) {
    return firstOf(GetLocalList, address);
}

bool IPAddress::GetFirstPrivateAddress(IPAddress* address) {
    return firstOf(GetPrivateList, address);
}

bool IPAddress::GetFirstPublicAddress(IPAddress* address) {
    return firstOf(GetPublicList, address);
}

std::uint8_t IPAddress::part(int index) const {
    return static_cast<std::uint8_t>(ToLocalInt() >> (24 - 8 * index));
}
