/*
 * Renders panels, recoloured sprites, shattered sprites and shader nodes, and checks single pixels
 * or the images they produce. The shape tests fill a clipping panel with red and probe points just
 * inside and just outside the expected outline. The picture tests share a small frame that the
 * fixture paints and registers by name, so they need no art from disk.
 */
#include "engine/scene/ColorLayer.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/ShaderNode.h"
#include "toolkit/ShapedPanel.h"
#include "toolkit/ShatteredSprite.h"
#include "toolkit/VNShaderSprite.h"

using namespace engine::colors;
using namespace vorn;

namespace {

// The middle of the 640 by 960 screen, which the probed points are measured from.
constexpr Vec2 kCenter{320, 480};

class Shapes : public ScreenTest {
protected:
    /// The panel, of radius 100 unless it is left unsized, with more red inside it than any shape can show.
    template <class T>
    T* filled(bool sized = true) {
        T* panel = add(T::create(), kCenter);
        if (sized) panel->setSize({240, 200});
        panel->setClippingEnabled(true);
        auto* red = Layout::create({400, 400});
        red->setBackgroundColor(Red);
        // Centres the 400 wide square on the panel's origin, so a missing red pixel is due to the
        // clip and not to the edge of the content.
        red->setPosition({-200, -200});
        panel->addChild(red);
        return panel;
    }

    // The colour must match exactly, so a probed point should keep clear of an edge, where colours
    // can blend.
    bool shows(Vec2 point) { return pixelAt(kCenter + point) == Red; }
};

TEST_F(Shapes, ACircleIsRoundTheOriginAndCutsOnlyWhileClipping) {
    auto* panel = filled<VNPanelCircle>();
    EXPECT_TRUE(shows({-97, 0}));
    // (68, 68) is 96 from the centre and (73, 73) is 103, either side of the radius of 100.
    EXPECT_TRUE(shows({68, 68}));
    EXPECT_FALSE(shows({73, 73}));
    panel->setClippingEnabled(false);
    EXPECT_TRUE(shows({73, 73}));
}

TEST_F(Shapes, AHexagonsCornersArePulledInOneByOne) {
    // Until it has a size, a hexagon of radius 25 stands beside the origin, and a circle of that radius round it.
    auto* unsizedHexagon = filled<VNPanelHex>(false);
    // (47, 25) lies 22 from (25, 25), inside a hexagon centred there; (-10, 0) would be red if the
    // hexagon stood round the origin.
    EXPECT_TRUE(shows({47, 25}));
    EXPECT_FALSE(shows({-10, 0}));
    unsizedHexagon->removeFromParent();
    auto* unsizedCircle = filled<VNPanelCircle>(false);
    EXPECT_TRUE(shows({-23, 0}));
    EXPECT_FALSE(shows({30, 0}));
    unsizedCircle->removeFromParent();

    auto* panel = filled<VNPanelHex>();
    // Two shares are too few for six corners and change nothing: the corner at x 100 is still
    // there, and the flat side at 86.6 still leaves out (0, 90).
    panel->setPercentClip({0.1f, 0.1f});
    EXPECT_TRUE(shows({95, 0}));
    EXPECT_FALSE(shows({0, 90}));

    // Now the first corner is pulled in to 50, which hides (55, 0). The seventh share has no
    // corner and is ignored, or the shape would show it.
    panel->setPercentClip({0.5f, 1, 1, 1, 1, 1, 0});
    EXPECT_FALSE(shows({55, 0}));
    EXPECT_TRUE(shows({-95, 0}));
}

TEST_F(Shapes, APolygonPrefersPointsAndKeepsItsShapeWhenGivenTooFew) {
    auto* panel = filled<VNPanelPolygon>();
    // A polygon that has been given no corners shows nothing at all.
    EXPECT_FALSE(shows({0, 0}));

    panel->setPercentClip({1, 1, 1, 1, 1});
    // Five equal shares make a pentagon with a corner on the right, whose flat left side is about
    // 81 from the centre; a circle would show (-85, 0) too.
    EXPECT_TRUE(shows({-75, 0}));
    EXPECT_FALSE(shows({-85, 0}));

    panel->setPointClip({{0, 0}, {150, 0}, {0, 150}});
    // Two points make no area, so the triangle set before stays. (-20, -20) was inside the
    // pentagon, which shows that the points have replaced the shares.
    panel->setPointClip({{0, 0}, {-150, -150}});
    EXPECT_TRUE(shows({130, 10}));
    EXPECT_FALSE(shows({-20, -20}));
}

class Pictures : public ScreenTest {
protected:
    /// "flag.png" is 60 by 60, in a larger texture: red above, white below, and a clear stripe on the right.
    Pictures() {
        window();
        engine::Image sheet(128, 128);
        // The frame covers 10 to 70 both ways. The colours stop at x 60, which leaves the clear
        // stripe 10 wide, and red meets white at y 40, halfway down the frame.
        sheet.paste(10, 10, {50, 30, Red});
        sheet.paste(10, 40, {50, 30, White});
        auto* frame = engine::SpriteFrame::create(engine::Texture::create(std::move(sheet)), {10, 10, 60, 60});
        engine::FrameCache::instance().addFrame("flag.png", frame);
    }
};

TEST_F(Pictures, RecolouredCopiesKeepTheFramesSizeAndAlpha) {
    const engine::Image& gray = VNShaderSprite::createGraySprite("flag.png")->texture()->image();
    ASSERT_EQ(gray.size(), Size(60, 60));
    // Pure red has a brightness of 0.299 * 255, about 76. The stripe has to stay clear, so the
    // recolouring may not fill it in.
    EXPECT_EQ(gray.at(5, 5), Color4(76, 76, 76, 255));
    EXPECT_EQ(gray.at(5, 55), Color4(White));
    EXPECT_EQ(gray.at(55, 5).a, 0);

    const engine::Image& orange = VNShaderSprite::createColorSprite("flag.png", {255, 192, 0})->texture()->image();
    EXPECT_EQ(orange.at(5, 5), Color4(255, 192, 0, 255));
    EXPECT_EQ(orange.at(55, 5).a, 0);
}

TEST_F(Pictures, AShatteredSpriteStartsWholeAndFliesApart) {
    auto* shards =
        add(ShatteredSprite::shatterWithSprite(Sprite::createWithFrame("flag.png"), 9, 9, 400, 0.1f), kCenter);
    EXPECT_EQ(shards->triangleCount(), 70);
    // The sprite is 60 high round its centre, so 15 above is in the red half and 15 below in the
    // white; x -10 keeps clear of the transparent stripe.
    EXPECT_EQ(pixelAt(kCenter + Vec2{-10, 15}), Red);
    EXPECT_EQ(pixelAt(kCenter + Vec2{-10, -15}), White);

    advance(10);
    EXPECT_EQ(pixelAt(kCenter + Vec2{-10, 15}), Black);
}

TEST_F(Pictures, AShaderNodeSeesItsSizeTheTimeAndTheScreenBehindIt) {
    const test::TempFolder folder;
    const std::string vertex = folder.write("a.vsh", R"(
        attribute vec4 a_position; uniform mat4 u_projection;
        void main() { gl_Position = u_projection * a_position; })");
    const std::string fragment = folder.write("a.fsh", R"(
        precision mediump float; uniform vec2 resolution; uniform float time; uniform sampler2D tex0;
        void main() { gl_FragColor = vec4(texture2D(tex0, vec2(0.5)).b, resolution.x / 500.0, time, 1.0); })");

    // Added first, so that it is already drawn when the shader node samples the screen behind it.
    add(engine::ColorLayer::create(Blue));
    add(ShaderNode::shaderNodeWithVertex(vertex, fragment))->setSize({100, 100});
    advance(0.4f);
    // Each channel carries one input: the blue behind gives 255 in red, the width 100 / 500 gives
    // 51 in green, and 0.4 seconds gives 102 in blue.
    EXPECT_TRUE(isNear(pixelAt({50, 50}), {255, 51, 102}));
    EXPECT_EQ(pixelAt({150, 50}), Blue);
}

}  // namespace
