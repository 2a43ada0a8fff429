#include "toolkit/VNAlertView.h"

namespace {

constexpr int kZOrder = 127;
constexpr const char* kLayout = "res/CommonUI/CommonAlertView/CommonAlertView.ExportJson";
constexpr const char* kGuideSheet = "res/Module/BeginnerGuideAwardTitleAndBtns/BeginnerGuideAwardTitleAndBtns0.plist";
constexpr Vec2 kTitlePosition{0, 75};
constexpr Vec2 kTextShiftUnderTitle{0, -20};

struct OkLook {
    const char* normal;
    const char* pressed;
    const char* title = nullptr;
};

// By VNAlertButtonType.
constexpr OkLook kOkLooks[] = {
    {"commonAlertView_OkBtn.png", "commonAlertView_OkBtn_press.png"},
    {"commonAlertView_YesBtn.png", "commonAlertView_YesBtn_press.png"},
    {"commonAlertView_BuyBtn.png", "commonAlertView_BuyBtn_press.png"},
    {"commonAlertView_DeleteBtn.png", "commonAlertView_DeleteBtn_press.png"},
    {"BeginnerGuideAwardBtn_goExtract.png", "BeginnerGuideAwardBtn_goExtractPress.png",
     "BeginnerGuideAwardTitle_freeCard.png"},
    {"BeginnerGuideAwardBtn_goReceive.png", "BeginnerGuideAwardBtn_goReceivePress.png",
     "BeginnerGuideAwardTitle_award.png"},
    {"BeginnerGuideAwardBtn_goEvo.png", "BeginnerGuideAwardBtn_goEvoPress.png"},
    {"BeginnerGuideAwardBtn_goUpgrade.png", "BeginnerGuideAwardBtn_goUpgradePress.png"},
    {"BeginnerGuideAwardBtn_goExtract.png", "BeginnerGuideAwardBtn_goExtractPress.png"},
};

VNAlertView::Handler whileAlive(engine::Object* target, VNAlertView::Handler handler) {
    if (!target) return handler;
    return [watched = WeakPtr<engine::Object>(target), handler = std::move(handler)](VNAlertView* alert) {
        if (const auto alive = watched.lock()) handler(alert);
    };
}

}  // namespace

VNAlertView* VNAlertView::create(const std::string& text, VNAlertButtonType type, bool showCancel, bool addToScene) {
    auto* alert = engine::make<VNAlertView>(text, type, showCancel);
    if (addToScene) openPopup(alert);
    return alert;
}

VNAlertView::VNAlertView(const std::string& text, VNAlertButtonType type, bool showCancel) {
    addLayout(kLayout);
    onTap("cancelButton", [this] { close(); });
    onTap("okButton", [this] { ok(); });
    setText("infoTextArea", text);
    dressOkButton(type);

    setShown("cancelButton", showCancel);
    if (!showCancel) find("okButton")->setPositionX(0);
    popIn(find("boxBackground"));
}

void VNAlertView::addAlertOkEvent(engine::Object* target, Handler handler) {
    m_onOk = whileAlive(target, std::move(handler));
}

void VNAlertView::addAlertCancelFullEvent(engine::Object* target, Handler handler) {
    m_onCancel = whileAlive(target, std::move(handler));
}

void VNAlertView::setTextColor(Color3 color) {
    setTint("infoTextArea", color);
}

void VNAlertView::ok() {
    answer(m_onOk);
    post(Event::GuideAlertConfirmed);
}

void VNAlertView::close() {
    answer(m_onCancel);
}

// Whatever place its band gave it.
void VNAlertView::onEnter() {
    setZOrder(kZOrder);
    setTouchPriority(-kZOrder);
}

void VNAlertView::dressOkButton(VNAlertButtonType type) {
    if (type >= VNAlertButtonType::GoDrawFreeCard) useResource(kGuideSheet);

    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kOkLooks)) return;

    const OkLook& look = kOkLooks[index];
    find<Button>("okButton")->setPictures(look.normal, look.pressed);
    if (!look.title) return;

    auto* title = ImageView::create(look.title);
    title->setName("titleImage");
    title->setPosition(kTitlePosition);
    find("boxBackground")->addChild(title);

    Widget* message = find("infoTextArea");
    message->setPosition(message->position() + kTextShiftUnderTitle);
}

void VNAlertView::answer(const Handler& handler) {
    const RefPtr<VNAlertView> self(this);
    playClickSound();
    handler(this);
    closePopup(this);
}
