/*
 * Short calls for opening and closing layers in the running scene and for showing tips and message
 * boxes. Tips go out as a notification, while alerts and questions build a view and attach the OK
 * handler to it.
 */
#include "toolkit/Popups.h"

#include "toolkit/VNAlertView.h"
#include "toolkit/VNScene.h"

namespace {

VNAlertView* withOkHandler(VNAlertView* alert, engine::Object* owner, Callback<> onOk) {
    alert->addAlertOkEvent(owner, std::move(onOk));
    return alert;
}

}  // namespace

void openPopup(engine::Layer* layer, vorn::TouchPriority band) {
    if (auto* scene = vorn::VNScene::running()) scene->addLayer(layer, band);
}

void closePopup(engine::Layer* layer, vorn::TouchPriority band) {
    // A null layer, one without a parent and one whose parent is not a VNScene all end as a null
    // scene, so closing twice does no harm once the layer has left its parent.
    if (auto* scene = layer ? dynamic_cast<vorn::VNScene*>(layer->parent()) : nullptr) scene->removeLayer(layer, band);
}

void showTip(const std::string& text) {
    post(Event::TextTip, text);
}

VNAlertView* showAlert(const std::string& text, engine::Object* owner, Callback<> onOk, VNAlertButtonType look) {
    return withOkHandler(VNAlertView::create(text, look, false, true), owner, std::move(onOk));
}

VNAlertView* showQuestion(const std::string& text, engine::Object* owner, Callback<> onOk, VNAlertButtonType look) {
    return withOkHandler(VNAlertView::create(text, look, true, true), owner, std::move(onOk));
}
