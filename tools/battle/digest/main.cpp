// Needs only the battle rules and the standard library, so it builds for any processor:
// tools/checks/full/battle-digest.

#include <cinttypes>
#include <cstdio>

#include "tools/battle/digest/Digest.h"

// The undefined-behaviour sanitizer shows the stack of its report, as the others do, and its first report ends the
// process.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main() {
    const std::uint64_t digest = digestOfGeneratedBattles();
    std::printf("0x%016" PRIX64 "\n", digest);
    if (digest == kRecordedBattleDigest) return 0;
    std::fprintf(stderr, "The recorded digest is 0x%016" PRIX64 "\n", kRecordedBattleDigest);
    return 1;
}
