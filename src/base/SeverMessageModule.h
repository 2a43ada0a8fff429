#pragma once

#include <string>
#include <utility>

#include "base/Singleton.h"

// A shared note of a server session. The session in use is UserInfo's.
class SeverMessageModule : public Singleton<SeverMessageModule> {
public:
    void setCheckCode(int checkCode) { m_checkCode = checkCode; }
    int getCheckCode() const { return m_checkCode; }
    void setUserID(int userId) { m_userId = userId; }
    int getUserID() const { return m_userId; }
    void setIP(std::string ip) { m_ip = std::move(ip); }
    const std::string& getIP() const { return m_ip; }

private:
    int m_checkCode = 0;
    int m_userId = 0;
    std::string m_ip;
};
