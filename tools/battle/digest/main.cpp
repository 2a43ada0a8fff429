// Needs only the battle rules and the standard library, so it builds for any processor:
// tools/checks/full/battle-digest.

#include <cinttypes>
#include <cstdio>

#include "tools/battle/digest/Digest.h"

int main() {
    const std::uint64_t digest = digestOfGeneratedBattles();
    std::printf("0x%016" PRIX64 "\n", digest);
    if (digest == kRecordedBattleDigest) return 0;
    std::fprintf(stderr, "The recorded digest is 0x%016" PRIX64 "\n", kRecordedBattleDigest);
    return 1;
}
