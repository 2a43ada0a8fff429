#include "toolkit/VNAutoLayoutController.h"

#include "engine/scene/Director.h"
#include "engine/ui/LayoutFile.h"

namespace {

constexpr engine::Size kClassicSize{640, 960};
constexpr engine::Size kTallSize{640, 1136};
constexpr float kNarrowestClassicShape = 0.62f;  // width over height

}  // namespace

VNAutoLayoutController::VNAutoLayoutController() : VNAutoLayoutController(engine::Director::instance().frameSize()) {}

VNAutoLayoutController::VNAutoLayoutController(engine::Size frameSize)
    : m_type(frameSize.width / frameSize.height >= kNarrowestClassicShape ? DisplayWinSizeType_640_960
                                                                          : DisplayWinSizeType_640_1136) {}

engine::Size VNAutoLayoutController::getCurrentDisplaySize() const {
    return m_type == DisplayWinSizeType_640_1136 ? kTallSize : kClassicSize;
}

float VNAutoLayoutController::getOffsetY() const {
    return getCurrentDisplaySize().height - kClassicSize.height;
}

std::string VNAutoLayoutController::getLayoutUIFilePath(const std::string& path) const {
    if (m_type == DisplayWinSizeType_640_960) return path;

    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : std::string(path).insert(dot, "_1136");
}

engine::ui::Widget* VNAutoLayoutController::getLayoutWidget(const std::string& path) const {
    return engine::ui::loadLayout(getLayoutUIFilePath(path));
}

bool isTallDisplay() {
    return VNAutoLayoutController::sharedInstance()->getCurrentDisplaySizeType() == DisplayWinSizeType_640_1136;
}

float extraDisplayHeight() {
    return VNAutoLayoutController::sharedInstance()->getOffsetY();
}
