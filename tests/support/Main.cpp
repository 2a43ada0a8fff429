#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/support/Paths.h"

// Keeps the GL driver mapped, so that LeakSanitizer still sees what it holds on to.
extern "C" int dlclose(void*) {
    return 0;
}

// This glibc lays out the dynamic thread-local blocks of the GL driver in a way that the compiler's leak checker
// misreads, and it crashes while stopping the threads. Static thread-local storage and the heap are still checked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The undefined-behaviour sanitizer shows the stack of its report, as the others do, and its first report ends the
// process.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No test needs a display or a sound card, or may touch the player's own data.
    const test::TempFolder dataHome;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 0);  // the software renderer draws on this thread, not beside the other tests
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);

    engine::log::setSink([](engine::log::Level level, const std::string& message) {
        if (level >= engine::log::Level::Warning) ADD_FAILURE() << "Unexpected warning: " << message;
    });
    return RUN_ALL_TESTS();
}
