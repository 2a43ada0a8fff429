#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Geometry.h"
#include "host/desktop/AnalyticsLog.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/LocalChannel.h"

struct Deployment;

namespace sandbox {
class ChildServer;
}

namespace desktop {

/// Plays the Android activity's part for as long as it lives: gives the game its files and services, launches it,
/// and ends it. The window must be open first.
class Host {
public:
    explicit Host(engine::Size surface, std::string uid = {});
    ~Host();

    void pause();
    void resume();

    LocalChannel& channel() { return m_channel; }

    /// The file in the writable folder that gets the analytics reports.
    static constexpr const char* kAnalyticsFile = "analytics.log";

private:
    DesktopDevice m_device;
    LocalChannel m_channel;
    AnalyticsLog m_analytics;
};

/// Points every address at the local server.
void useLocalServer(Deployment& settings, const sandbox::ChildServer& server);

/// "640x960"; nothing for anything else.
std::optional<engine::Size> parseSize(const std::string& text);

}  // namespace desktop
