#pragma once

#include <mutex>
#include <string>

#include "base/ChannelSdk.h"

/// Wraps the channel's payment plugin and turns its results into notifications. One payment runs at a time.
class MixPluginForPay : public channel::PayResultListener {
public:
    void payInit();
    void unint();
    void pay(const TextMap& product);

    // Any thread.
    std::string getOrderId() const;
    void onPayResult(channel::PayResult code, const std::string& message, const TextMap& product) override;
    virtual void payFinish() = 0;
    virtual std::string getSdkName() { return {}; }

protected:
    ~MixPluginForPay() = default;

    void setOrderId(std::string orderId);

private:
    channel::PayPlugin* m_payPlugin = nullptr;
    mutable std::mutex m_orderMutex;
    std::string m_orderId;
};
