#pragma once

#include <string>

#include "base/Singleton.h"
#include "engine/core/Object.h"
#include "engine/render/Geometry.h"

namespace engine::ui {
class Widget;
}

enum DisplayWinSizeType : int {
    DisplayWinSizeType_640_960 = 0,
    DisplayWinSizeType_640_1136 = 1,
};

/// Chooses between the two design sizes by the window's shape, once, and finds each layout's variant for it.
/// The shared instance must not be asked for before the window exists.
class VNAutoLayoutController : public engine::Object, public Singleton<VNAutoLayoutController> {
public:
    explicit VNAutoLayoutController(engine::Size frameSize);

    DisplayWinSizeType getCurrentDisplaySizeType() const { return m_type; }
    engine::Size getCurrentDisplaySize() const;
    /// How much taller than 960 the design size is: 0 or 176.
    float getOffsetY() const;

    std::string getLayoutUIFilePath(const std::string& path) const;
    engine::ui::Widget* getLayoutWidget(const std::string& path) const;

private:
    friend Singleton;
    VNAutoLayoutController();

    DisplayWinSizeType m_type;
};

/// Whether the design size is 640 by 1136.
bool isTallDisplay();
/// VNAutoLayoutController::getOffsetY().
float extraDisplayHeight();
