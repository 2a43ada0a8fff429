/*
 * Lets the player pick a server from a list and shows the current choice on a plate. Of the two
 * panels one is open at a time: a tap on the choice opens the list, and a tap on an item or on the
 * root closes it again. Each item carries its server as user object, which showSelected() passes
 * on to the choice panel, and getSelected() reads it from there. initServerList() rebuilds the
 * list and picks the first choice.
 */
#include "app/login/selectServerWidget.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Settings.h"

namespace {

constexpr const char* kPlate = "common_9Bg_dark.png";
constexpr float kFontSize = 24;
constexpr float kHeadingFontSize = 30;
constexpr int kVeilOpacity = 155;

constexpr Color3 kNewColour{110, 255, 15};
constexpr Color3 kHotColour{255, 70, 15};
constexpr Color3 kClosedColour{80, 80, 80};
constexpr Color3 kRecentColour{255, 206, 15};

// The grid has two columns and grows upward; what follows it is measured from the row after the last full one.
constexpr int kColumns = 2;
constexpr Vec2 kFirstCell{125, 36};
constexpr Vec2 kCellStep{240, 70};
constexpr float kHeadingX = 240;
// This rise and the two below it are counted from the same base row, not from one another.
constexpr float kAllHeadingRise = 60;
constexpr float kRecentItemRise = 120;
constexpr float kRecentHeadingRise = 170;
constexpr float kTopMargin = 30;

/// A plate that shows a server, and the x of each thing on it.
struct PlateShape {
    Size size;
    float nameX;
    float iconX;
    // Used for a server under maintenance, whose name stands without an icon.
    float closedNameX;
};
constexpr PlateShape kItemShape{{230, 42}, -20, 85, 0};
constexpr PlateShape kChoiceShape{{364, 46}, -80, 24, -66};
constexpr float kChangeHintX = 117;

Label* addLabel(Widget* parent, const std::string& text, Vec2 position, float fontSize = kFontSize) {
    auto* label = Label::create(text, fontSize);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// Null for a state that has no label.
Label* describeServer(Widget* plate, const CServerInfo& server, const PlateShape& shape) {
    // The label is placed relative to the plate, so one routine serves both the list items and the
    // larger choice plate.
    const auto addName = [&](const char* textKey, float x, Color3 colour) {
        Label* label = addLabel(plate, localized(textKey, server.getIndex(), server.getName()), {x, 0});
        label->setColor(colour);
        return label;
    };
    const auto addOpenServer = [&](const char* iconFrame, Color3 colour) {
        auto* icon = ImageView::create(iconFrame);
        icon->setPosition({shape.iconX, 0});
        plate->addChild(icon);
        return addName("login_showserver", shape.nameX, colour);
    };

    switch (server.getStatus()) {
        case SERVER_STATE_IDLE:
        case SERVER_STATE_NORMAL:
        case SERVER_STATE_NEW: return addOpenServer("login_server_new.png", kNewColour);
        case SERVER_STATE_BUSY:
        case SERVER_STATE_HOT: return addOpenServer("login_server_hot.png", kHotColour);
        case SERVER_STATE_MAINTAIN: return addName("login_weiwuserver", shape.closedNameX, kClosedColour);
        // The plate then stays blank, and callers must allow for the null.
        default: return nullptr;
    }
}

// Places count from 0, left to right and then up: place 3 is column 1 of row 1, at {365, 106}.
Vec2 cellPosition(int place) {
    return kFirstCell + Vec2{kCellStep.x * (place % kColumns), kCellStep.y * (place / kColumns)};
}

}  // namespace

selectServerWidget* selectServerWidget::create() {
    return engine::make<selectServerWidget>();
}

selectServerWidget::selectServerWidget()
    : m_root(dynamic_cast<Layout*>(addLayout("res/Scenes/LoginScene/login_2.ExportJson"))),
      m_choicePanel(find("selectedServer")),
      m_listPanel(find("selectserver")),
      m_list(m_listPanel->find<ScrollView>("list")) {
    m_choicePanel->onRelease([this] { CallbackshowSelecting(); });
    // The root is given no server here, so a tap beside the items passes null and only closes the
    // list.
    if (m_root) m_root->onRelease([this](Widget* root) { CallbackshowSelected(root); });
    setListOpen(false);
}

void selectServerWidget::initServerList(const ServerList& servers) {
    m_list->removeAllChildren();
    // A null server closes the list and leaves the earlier choice in place. Past this line
    // servers.back() is valid.
    if (servers.empty()) return showSelected(nullptr);

    // Ids come from the server, which can send any number at all.
    for (CServerInfo* server : servers) addItem(server, false, cellPosition(saturatingAdd(server->getIndex(), -1)));
    // With 5 servers, place 5 lies in row 2, so base is 36 + 2 * 70 = 176. The fifth server stands
    // in that row, and the heading goes above it at 236. Items are placed by index but this height
    // by count, so the two agree when the indices run from 1 without gaps.
    const float base = cellPosition(static_cast<int>(servers.size())).y;
    float top = base + kAllHeadingRise;
    addHeading("login_allserver", top);

    const int lastLogin = engine::Settings::instance().getInt("LoginedServerID", -1);
    const auto match = std::ranges::find(servers, lastLogin, [](const auto& server) { return server->getIndex(); });
    // Without a match for the stored id, the last server of the list is chosen.
    CServerInfo* chosen = match != servers.end() ? *match : servers.back();
    // The default of -1 means that no login was recorded, and then the recent section is left out.
    if (lastLogin >= 0) {
        addItem(chosen, true, {kFirstCell.x, base + kRecentItemRise});
        top = base + kRecentHeadingRise;
        addHeading("login_recentserver", top);
    }

    // The inner area never shrinks below its present height. With 5 servers and a recent one, top
    // is 346 and at least 376 is needed.
    m_list->setInnerSize({m_list->innerSize().width, std::max(m_list->innerSize().height, top + kTopMargin)});
    showSelected(chosen);
}

Widget* selectServerWidget::createItem(CServerInfo* server, bool recent) {
    auto* item = ImageView::createNinePatch(kPlate, kItemShape.size);
    item->setTouchable(true);
    item->setUserObject(server);
    Label* label = describeServer(item, *server, kItemShape);
    // Only the name changes colour; the icon goes on showing the server's state.
    if (label && recent) label->setColor(kRecentColour);
    return item;
}

void selectServerWidget::addItem(CServerInfo* server, bool recent, Vec2 position) {
    Widget* item = createItem(server, recent);
    item->setPosition(position);
    item->onRelease([this](Widget* sender) { CallbackshowSelected(sender); });
    m_list->addChild(item);
}

void selectServerWidget::addHeading(const std::string& textKey, float y) {
    addLabel(m_list, localized(textKey), {kHeadingX, y}, kHeadingFontSize);
}

CServerInfo* selectServerWidget::getSelected() const {
    return dynamic_cast<CServerInfo*>(m_choicePanel->userObject());
}

void selectServerWidget::CallbackshowSelected(Widget* sender) {
    showSelected(dynamic_cast<CServerInfo*>(sender->userObject()));
}

void selectServerWidget::showSelected(CServerInfo* server) {
    setListOpen(false);
    if (!server) return;

    auto* plate = ImageView::createNinePatch(kPlate, kChoiceShape.size);
    addLabel(plate, localized("login_selectserver"), {kChangeHintX, 0});
    describeServer(plate, *server, kChoiceShape);

    m_choicePanel->setUserObject(server);
    // The old plate has to go first, or the new one would be laid over it.
    m_choicePanel->removeAllChildren();
    m_choicePanel->addChild(plate);
}

void selectServerWidget::showSelecting() {
    setListOpen(true);
}

// The items inside a hidden panel take no touches.
void selectServerWidget::setListOpen(bool open) {
    setShown(m_choicePanel, !open);
    setShown(m_listPanel, open);
    // The cast in the constructor gives null when the layout's root is not a Layout; the panels
    // still switch then, only without the veil.
    if (!m_root) return;
    m_root->setBackgroundColor({m_root->backgroundColor().rgb(), static_cast<std::uint8_t>(open ? kVeilOpacity : 0)});
    // The root takes touches only while the list is open, which is what makes a tap beside the
    // items close it.
    m_root->setTouchable(open);
}
