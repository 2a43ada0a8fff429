/*
 * Loads the payment plugin named in the host's purchase configuration, starts payments with it and
 * posts their outcome with the current order number. payInit() comes first, since pay() loads the
 * plugin again but neither configures it nor registers the listener. A derived class sets the
 * order number and supplies payFinish().
 */
#include "app/platform/MixPluginForPay.h"

#include <cstdlib>

#include "app/platform/PluginConfig.h"
#include "data/player/UserInfo.h"
#include "net/TarvelNotificationQueue.h"

namespace {

channel::PayPlugin* loadPayPlugin(const TextMap& config) {
    return dynamic_cast<channel::PayPlugin*>(channel::agent().loadPlugin(pluginName(config)));
}

}  // namespace

void MixPluginForPay::payInit() {
    const TextMap config = c_call_java::getPluginxIAPConfig();
    m_payPlugin = loadPayPlugin(config);
    if (!m_payPlugin) return;

    // std::atoi gives 0 for an empty or non-numeric text.
    UserInfo::getInstance()->setChannelNum(std::atoi(channelNumber(config).c_str()));
    m_payPlugin->configDeveloperInfo(config);
    m_payPlugin->setResultListener(this);
}

void MixPluginForPay::unint() {
    channel::agent().unloadPlugin(pluginName(c_call_java::getPluginxIAPConfig()));
    m_payPlugin = nullptr;
}

void MixPluginForPay::pay(const TextMap& product) {
    m_payPlugin = loadPayPlugin(c_call_java::getPluginxIAPConfig());
    if (m_payPlugin) m_payPlugin->payForProduct(product);
}

std::string MixPluginForPay::getOrderId() const {
    const std::lock_guard lock(m_orderMutex);
    return m_orderId;
}

void MixPluginForPay::setOrderId(std::string orderId) {
    const std::lock_guard lock(m_orderMutex);
    m_orderId = std::move(orderId);
}

void MixPluginForPay::onPayResult(channel::PayResult code, const std::string&, const TextMap&) {
    // Codes other than these two post nothing, but payFinish() runs for them as well.
    if (code == channel::PayResult::Paid) postToMainThread(Event::PaymentSucceeded, getOrderId());
    if (code == channel::PayResult::Abandoned) postToMainThread(Event::PaymentAbandoned, getOrderId());
    payFinish();
}
