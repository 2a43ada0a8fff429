#pragma once

#include <string>

#include "base/Device.h"

/// The name of the plugin to load.
inline std::string pluginName(TextMap config) {
    return config["PluginXname"];
}

/// The store channel's number, as text.
inline std::string channelNumber(TextMap config) {
    return config["cpprivateinfo"];
}
