#pragma once

#include <optional>

#include "base/Answer.h"
#include "base/Notifications.h"

class CombineStruct;
class PropMes;

// The equipment workshop's own client of the gem requests. It checks nothing before it sends.
//
// Once made, it handles every gem answer beside DiamondWorkshopModule, and each refusal shows twice: leave it to that
// screen to ask for the instance.
class StrengthModule : public Model<StrengthModule> {
public:
    void sendAddHoleRequest(const PropMes* equipment);
    void sendSetRequest(const PropMes* equipment, int hole, const PropMes* gem);
    // Empties the hole given to setNextRemovePos(), and sends nothing before that.
    void sendRemoveRequest(const PropMes* equipment);
    void sendCombineRequest(const PropMes* first, const PropMes* second, const PropMes* third);

    std::optional<int> getNextRemovePos() const { return m_nextRemovePos; }
    void setNextRemovePos(std::optional<int> hole) { m_nextRemovePos = hole; }
    // The recipe whose price the combine bench last showed.
    const CombineStruct* getCombineStruct() const { return m_combineStruct; }
    void setCombineStruct(const CombineStruct* recipe) { m_combineStruct = recipe; }

public:
    void forgetRole() {
        m_nextRemovePos.reset();
        m_combineStruct = nullptr;
    }

private:
    friend Singleton;
    StrengthModule();

    void receiveAddHoleData(engine::Object* payload);
    void receiveSetData(engine::Object* payload);
    void receiveRemoveData(engine::Object* payload);
    void receiveCombineData(engine::Object* payload);
    void storeAndTell(engine::Object* payload, std::initializer_list<const char*> itemKeys, Event done);
    void showErrorTips(RetCode code) { showErrorTip(code); }

    std::optional<int> m_nextRemovePos;
    const CombineStruct* m_combineStruct = nullptr;
};
