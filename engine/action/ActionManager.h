#pragma once

#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the running actions in the order in which they were started. The nodes own them, and Node is the way in.
class ActionManager {
public:
    static ActionManager& instance();

    /// False for an action that is already running.
    bool add(Action* action, Node* target);
    void remove(Action* action);

    /// An action added meanwhile starts with the next update.
    void update(float seconds);
    /// Stops every action of every node.
    void stopAll();

private:
    static void fetchAhead(const Action* action, int level);
    static void step(Action& action, float seconds);
    void closeGaps();

    std::vector<Action*> m_running;  // null where one was removed
};

}  // namespace engine
