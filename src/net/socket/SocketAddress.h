#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "net/socket/IPAddress.h"

// One end of a socket. IPv4 text is "a.b.c.d:port". A constructor from text, and an assignment from an address of
// another family, throw std::runtime_error; everything else reports failure by its result.
class SocketAddress {
public:
    virtual ~SocketAddress() = default;

    virtual sa_family_t Family() const { return Address()->sa_family; }
    virtual socklen_t Length() const = 0;
    virtual bool SetLength(socklen_t length) { return length == Length(); }
    virtual socklen_t Capacity() const = 0;
    virtual void Clear() = 0;

    const sockaddr* Address() const { return DoGetAddress(); }
    sockaddr* Address() { return const_cast<sockaddr*>(DoGetAddress()); }
    bool Parse(const std::string& text) { return DoParse(text); }
    std::string ToString() const { return DoToString(); }
    bool CopyFrom(const SocketAddress& other) { return &other == this || DoCopyFrom(other); }

protected:
    SocketAddress() = default;
    SocketAddress(const SocketAddress&) = default;
    SocketAddress& operator=(const SocketAddress&) = default;

    void parseOrThrow(const std::string& text, const char* complaint);
    void copyOrThrow(const SocketAddress& other);
    // Clears this address and takes as many of the other's bytes as fit.
    bool copyBytes(const SocketAddress& other);

private:
    virtual bool DoParse(const std::string& text) = 0;
    virtual const sockaddr* DoGetAddress() const = 0;
    virtual std::string DoToString() const = 0;
    virtual bool DoCopyFrom(const SocketAddress& other) = 0;
};

// An address stored as one of the platform's records.
template <class Record, sa_family_t RecordFamily>
class SocketAddressTemplate : public SocketAddress {
public:
    socklen_t Length() const override { return sizeof(Record); }
    bool SetLength(socklen_t length) override { return length == sizeof(Record); }
    socklen_t Capacity() const override { return sizeof(Record); }
    void Clear() override { m_record = {RecordFamily}; }

protected:
    Record m_record{RecordFamily};

private:
    const sockaddr* DoGetAddress() const override { return reinterpret_cast<const sockaddr*>(&m_record); }
    bool DoCopyFrom(const SocketAddress& other) override { return other.Family() == Family() && copyBytes(other); }
};

class SocketAddressInet4 : public SocketAddressTemplate<sockaddr_in, AF_INET> {
public:
    SocketAddressInet4() = default;
    explicit SocketAddressInet4(const std::string& text);
    SocketAddressInet4(const std::string& ip, std::uint16_t port);
    SocketAddressInet4& operator=(const SocketAddress& other);

    void Assign(in_addr ip, std::uint16_t port);
    void Assign(IPAddress ip, std::uint16_t port) { Assign(ip.ToInAddr(), port); }
    void Assign(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port);
    bool Assign(const std::string& text) { return Parse(text); }
    bool Assign(const std::string& ip, std::uint16_t port);

    IPAddress GetIP() const { return IPAddress(m_record.sin_addr); }
    std::uint16_t GetPort() const;
    // 1 or -1 by address, else the difference of the ports.
    int Compare(const SocketAddressInet4& other) const;

private:
    bool DoParse(const std::string& text) override;
    std::string DoToString() const override;
};

// Only carried: it has no text form.
class SocketAddressInet6 : public SocketAddressTemplate<sockaddr_in6, AF_INET6> {
public:
    SocketAddressInet6() = default;
    explicit SocketAddressInet6(const std::string& text);

private:
    bool DoParse(const std::string&) override { return false; }
    std::string DoToString() const override { return {}; }
};

// "/path", or "@/name" in the abstract namespace.
class SocketAddressUnix : public SocketAddressTemplate<sockaddr_un, AF_UNIX> {
public:
    SocketAddressUnix() = default;
    explicit SocketAddressUnix(const std::string& path);

    socklen_t Length() const override;

private:
    bool DoParse(const std::string& text) override;
    std::string DoToString() const override;
};

// Room for an address of any family.
class SocketAddressStorage : public SocketAddressTemplate<sockaddr_storage, AF_UNSPEC> {
public:
    SocketAddressStorage& operator=(const SocketAddress& other);

    socklen_t Length() const override { return m_length; }
    bool SetLength(socklen_t length) override;
    void Clear() override;

private:
    bool DoParse(const std::string& text) override;
    std::string DoToString() const override;
    bool DoCopyFrom(const SocketAddress& other) override;

    socklen_t m_length = 0;
};

// An IPv4 or an IPv6 address.
class SocketAddressInet : public SocketAddress {
public:
    SocketAddressInet() = default;
    explicit SocketAddressInet(const std::string& text);
    SocketAddressInet(IPAddress ip, std::uint16_t port);
    SocketAddressInet(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port);
    SocketAddressInet& operator=(const SocketAddress& other);

    socklen_t Length() const override;
    socklen_t Capacity() const override { return sizeof m_record; }
    void Clear() override { m_record = {}; }
    std::uint16_t GetPort() const;

private:
    bool DoParse(const std::string& text) override;
    const sockaddr* DoGetAddress() const override { return reinterpret_cast<const sockaddr*>(&m_record); }
    std::string DoToString() const override;
    bool DoCopyFrom(const SocketAddress& other) override;

    sockaddr_in6 m_record{};  // the larger of the two records; both start with the family and the port
};
