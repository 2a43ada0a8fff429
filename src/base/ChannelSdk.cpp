/*
 * Hands out the host's agent, or a do-nothing default while none is set.
 */
#include "base/ChannelSdk.h"

namespace channel {
namespace {

Agent* hostAgent = nullptr;

}  // namespace

Agent& agent() {
    static Agent absent;
    return hostAgent ? *hostAgent : absent;
}

void setAgent(Agent* agent) {
    hostAgent = agent;
}

}  // namespace channel
