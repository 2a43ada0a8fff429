#pragma once

#include <string>

#include "base/Notifications.h"

/// Turns the notifications that are meant for the host into calls to it.
class AndroidEventListen : public Model<AndroidEventListen> {
public:
    static constexpr bool kKeepsNoRole = true;  // the device's events
    void CallbackPlayVideo();
    void CallbackLoginChangeAccount();
    /// A string payload is the reason for a failure; anything else is a success.
    void CallbackLoginResult(engine::Object* payload);
    void CallbackRegisterResult(engine::Object* payload);
    /// Hands the order for the charge id in the payload straight to the host.
    void CallbackCharge_startPayCallback(engine::Object* payload);

    /// Fifteen random digits, or digits and capitals.
    static std::string GetgenerateTradeNo(bool digitsOnly);

private:
    friend Singleton;
    AndroidEventListen();

    static void showAnnouncement(engine::Object* payload);
    static void onBackKey();
};
