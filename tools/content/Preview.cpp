// Draws built layouts and animations with the real engine, without playing the game up to them.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutFile.h"

namespace {

using namespace engine;

// Wide enough for two film strips in a row: 960 + 5 + 960 = 1925.
constexpr float PageWidth = 1940;
constexpr float Gap = 5;
constexpr int MomentsShown = 4;
constexpr float MomentSide = 240;
constexpr float SkeletonScale = 0.5f;
constexpr float KeyFramesPerSecond = 60;
constexpr Color4 PageColor{38, 36, 58, 255};

/// Sets nodes out like words on a page.
class Page {
public:
    // The pen counts downwards from the top of the page while nodes are placed upwards, hence the
    // negative y. With the pen at 200, a node 100 high goes to y -300; save() lifts the content by
    // the page height, which brings the node's top to 200 below the page's top.
    void add(Node* node, Size size) {
        // A new row starts below the tallest node so far. A node wider than the page still gets a
        // place and widens the picture.
        if (m_pen.x + size.width > PageWidth) m_pen = {0, m_size.height + Gap};
        node->setPosition({m_pen.x, -m_pen.y - size.height});
        m_content->addChild(node);
        m_size = {std::max(m_size.width, m_pen.x + size.width), std::max(m_size.height, m_pen.y + size.height)};
        m_pen.x += size.width + Gap;
    }

    // The window is opened only here because its size is known once every node has been added. A
    // successful open uses the content up, so a page can be saved only once.
    bool save(const std::string& path) {
        const auto window = Window::open({.size = m_size, .offscreen = true});
        if (!window) return false;

        auto& director = Director::instance();
        director.setDesignSize(m_size);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create(PageColor, m_size));
        m_content->setPositionY(m_size.height);
        scene->addChild(m_content.get());
        director.runScene(scene);
        // No time passes, so the skeletons keep the poses they were given.
        director.update(0);
        const bool saved = window->saveScreenshot(path);
        // Let go before the director is reset and the window closes at the end of the function.
        m_content = nullptr;
        director.reset();
        return saved;
    }

private:
    RefPtr<Node> m_content = Node::create();
    Vec2 m_pen;
    Size m_size;
};

void addLayout(Page& page, const std::string& path) {
    auto* root = ui::loadLayout(path);
    auto* frame = ui::Layout::create();
    frame->setSize(root->size());
    // Cuts off whatever the layout draws beyond its own size, which would otherwise cover its
    // neighbours on the page.
    frame->setClipping(true);
    frame->addChild(root);
    page.add(frame, root->size());
}

Node* filmStrip(const std::string& name, int movement) {
    auto* strip = Node::create();
    for (int moment = 0; moment < MomentsShown; ++moment) {
        auto* skeleton = Skeleton::create(name);
        const float frames = skeleton->movementSeconds(movement) * KeyFramesPerSecond;
        skeleton->play(movement);
        // The moments fall at 15, 40, 65 and 90 percent of the movement, away from both ends. A
        // movement of one second has 60 frames and shows frames 9, 24, 39 and 54.
        skeleton->jumpToFrame(static_cast<int>(frames * (moment + 0.6f) / MomentsShown));
        skeleton->stop();
        skeleton->setScale(SkeletonScale);
        skeleton->setPosition({(moment + 0.5f) * MomentSide, MomentSide / 2});
        strip->addChild(skeleton);
    }
    auto* caption = ui::Label::create(name + " " + std::to_string(movement));
    caption->setPosition({MomentsShown * MomentSide / 2, caption->size().height});
    strip->addChild(caption);
    return strip;
}

void addSkeleton(Page& page, const std::string& path) {
    if (!SkeletonCache::instance().addFile(path)) return;

    // The skeleton is looked up by its file name without folder and extension, so the name inside
    // the file has to match.
    const auto name = std::filesystem::path(path).stem().string();
    for (int movement = 0; movement < Skeleton::create(name)->movementCount(); ++movement)
        page.add(filmStrip(name, movement), {MomentsShown * MomentSide, MomentSide});
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs("Usage: tarvel_preview OUT.png res/.../NAME.ExportJson...\n", stderr);
        return 2;
    }
    // Goes up two levels from the program file: /a/bin/tool gives /a as the root for the `res/`
    // paths.
    files::setResourceRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());

    Page page;
    for (const std::string& path : std::vector<std::string>(arguments + 2, arguments + count)) {
        const auto contents = files::read(path);
        if (!contents) return 1;
        // The key must be written without a space before the colon; a file without it is drawn as
        // a layout.
        const bool isSkeleton = contents->find("\"movements\":") != std::string::npos;
        (isSkeleton ? addSkeleton : addLayout)(page, path);
    }
    // Made absolute so that the picture's name is resolved against the current folder.
    return page.save(std::filesystem::absolute(arguments[1])) ? 0 : 1;
}
