#pragma once

#include <string>

#include "engine/ui/Callback.h"
#include "toolkit/TouchPriority.h"
#include "toolkit/VNAlertButtonType.h"

namespace engine {
class Layer;
class Object;
}  // namespace engine

class VNAlertView;

/// Puts the layer on top of its band in the running scene, if that is a VNScene.
void openPopup(engine::Layer* layer, vorn::TouchPriority band = vorn::POPUP_LAYER);
/// Takes the layer out of its scene, given the band that it was opened in. Nothing happens if it is not open.
/// Its own tap, timer, action and event handlers may go on using it until they return.
void closePopup(engine::Layer* layer, vorn::TouchPriority band = vorn::POPUP_LAYER);

/// A line of text that rises from the middle of the running scene and fades.
void showTip(const std::string& text);

/// A modal message, without and with a Cancel button. `onOk` is dropped if its owner, when it has one, dies first.
VNAlertView* showAlert(const std::string& text, engine::Object* owner = nullptr, engine::ui::Callback<> onOk = {},
                       VNAlertButtonType look = VNAlertButtonType::Ok);
VNAlertView* showQuestion(const std::string& text, engine::Object* owner, engine::ui::Callback<> onOk,
                          VNAlertButtonType look = VNAlertButtonType::Yes);
