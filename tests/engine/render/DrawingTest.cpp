/*
 * Draws small scenes and checks single pixels of the result, and in some tests the renderer's
 * counts of draw calls and texture switches. A test builds nodes with the helpers below, puts them
 * on the stage and reads colours back through expectPixels, or through capture when it needs a
 * whole image or the counts of a drawn frame. Sketch lets a test issue renderer calls from inside
 * the draw pass. Stage positions count up from the bottom left of a 640 by 960 design area,
 * whereas image rows count down from the top. The last test needs no stage and checks
 * premultiplyAlpha against plain integer arithmetic.
 */
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Window.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace engine::colors;

namespace {

// 40 by 40: red and green above blue and white.
Image quarters() {
    Image image(40, 40, White);
    // Row 0 is the top row, so on a sprite cornered at (0, 0) this red covers x 0 to 19 and y 20
    // to 39.
    image.paste(0, 0, Image(20, 20, Red));
    image.paste(20, 0, Image(20, 20, Green));
    image.paste(0, 20, Image(20, 20, Blue));
    return image;
}

// With the corner as anchor, a position names the first pixel covered: a 40 by 40 node at (100,
// 100) fills 100 to 139 both ways. The template hands back the caller's own node type, so calls
// can be chained.
template <class T>
T* cornerAt(Vec2 position, T* node) {
    node->setAnchor(anchors::BottomLeft);
    node->setPosition(position);
    return node;
}

Sprite* spriteAt(Vec2 position, Image image) {
    return cornerAt(position, Sprite::createWithTexture(Texture::create(std::move(image))));
}

Sprite* squareAt(Vec2 position, Color4 color) {
    return spriteAt(position, Image(40, 40, color));
}

// The green only marks out the area. Where the stencil of an inverted clip covers a blue layer,
// blue is still what is seen.
ClippingNode* clipTo(const Rect& rect) {
    auto* stencil = DrawNode::create();
    stencil->drawRect(rect, Green);
    return ClippingNode::create(stencil);
}

// A node that draws whatever it is told to.
class Sketch : public Node {
public:
    explicit Sketch(std::function<void(Renderer&, const DrawState&)> strokes) : m_strokes(std::move(strokes)) {}

private:
    void draw(Renderer& renderer, const DrawState& state) override { m_strokes(renderer, state); }

    // Runs whenever the node is drawn, which may be long after the test's statement has ended, so
    // the strokes should own what they use. The tests capture by value for that reason.
    std::function<void(Renderer&, const DrawState&)> m_strokes;
};

class DrawingTest : public StageTest {
protected:
    // Compares nearly rather than exactly, because blending and shaders round. A mismatch names
    // its point and the remaining points are still checked.
    void expectPixels(const std::vector<std::pair<Vec2, Color3>>& wanted) {
        for (const auto& [point, color] : wanted) {
            EXPECT_TRUE(isNear(pixelAt(point), color)) << "at " << testing::PrintToString(point);
        }
    }
};

// The turn is clockwise about the bottom left corner, so the sprite swings down to cover x 100 to
// 139 and y 60 to 99, with its former top edge now on the right.
TEST_F(DrawingTest, ASpriteIsUprightUntilFlippedOrTurned) {
    auto* sprite = onStage(spriteAt({100, 100}, quarters()));
    expectPixels({{{100, 139}, Red}, {{139, 139}, Green}, {{100, 100}, Blue}, {{99, 100}, Black}});
    sprite->setFlippedX(true);
    expectPixels({{{110, 130}, Green}, {{130, 110}, Blue}});
    sprite->setFlippedX(false);
    sprite->setRotation(90);
    expectPixels({{{130, 90}, Red}, {{130, 70}, Green}});
}

// Without perspective the left edge would stand at 320 - 200 * cos 60 = 220 and the top at 680.
// Red at (210, 700) lies beyond both, so the near side has grown; black at (395, 670) shows that
// the far side has shrunk.
TEST_F(DrawingTest, AnOrbitShowsTheNearSideLargerAndAHalfTurnMirrors) {
    auto* card = onStage(Sprite::createWithTexture(Texture::create(quarters())));
    card->setPosition({320, 480});
    card->setSize({400, 400});
    card->setOrbitAngle(-60);
    expectPixels({{{210, 700}, Red}, {{395, 670}, Black}, {{395, 640}, Green}});
    card->setOrbitAngle(-180);
    expectPixels({{{200, 600}, Green}, {{440, 600}, Red}});
}

// Green covers x 30 to 69 and blue x 50 to 89, so x 55 tells which of the two came last. White
// shares y 30 to 39 with the parent, where red must win.
TEST_F(DrawingTest, EqualZDrawsInOrderAndNegativeZBehindTheParent) {
    auto* parent = onStage(squareAt({}, Red));
    auto* first = squareAt({30, 0}, Green);
    parent->addChild(first);
    parent->addChild(squareAt({50, 0}, Blue));
    parent->addChild(squareAt({0, 30}, White), -1);
    expectPixels({{{35, 5}, Green}, {{55, 5}, Blue}, {{5, 35}, Red}, {{5, 45}, White}});
    first->setZOrder(1);
    expectPixels({{{55, 5}, Green}});
}

// White under yellow at opacity 128 gives (128, 128, 0) over black. The transparent layer leaves
// its red child at full strength. Blue at alpha 128 keeps 127 of the red beneath it, while
// additive green keeps all 255.
TEST_F(DrawingTest, TintReachesChildrenExceptAColorLayersAndBlendsMix) {
    auto* group = onStage(Node::create());
    group->setColor(Yellow);
    group->setOpacity(128);
    group->addChild(squareAt({}, White));
    onStage(ColorLayer::create({0, 0, 0, 0}))->addChild(squareAt({100, 0}, Red));
    onStage(squareAt({100, 20}, {0, 0, 255, 128}));
    onStage(squareAt({120, 0}, {0, 255, 0, 128}))->setBlend(Blend::additive());
    expectPixels({{{5, 5}, {128, 128, 0}}, {{105, 5}, Red}, {{105, 25}, {127, 0, 128}}, {{125, 5}, {255, 128, 0}}});
}

// Gray weighs the channels by brightness: pure red counts for about 0.3, and 0.3 * 255 is roughly
// 76.
TEST_F(DrawingTest, TheGrayProgramDrainsTheColour) {
    auto* sprite = onStage(squareAt({}, Red));
    sprite->setProgram(ShaderCache::instance().get(shaders::Gray));
    expectPixels({{{5, 5}, {76, 76, 76}}});
}

// The hole reaches to x 450, beyond the outer clip's 300, so (350, 160) must stay black: an inner
// clip can narrow the outer one but not widen it. The sibling shows that the hole's clip ended
// while the outer one still held, and the white square that no clip outlives its node.
TEST_F(DrawingTest, ClipsNestInvertAndEnd) {
    auto* outer = onStage(clipTo({100, 100, 200, 200}));
    auto* hole = clipTo({150, 150, 300, 50});
    hole->setInverted(true);
    hole->addChild(ColorLayer::create(Red));
    outer->addChild(ColorLayer::create(Blue));
    outer->addChild(hole);
    auto* sibling = clipTo({0, 280, 640, 100});
    sibling->addChild(ColorLayer::create(Yellow));
    outer->addChild(sibling);
    onStage(squareAt({400, 400}, White));
    expectPixels({{{110, 110}, Red},
                  {{160, 160}, Blue},
                  {{350, 160}, Black},
                  {{50, 50}, Black},
                  {{110, 290}, Yellow},
                  {{110, 310}, Black},
                  {{410, 410}, White}});
}

// Scaled by 2, the box spans 200 to 399. Turned by 45 degrees it is a diamond reaching about 141
// from its centre: (430, 300) is 130 along an axis and inside, while (390, 390) is outside though
// it lies within the diamond's bounding box.
TEST_F(DrawingTest, ABoxClipHoldsWhenScaledOrTurned) {
    auto* sketch = onStage(make<Sketch>([](Renderer& renderer, const DrawState& state) {
        renderer.pushClip(state, {-50, -50, 100, 100});
        renderer.drawRect(state, {-500, -500, 1000, 1000}, Red);
        renderer.popClip();
    }));
    sketch->setPosition({300, 300});
    sketch->setScale(2);
    expectPixels({{{399, 399}, Red}, {{400, 300}, Black}});
    sketch->setRotation(45);
    expectPixels({{{390, 390}, Black}, {{430, 300}, Red}});
}

// The notch comes down to (50, 20), so (50, 40) is outside. The half transparent colour also
// reveals overlapping pieces: a spot filled twice would show about 192 instead of 128.
TEST_F(DrawingTest, AConcavePolygonIsFilledOnlyInside) {
    onStage(DrawNode::create())->drawPolygon({{0, 0}, {0, 100}, {50, 20}, {100, 100}, {100, 0}}, {255, 0, 0, 128});
    expectPixels({{{10, 60}, {128, 0, 0}}, {{90, 60}, {128, 0, 0}}, {{50, 10}, {128, 0, 0}}, {{50, 40}, Black}});
}

TEST_F(DrawingTest, ANinePatchKeepsItsBorderAndABarUncoversItsPicture) {
    Image framed(30, 30, Red);
    // Leaves borders of 4 on the left, 8 at the top, 6 on the right and 2 at the bottom. At 300 by
    // 200 the green must therefore run from x 4 to 293 and from y 2 to 191.
    framed.paste(4, 8, Image(20, 20, Green));
    auto* patch = onStage(cornerAt({}, NinePatch::createWithFrame(SpriteFrame::create(Texture::create(framed)))));
    patch->setSize({300, 200});
    expectPixels({{{3, 100}, Red}, {{4, 100}, Green}, {{150, 192}, Red}, {{150, 191}, Green}, {{294, 100}, Red}});

    auto* bar = onStage(cornerAt({400, 0}, ProgressTimer::create(SpriteFrame::create(Texture::create(quarters())))));
    bar->setPercentage(75);
    // 75 percent of 40 is 30, so the bar ends before x 430. Red at 418 proves the picture is cut
    // off and not squeezed: squeezed into 30 pixels, it would turn green at 415.
    expectPixels({{{418, 30}, Red}, {{429, 30}, Green}, {{430, 30}, Black}});
}

// Row 25 of the 60 is 34 up from the bottom, in the red quarter. At column 60 the clip lets
// through the lowest 10 rows only, so row 40 is empty and row 55 is filled. Colours still
// multiplied by alpha 128 would read about (100, 50, 0) there.
TEST_F(DrawingTest, ARenderTextureReadsBackUprightWithStraightAlpha) {
    window();
    auto* canvas = RenderTexture::create({100, 60});
    auto* clip = clipTo({0, 0, 100, 10});
    clip->addChild(squareAt({50, 0}, {200, 100, 0, 128}));
    canvas->render({spriteAt({}, quarters()), clip});

    const Image& image = canvas->image();
    EXPECT_EQ(image.at(5, 25), Color4(Red));
    EXPECT_EQ(image.at(5, 55), Color4(Blue));
    EXPECT_EQ(image.at(60, 40).a, 0);
    EXPECT_EQ(image.at(60, 55).a, 128);
    EXPECT_TRUE(isNear(image.at(60, 55).rgb(), {200, 100, 0}));
}

TEST_F(DrawingTest, EverythingComesBackAfterALostContext) {
    const test::TempFolder folder;
    ASSERT_TRUE(quarters().savePng(folder.path() + "/picture.png"));
    auto* fromFile = onStage(cornerAt({}, Sprite::create(folder.path() + "/picture.png")));
    EXPECT_FALSE(fromFile->texture()->isUploaded());
    auto* patched = onStage(squareAt({100, 0}, Red));
    auto* canvas = onStage(cornerAt({200, 0}, RenderTexture::create({40, 40})));
    // Draws the scene once first, so that the paste and the render below change textures that have
    // already been in use.
    capture();
    patched->texture()->paste(0, 30, Image(10, 10, Green));
    canvas->render({}, Blue);

    // The first round checks the pictures before any loss and the second checks them after one.
    // The pasted patch and the rendered blue exist in no file, so they must be restored from what
    // the program itself keeps.
    for (int round = 0; round < 2; ++round) {
        expectPixels({{{5, 35}, Red}, {{105, 5}, Green}, {{105, 35}, Red}, {{205, 5}, Blue}});
        ASSERT_TRUE(window().recreateContext());
    }
}

TEST_F(DrawingTest, ACustomProgramGetsItsUniformsAndTheScreenBehindIt) {
    const RefPtr<ShaderProgram> invert = ShaderProgram::create("invert", R"(
        attribute vec4 a_position; uniform mat4 u_projection;
        void main() { gl_Position = u_projection * a_position; })",
                                                               R"(
        precision mediump float; uniform sampler2D tex0; uniform vec2 resolution; uniform float time;
        void main() { gl_FragColor = vec4(time - texture2D(tex0, gl_FragCoord.xy / resolution).rgb, 1.0); })");
    const RefPtr<Texture> backdrop = Texture::create(Image(1, 1));
    onStage(spriteAt({}, quarters()));
    onStage(make<Sketch>([=](Renderer& renderer, const DrawState& state) {
        // The sprite behind must already be on the screen when this copies it, so drawing that was
        // put off has to be carried out first.
        renderer.copyScreen(*backdrop, {0, 0, 40, 40});
        invert->setUniform("resolution", {40, 40});
        invert->setUniform("time", 1);
        renderer.drawTexture(state, backdrop, {0, 0, 1, 1}, {0, 0, 40, 40}, {.program = invert});
        // The picture must be drawn with the value set before it. If it took this later 0, the
        // shader would yield 0 minus the screen, which is black, instead of yellow over the blue
        // quarter.
        invert->setUniform("time", 0);
    }));
    expectPixels({{{5, 5}, Yellow}, {{35, 35}, {255, 0, 255}}});
}

// A fallback to the usual program would show red at (5, 5). The sprite beside it must not suffer
// from the failure.
TEST_F(DrawingTest, AProgramThatDoesNotBuildWarnsOnceAndDrawsNothing) {
    const test::Warnings warnings;
    onStage(squareAt({}, Red))->setProgram(ShaderProgram::create("broken", "nonsense", "nonsense"));
    onStage(squareAt({100, 0}, Green));
    expectPixels({{{5, 5}, Black}, {{105, 5}, Green}});
    EXPECT_EQ(warnings.count(), 1u);
    EXPECT_TRUE(warnings.mention("broken"));
}

// The six sprites lie on one another and form three runs: three of sheet, one of other, two of
// sheet. The last run cannot join the first, as it must cover the sprite between them. The red
// square starts at x 700, past the right edge, so it costs neither a call nor an upload.
TEST_F(DrawingTest, NeighboursThatShareATextureAreOneCall) {
    auto* sheet = Texture::create(quarters());
    auto* other = Texture::create(quarters());
    for (auto* texture : {sheet, sheet, sheet, other, sheet, sheet}) onStage(Sprite::createWithTexture(texture));
    auto* offScreen = onStage(squareAt({700, 0}, Red));
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 3);
    EXPECT_EQ(director().renderStats().textureSwitches, 3);
    EXPECT_FALSE(offScreen->texture()->isUploaded());
}

TEST_F(DrawingTest, APictureJoinsAnEarlierCallOnlyPastWhatItDoesNotOverlap) {
    auto* frames = Texture::create(Image(40, 40, Red));
    auto* icons = Texture::create(Image(40, 40, Green));
    for (int row = 0; row < 5; ++row) {  // a list: a frame, an icon on it and a badge on that, row after row
        // Rows are 50 apart and pictures at most 40 high, so a row's frame can join the frames
        // before it. A badge shares their texture but overlaps its icon (25 to 34 against 10 to
        // 29), hence a third call.
        onStage(cornerAt({0, row * 50}, Sprite::createWithTexture(frames)));
        onStage(cornerAt({10, row * 50 + 10}, Sprite::createWithTexture(icons)))->setScale(0.5f);
        onStage(cornerAt({25, row * 50 + 25}, Sprite::createWithTexture(frames)))->setScale(0.25f);
    }
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 3);

    // Over the last icon, so it goes no further back than the badges, which are drawn after the icons.
    onStage(cornerAt({15, 215}, Sprite::createWithTexture(frames)));
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 3);
    expectPixels({{{5, 5}, Red}, {{15, 15}, Green}, {{27, 27}, Red}, {{12, 212}, Green}, {{17, 217}, Red}});
}

// Cells like those of an item grid: a frame, an icon, and a badge on the frame's rim, over the next cell's frame.
TEST_F(DrawingTest, AGroupDrawsItsMembersKindByKindEachInItsOwnOrder) {
    auto* frames = Texture::create(Image(40, 40, Red));
    const std::array icons{Texture::create(Image(40, 40, Blue)), Texture::create(Image(40, 40, Green))};
    auto* grid = onStage(make<Node>());
    grid->setDrawsChildrenTogether(true);
    for (int cell = 0; cell < 5; ++cell) {
        // Frames are 40 wide but 36 apart, and a badge spans 30 to 39, so it sticks out over the
        // next frame. Drawing cell by cell would let that frame cover it.
        auto* frame = cornerAt({cell * 36, 0}, Sprite::createWithTexture(frames));
        auto* icon = cornerAt({10, 10}, Sprite::createWithTexture(icons[cell % 2]));
        icon->setScale(0.5f);
        auto* badge = cornerAt({30, 25}, Sprite::createWithTexture(frames));
        badge->setScale(0.25f);
        frame->addChild(icon);
        frame->addChild(badge);
        grid->addChild(frame);
    }
    grid->addChild(make<Node>());                                                      // a member with nothing to draw
    // It uses the frames' texture, so it can share the badges' call and the count stays at four.
    onStage(cornerAt({150, 12}, Sprite::createWithTexture(frames)))->setScale(0.25f);  // after the group, over it
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 4);  // the frames, the blue icons, the green ones, the badges
    EXPECT_EQ(director().renderStats().textureSwitches, 4);
    expectPixels(
        {{{5, 5}, Red}, {{15, 15}, Blue}, {{33, 28}, Red}, {{51, 15}, Green}, {{165, 15}, Blue}, {{157, 17}, Red}});

    // In tree order the textures alternate: the first frame, then five times an icon followed by a
    // badge together with the next frame (or, at the end, with the later sprite). That makes 1 + 5
    // * 2 = 11 calls.
    grid->setDrawsChildrenTogether(false);  // each badge overlaps the next frame, so the cells take turns
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 11);
}

// What cannot wait for the group's end: a clip, and a program whose uniforms are set for the one picture.
TEST_F(DrawingTest, AMemberMayClipAndUseAProgramOfItsOwn) {
    const RefPtr<ShaderProgram> shade = ShaderProgram::create("shade", R"(
        attribute vec4 a_position; uniform mat4 u_projection;
        void main() { gl_Position = u_projection * a_position; })",
                                                              R"(
        precision mediump float; uniform float time;
        void main() { gl_FragColor = vec4(time, time, 0.0, 1.0); })");
    auto* grid = onStage(make<Node>());
    grid->setDrawsChildrenTogether(true);
    grid->addChild(squareAt({0, 0}, Blue));
    auto* clip = clipTo({50, 0, 20, 40});
    clip->addChild(squareAt({40, 0}, Green));
    grid->addChild(clip);
    grid->addChild(make<Sketch>([=](Renderer& renderer, const DrawState& state) {
        // Time 1 makes the shader yellow and time 0 makes it black, so yellow at (110, 20) shows
        // that the picture did not wait. It also has to land on the white rectangle drawn just
        // before it.
        shade->setUniform("time", 1);
        renderer.drawRect(state, {100, 0, 40, 40}, White);
        renderer.drawTexture(state, nullptr, {0, 0, 1, 1}, {100, 0, 40, 40}, {.program = shade});
        shade->setUniform("time", 0);
    }));
    // Overlaps the Sketch from x 120 on and must still come out on top, because it was added
    // later.
    grid->addChild(squareAt({120, 0}, Red));
    expectPixels({{{20, 20}, Blue},
                  {{45, 20}, Black},
                  {{60, 20}, Green},
                  {{75, 20}, Black},
                  {{110, 20}, Yellow},
                  {{130, 20}, Red}});
}

// At four vertices each, 20,000 quads need 80,000, more than the 65,536 a 16-bit index can tell
// apart. They form 100 rows of 200, and the last one, number 19,999, sits at (199, 99).
TEST_F(DrawingTest, MoreQuadsThanOneCallCanIndexAreAllDrawn) {
    onStage(make<Sketch>([](Renderer& renderer, const DrawState& state) {
        for (int i = 0; i < 20000; ++i) renderer.drawRect(state, {i % 200, i / 200, 1, 1}, Red);
    }));
    expectPixels({{{0, 0}, Red}, {{199, 99}, Red}});
}

TEST_F(DrawingTest, TheDesignAreaIsShownWholeBetweenBlackBars) {
    // The scale is the smaller of 520 / 640 and 480 / 960, which is 0.5. The picture is then 320
    // wide and leaves (520 - 320) / 2 = 100 on each side. The oversized red layer checks that
    // nothing spills into the bars.
    director().setFrameSize({520, 480});
    onStage(ColorLayer::create(Red))->setScale(3);
    onStage(squareAt({600, 920}, Green));
    const Image screen = capture();
    EXPECT_EQ(screen.size(), Size(520, 480));
    EXPECT_EQ(screen.at(99, 240), Color4(Black));
    EXPECT_EQ(screen.at(100, 240), Color4(Red));
    EXPECT_EQ(screen.at(419, 0), Color4(Green));
    EXPECT_EQ(screen.at(420, 0), Color4(Black));
}

TEST_F(DrawingTest, ParticlesStayBehindTheirEmitterAndDieOut) {
    auto* emitter = onStage(ParticleEmitter::create({.perSecond = 30, .life = 1, .speed = 0}));
    emitter->setPosition({100, 100});
    advance(0.5f);
    // The particles born so far are at most 0.7 old at the next check and still visible where they
    // started. Two seconds later they have outlived their life of 1, and 30 a second keeps about
    // 30 alive.
    emitter->setPosition({400, 100});
    advance(0.2f);
    EXPECT_GT(pixelAt({100, 100}).r, 100);
    advance(2);
    expectPixels({{{100, 100}, Black}, {{400, 100}, White}});
    EXPECT_NEAR(emitter->particleCount(), 30, 1);
}

}  // namespace

TEST(Premultiplying, ScalesEveryColourByEveryAlphaRoundingDown) {
    // 65,536 pixels and three more, so that the pixels left after the groups of four are scaled too.
    std::vector<Color4> pixels;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) pixels.emplace_back(colour, 255 - colour, colour / 2, alpha);
    }
    for (int extra = 0; extra < 3; ++extra) pixels.emplace_back(200, 100, 7, 128 + extra);
    std::vector<Color4> expected;
    for (const Color4& pixel : pixels) {
        // Integer division drops the fraction: 200 at alpha 130 is 26000 / 255 = 101.96 and must
        // become 101, not 102.
        expected.emplace_back(pixel.r * pixel.a / 255, pixel.g * pixel.a / 255, pixel.b * pixel.a / 255, pixel.a);
    }
    premultiplyAlpha(pixels);
    EXPECT_EQ(pixels, expected);
}
