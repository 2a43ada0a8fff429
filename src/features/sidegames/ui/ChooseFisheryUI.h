#pragma once

#include <vector>

#include "features/sidegames/model/FishingRecords.h"
#include "toolkit/Screen.h"

/// The five fisheries, with how full the great ones are.
class ChooseFisheryUI : public Screen {
public:
    static ChooseFisheryUI* create(const std::vector<FisheryInfo>& fisheries) {
        return engine::make<ChooseFisheryUI>(fisheries);
    }
    explicit ChooseFisheryUI(std::vector<FisheryInfo> fisheries);

private:
    void chooseAFishery(int row);
    void back();
    void open(int fishery);

    std::vector<FisheryInfo> m_fisheries;
};
