#pragma once

#include <functional>

#include "features/common/ui/RankingRow.h"
#include "features/pvp/model/TavernModule.h"
#include "toolkit/Screen.h"

/// A player of the tavern's bounty ranking, with the bounties completed.
class TopTaskUserCell : public RankingRow {
public:
    static TopTaskUserCell* create() { return engine::make<TopTaskUserCell>(); }
    static TopTaskUserCell* create(const TaskUser& user);
    void initWithTopTaskUser(const TaskUser& user);
};

/// A player of the tavern's win-streak ranking, with the streak.
class TopPubUserCell : public RankingRow {
public:
    static TopPubUserCell* create() { return engine::make<TopPubUserCell>(); }
    static TopPubUserCell* create(const PubUser& user);
    void initWithTopPubUser(const PubUser& user);
};

/// The tavern's two top lists, on two tabs. A touch outside the buttons closes it.
class TavernRank : public Screen {
public:
    static TavernRank* create() { return engine::make<TavernRank>(); }
    TavernRank();
    ~TavernRank() override;

    static constexpr float kRowHeight = 145;
    static constexpr float kListWidth = 500;
    static constexpr float kLeastListHeight = 622;

private:
    void CallbackClosePanel();
    void CallbackshowTask();
    void CallbackShowPubCon();
    void CallbackshowTaskRank();
    void CallbackshowPubConRank();
    void showRanking(const char* arrivedTab, const char* otherTab, int ownRanking, int count,
                     const std::function<RankingRow*(int)>& makeCell);
};
