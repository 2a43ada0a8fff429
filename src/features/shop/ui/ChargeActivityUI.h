#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "toolkit/Screen.h"

// One row of the charge ranking.
struct ChargeUser {
    static ChargeUser create(const json::Value& record);

    std::string m_nickName;
    unsigned m_chargedDiamonds = 0;
    std::int64_t m_rank = 0;  // from 1
};

// The charge ranking: its prizes, who leads, and the packs that the player's credits buy.
class ChargeActivityUI : public Screen {
public:
    static ChargeActivityUI* create(const std::string& stateText);
    explicit ChargeActivityUI(const std::string& stateText);

private:
    void showInformation(const json::Value& information);
    void showTier(int index, const json::Value& tier);
    void showPack(int index, const json::Value& pack);
    void reloadWithString(const std::string& stateText);
    void showTimeLeft(unsigned seconds);
    void exchangeCall(const engine::Object* payload);
    void showCredits(const json::Value& answer);
    void showRanking(const std::vector<ChargeUser>& users);
};
