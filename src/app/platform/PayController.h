/*
 * Holds the details of a single order as plain values, for one side to set and another to read.
 * The setters neither check nor notify. There is no lock either, so a new order replaces the old
 * one field by field, and readers should wait until all fields are set.
 */
#pragma once

#include <string>

#include "base/Singleton.h"
#include "engine/core/Object.h"

/// The order that was last handed straight to the host, past the channel's payment plugin.
class PayController : public engine::Object, public Singleton<PayController> {
public:
    // The reference is to the member itself, so the next call of the setter changes what the
    // caller sees.
    const std::string& getcpprivateinfo_userID() const { return m_userId; }
    void setcpprivateinfo_userID(std::string value) { m_userId = std::move(value); }
    const std::string& getexorderno_userIdtenrandomchar() const { return m_orderNumber; }
    void setexorderno_userIdtenrandomchar(std::string value) { m_orderNumber = std::move(value); }
    const std::string& getnotifyurl_serverIp() const { return m_serverHost; }
    void setnotifyurl_serverIp(std::string value) { m_serverHost = std::move(value); }
    int getprice_ChargeConfig() const { return m_price; }
    void setprice_ChargeConfig(int value) { m_price = value; }
    int getwaresid_ChargeId() const { return m_chargeId; }
    void setwaresid_ChargeId(int value) { m_chargeId = value; }

private:
    std::string m_userId;
    std::string m_orderNumber;
    std::string m_serverHost;
    int m_price = 0;
    int m_chargeId = 0;
};
