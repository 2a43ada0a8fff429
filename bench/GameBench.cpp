// The whole game on every screen: the work of a frame, the switches between screens, the memory it holds and what
// it leaves behind after a long session.
#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/Bounds.h"
#include "bench/SharedSession.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Window.h"
#include "net/Net.h"
#include "tests/features/battle/view/StagedBattle.h"

using namespace test;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTopSpeed = 2;
constexpr int kFramesOnAScreen = 60;

// Every module that a button opens. The battle is measured apart, as it is staged.
constexpr ModuleName kScreens[] = {
    ModuleName::MODULE_HOME_PAGE,      ModuleName::MODULE_INSTANCE_SELECT,
    ModuleName::MODULE_EQUIPMENTS_BAG, ModuleName::MODULE_SKILL,
    ModuleName::MODULE_STORE_SUMMON,   ModuleName::MODULE_STORE_NORMAL,
    ModuleName::MODULE_STORE_MYSTERY,  ModuleName::MODULE_FRIEND,
    ModuleName::MODULE_STRENGTH,       ModuleName::MODULE_TAVERN,
    ModuleName::MODULE_REWARDS,        ModuleName::MODULE_ACTIVITY,
    ModuleName::MODULE_FISH,           ModuleName::MODULE_EQUIP_GROWUP,
    ModuleName::MODULE_HEROES_MAIN,    ModuleName::MODULE_HERO_RESEARCH_EXP,
    ModuleName::MODULE_HERO_EVOLUTION, ModuleName::MODULE_HERO_ALCHEMY,
    ModuleName::MODULE_HERO_LINK,      ModuleName::MODULE_DIAMOND_WORKSHOP,
    ModuleName::MODULE_AVATAR_SALE,    ModuleName::MODULE_ARENA,
    ModuleName::MODULE_SINGLE_PVP,     ModuleName::MODULE_MAIL,
    ModuleName::MODULE_EXTRACT_CARD,   ModuleName::MODULE_CHURCH,
    ModuleName::MODULE_FEED_HERO,      ModuleName::MODULE_GUILD,
    ModuleName::MODULE_HOME_FORGING,   ModuleName::MODULE_HOME_HERO_RESEARCH,
    ModuleName::MODULE_MISSION_SELECT, ModuleName::MODULE_WHAC_A_MOLE,
};

std::string buildFolder() {
    // The program's own path with its last two parts dropped: /a/build/bench/game gives /a/build.
    // This needs Linux's /proc.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the caller's frames keep their order. With an even count it gives the upper of
// the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    // std::ranges::max needs at least one value, hence the separate answer for an empty list.
    return values.empty() ? 0 : std::ranges::max(values);
}

struct FrameWork {
    double milliseconds = 0;
    int textureSwitches = 0;
};

// A frame as the driver plays it, but drawn, and with the waits for the server and the GL's own work left out:
// the update and the walk that fills the batch are the game's work.
FrameWork playFrame(drive::Session& game) {
    auto& director = engine::Director::instance();
    auto& renderer = director.renderer();
    renderer.beginFrame(director.viewport(), director.designSize());
    const auto start = Clock::now();
    director.update(drive::Session::kFrame);
    if (engine::Scene* scene = director.runningScene()) scene->visit(renderer, {});
    // The clock must stop here: endFrame and glFinish below would add the GL's work to the figure.
    const double milliseconds = millisecondsSince(start);
    renderer.endFrame();
    glFinish();

    game.awaitOutsideWorld();
    game.checkWarnings();
    game.endFrame();
    return {milliseconds, director.renderStats().textureSwitches};
}

// From the call that a button makes until the screen stands, with the answers it waits for taking no time.
double switchTo(drive::Session& game, ModuleName module) {
    auto* controller = SceneController::getInstance();
    const auto start = Clock::now();
    controller->changToModule(module);
    double milliseconds = millisecondsSince(start);
    // The screen stands once four frames in a row were quiet, since one quiet frame may merely lie
    // between two requests. A busy frame starts the count again.
    for (int quiet = 0, frames = 0; quiet <= 3; ++frames) {
        // Frames 0 to 600 may be played; a screen that has not settled after these 601 is given
        // up, which keeps the loop from running forever.
        if (frames > 600) throw drive::Failure(fmt::format("Module {} does not open", static_cast<int>(module)));
        // Asked before the frame is played, so the frame that finishes the work still counts as
        // busy.
        const bool busy = !Net::getInstance()->isIdle() || controller->isSwitching();
        const FrameWork work = playFrame(game);
        // Quiet frames are played but not charged. A call of 5 ms, busy frames of 3 and 2 ms and
        // four quiet ones come to 10 ms.
        if (busy) milliseconds += work.milliseconds;
        quiet = busy ? 0 : quiet + 1;
    }
    if (game.module() != module) {
        throw drive::Failure(
            fmt::format("Module {} opened {}", static_cast<int>(module), static_cast<int>(game.module())));
    }
    return milliseconds;
}

test::Fighter brawler(int id, std::initializer_list<int> types, int hp = 4000) {
    test::Fighter fighter{id, hp, 220};
    for (const int type : types) fighter.skills.push_back(skillOfType(type, 9));
    return fighter;
}

// Both lists grow together in add, so entry i of each belongs to the same frame. Counts are kept
// as doubles so that median and largest serve both.
struct Frames {
    std::vector<double> milliseconds;
    std::vector<double> textureSwitches;

    void add(const FrameWork& work) {
        milliseconds.push_back(work.milliseconds);
        textureSwitches.push_back(work.textureSwitches);
    }
};

// Plays a battle from the home page back to it.
Frames playBattle(drive::Session& game, StagedBattle& mode, const std::vector<test::Fighter>& own,
                  const std::vector<test::Fighter>& foes) {
    BattleModule::GetInstance()->setQuickPlay(kTopSpeed);
    mode.start(own, foes);
    Frames frames;
    while (mode.outcomes.empty()) frames.add(playFrame(game));
    // The outcome is known but the battle has not been left yet. This event leaves it, and
    // awaitHome brings the game back to the page from which the next battle or switch starts.
    // Those frames are not in the result.
    post(Event::HookLeaveBattle);
    mode.awaitHome();
    return frames;
}

Frames busyBattle(drive::Session& game, StagedBattle& mode) {
    return playBattle(
        game, mode,
        {brawler(kBrenna, {45, 30, 16, 34, 9}), brawler(kOrrin, {22, 24, 35, 3}), brawler(kPip, {37, 28, 12})},
        {brawler(kWyvern, {20, 23, 35, 13, 8}), brawler(kScorpion, {34, 42, 17}), brawler(kSlime, {25, 43, 47})});
}

Frames shortBattle(drive::Session& game, StagedBattle& mode) {
    return playBattle(game, mode, {brawler(kBrenna, {45, 30}, 600)}, {brawler(kSlime, {25}, 300)});
}

// Visits each screen and fights a busy battle, after an unmeasured round of the same that fills
// the caches. A screen gives one switch time and one median frame time, and the frame bound
// applies to the worst of the medians, so a slow screen is not hidden among quick ones.
void everyScreen(benchmark::State& state) {
    drive::Session& game = bench::sharedSession();
    StagedBattle mode(game, buildFolder());
    for (const ModuleName module : kScreens) switchTo(game, module);  // the first visit reads files for good
    // A battle starts from the home page, so the round of screens must end there first.
    switchTo(game, ModuleName::MODULE_HOME_PAGE);
    busyBattle(game, mode);

    std::vector<double> switches;
    std::vector<double> screenMedians;
    double mostSwitches = 0;
    double slowestFrame = 0;
    for (auto _ : state) {
        for (const ModuleName module : kScreens) {
            switches.push_back(switchTo(game, module));
            Frames frames;
            for (int frame = 0; frame < kFramesOnAScreen; ++frame) frames.add(playFrame(game));
            // One median per screen: a single slow frame goes into slowestFrame, which has no
            // bound, while a screen that is slow throughout raises the bounded figure.
            screenMedians.push_back(median(frames.milliseconds));
            mostSwitches = std::max(mostSwitches, largest(frames.textureSwitches));
            slowestFrame = std::max(slowestFrame, largest(frames.milliseconds));
            std::fprintf(stderr, "  module %d: switch %.1f ms, frame median %.2f ms, most texture switches %.0f\n",
                         static_cast<int>(module), switches.back(), screenMedians.back(),
                         largest(frames.textureSwitches));
        }
        switchTo(game, ModuleName::MODULE_HOME_PAGE);
        const Frames battle = busyBattle(game, mode);
        screenMedians.push_back(median(battle.milliseconds));
        // The same 40 as in the bound below. With 3 frames of 60 over it, the line printed next
        // shows 5%.
        const auto over = std::ranges::count_if(battle.textureSwitches, [](double count) { return count > 40; });
        std::fprintf(stderr, "  busy battle: frame median %.2f ms, most texture switches %.0f, %.0f%% over 40\n",
                     screenMedians.back(), largest(battle.textureSwitches),
                     100.0 * static_cast<double>(over) / static_cast<double>(battle.textureSwitches.size()));
        mostSwitches = std::max(mostSwitches, largest(battle.textureSwitches));
        slowestFrame = std::max(slowestFrame, largest(battle.milliseconds));
    }

    state.counters["slowest frame on any screen, ms"] = slowestFrame;
    bench::atMost(state, "frame on the slowest screen, median ms", largest(screenMedians), 2);
    bench::atMost(state, "texture switches in a frame, on any screen", mostSwitches, 40);
    bench::atMost(state, "module switch, median ms", median(switches), 33);
    bench::atMost(state, "module switch, slowest ms", largest(switches), 100);
}

// What lives after a visit to every screen and a battle, at the home page.
std::pair<double, double> liveAtHome(drive::Session& game) {
    switchTo(game, ModuleName::MODULE_HOME_PAGE);
    // Objects due to go at the end of a frame are let go here, before the count.
    for (int frame = 0; frame < 3; ++frame) playFrame(game);
    // Textures that only the cache still holds would otherwise be counted as live.
    engine::TextureCache::instance().removeUnused();
    return {static_cast<double>(engine::Object::liveCount()), static_cast<double>(engine::Texture::liveCount())};
}

// Compares the live counts before and after a long run. Both are taken at the home page by the
// same steps, so what the page itself holds cancels out and what has piled up is left.
void longSession(benchmark::State& state) {
    constexpr int kSwitches = 1000;
    constexpr int kBattles = 100;
    drive::Session& game = bench::sharedSession();
    StagedBattle mode(game, buildFolder());
    // What a first visit loads for good must be there before the first count, or it would look
    // like a gain.
    for (const ModuleName module : kScreens) switchTo(game, module);
    shortBattle(game, mode);
    const auto [objectsBefore, texturesBefore] = liveAtHome(game);

    for (auto _ : state) {
        // With 32 screens, 1000 switches make 31 full rounds and the first 8 screens once more;
        // index 32 wraps to the home page.
        for (int done = 0; done < kSwitches; ++done) switchTo(game, kScreens[done % std::size(kScreens)]);
        switchTo(game, ModuleName::MODULE_HOME_PAGE);
        for (int done = 0; done < kBattles; ++done) shortBattle(game, mode);
    }
    const auto [objectsAfter, texturesAfter] = liveAtHome(game);

    state.counters["live objects"] = objectsBefore;
    state.counters["live textures"] = texturesBefore;
    // The names repeat kSwitches and kBattles as text and hold for a single iteration, so they
    // must change along with any of these.
    bench::atMost(state, "live objects gained over 1000 switches and 100 battles", objectsAfter - objectsBefore, 0);
    bench::atMost(state, "live textures gained over 1000 switches and 100 battles", texturesAfter - texturesBefore, 0);
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For a line such as "VmRSS:  204800 kB", dropping 6 characters leaves a number that
        // std::stod reads past the blanks and up to the unit; 204800 / 1024 gives 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Each program gets a process of its own, so that neither keeps what the other has touched. 0 when it fails.
double residentMegabytesOf(double (*program)()) {
    int ends[2];
    if (pipe(ends) != 0) return 0;
    double megabytes = 0;
    const pid_t child = fork();
    if (child == 0) {
        // The child sets its own copy of megabytes; only the pipe carries the figure to the
        // parent.
        megabytes = program();
        // _exit skips the static destructors and exit handlers that the child inherited with the
        // fork.
        _exit(write(ends[1], &megabytes, sizeof megabytes) < 0);
    }
    // While the parent holds the writing end, read would wait forever for a child that died
    // without writing. With it closed, read returns 0 bytes and the result is 0.
    close(ends[1]);
    if (read(ends[0], &megabytes, sizeof megabytes) != sizeof megabytes) megabytes = 0;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return megabytes;
}

double bareProgram() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The last argument is 0, so a value already set in the environment wins, unlike the video
    // driver above, which is replaced.
    setenv("LP_NUM_THREADS", "0", 0);
    const auto window = engine::Window::open({.offscreen = true});
    if (!window) return 0;
    auto& director = engine::Director::instance();
    auto* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::colors::White));
    director.runScene(scene);
    for (int frame = 0; frame < 3; ++frame) {
        director.update(drive::Session::kFrame);
        director.draw();
        window->present();
        glFinish();
    }
    return residentMegabytes();
}

// After every screen has been shown and a busy battle played.
double wholeGame() {
    // A failure must not leave this function as an exception, since the parent learns of it by the
    // 0.
    try {
        drive::Session game({.veteran = true});
        game.login();
        StagedBattle mode(game, buildFolder());
        for (const ModuleName module : kScreens) switchTo(game, module);
        switchTo(game, ModuleName::MODULE_HOME_PAGE);
        busyBattle(game, mode);
        return residentMegabytes();
    } catch (const drive::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 0;
    }
}

void residentMemory(benchmark::State& state) {
    double bare = 0;
    double game = 0;
    for (auto _ : state) {
        bare = residentMegabytesOf(bareProgram);
        game = residentMegabytesOf(wholeGame);
        if (bare == 0 || game == 0) state.SkipWithError("a program failed");
    }
    state.counters["resident MB, bare SDL and GL"] = bare;
    state.counters["resident MB, game"] = game;
    // Both processes carry the libraries and the driver, so the difference is what the game adds:
    // 180 MB against 100 gives 80, within the bound.
    bench::atMost(state, "resident MB above a bare SDL and GL program", game - bare, 100);
}

}  // namespace

// Before the others, which bring the game into this process.
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(everyScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(longSession)->Iterations(1)->Unit(benchmark::kMillisecond);
