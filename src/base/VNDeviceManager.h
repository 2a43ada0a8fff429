/*
 * Asks c_call_java afresh on each call and caches nothing, so the shared instance has no state of
 * its own to keep up to date.
 */
#pragma once

#include <string>

#include "base/Device.h"
#include "base/Singleton.h"
#include "engine/core/Object.h"

/// The device's maker and system version, for the statistics reports.
class VNDeviceManager : public engine::Object, public Singleton<VNDeviceManager> {
public:
    // The "platform" in a report is the manufacturer, not the operating system.
    std::string getDevicePlatform() const { return getDevicePlatformAndroid(); }
    std::string getSystemVersion() const { return getSystemVersionAndroid(); }

private:
    static std::string getDevicePlatformAndroid() { return c_call_java::getManufacturer(); }
    static std::string getSystemVersionAndroid() { return c_call_java::getSdkVersion(); }
};
