#pragma once

#include <string>

// A paid order that the server has not yet confirmed, kept in the settings so that it survives a crash.
// If another is paid meanwhile, the earlier one waits behind it and is the saved trade again afterwards.
struct SavedTrade {
    static constexpr int kNoPack = -1;
    // In the data folder: the orders done with while damaged copies of the settings are kept, one a line.
    static constexpr const char* kFinishedOrdersFile = "finished-orders";

    std::string orderId;
    int packId = kNoPack;

    static SavedTrade load();
    void save() const;
    // Does nothing unless this is the order that load() gives.
    static void forget(const std::string& orderId);
    static void forgetCurrent() { forget(load().orderId); }
};
