#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "toolkit/Screen.h"

/// The ground of a ranking row: a medal's for the first three places, else a plain one.
std::string rankBackgroundName(int rank);
constexpr bool hasMedal(int rank) {
    return rank >= 1 && rank <= 3;
}

/// One player in a top list: place, head, level and name. A tap on the head opens the player's profile.
/// In a scroll view it hides itself while it is out of sight, unless its list says otherwise. Each list derives from it
/// to add its own score.
class RankingRow : public Panel {
public:
    static constexpr const char* kLayout = "res/Module/WorldMap/WorldMap_5.ExportJson";

    /// `placeLabel` names the widget in "background" that carries the number of a place without a medal.
    explicit RankingRow(const std::string& layout = kLayout, const std::string& placeLabel = "nolabel");

    /// From 1.
    void showRank(int rank);
    void showName(const std::string& name, int level);
    /// From an "avatar" record. The profile is that of the record's "user_id", unless another id is given.
    void showHead(const json::Value& avatar, std::uint64_t userId = 0);
    void hideStars();

protected:
    /// How far its foot may sink below the view before it is hidden, in rows; a half at first.
    void setLowerMargin(float rows) { m_lowerMargin = rows; }
    /// Stays shown wherever it lies, for a list that leaves it to the view to clip.
    void stopHiding() { unscheduleUpdate(); }
    void CallbackshowDetailInfo() const;

    void update(float seconds) override;

private:
    std::string m_placeLabel;
    std::uint64_t m_userId = 0;
    float m_lowerMargin = 0.5f;
};
