/*
 * Turns a set of gains into rows and outfits and leads the player through them. The public fillers
 * end in showGains(), which stores the outfits in m_avatarList, lays out the rows and picks the
 * first page. m_avatarList then steers the taps: while it holds something, CallbackClose() shows
 * the avatar page, which empties it, and the next tap closes the pop-up. Closing runs the caller's
 * handler before the pop-up is taken down.
 */
#include "scene/AwardPopUI.h"

#include <algorithm>

#include "base/Json.h"
#include "data/items/PropPlace.h"
#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "scene/AwardPopItemCell.h"
#include "scene/SceneController.h"
#include "scene/SceneHooks.h"

namespace {

constexpr const char* kFanfare = "sound_congratulationforget";
constexpr float kBurstSeconds = 11.0f / 30;

constexpr int kBurstZ = 1;
constexpr int kPageZ = 5;
constexpr int kSparksZ = 200;

constexpr float kRowHeight = 90;
// Rows of 90 at a pitch of 95 leave a gap of 5.
constexpr float kRowPitch = 95;
constexpr float kListWidth = 436;
// Three rows need 280 and fit; four need 375 and have to be scrolled.
constexpr float kTallestList = 323;
constexpr float kListLeft = 38;
constexpr float kListMargin = 60;  // above it and below it
constexpr float kPageWidth = 514;
constexpr float kHeroIconScale = 0.85f;

using Rows = std::vector<AwardPopItemCell*>;

AwardPopItemCell* rowOf(ImageView* icon, const std::string& name, unsigned number) {
    auto* row = AwardPopItemCell::create();
    row->setIcon(icon);
    row->setName(name);
    row->setNumber(number);
    return row;
}

void addCurrencyRows(Rows& rows, const userChangedInfo& changes) {
    const auto add = [&rows](std::optional<int> gain, const char* nameKey,
                             std::initializer_list<const char*> pictures) {
        // An empty optional gives no row, whereas a gain of 0 that is present would get one.
        if (!gain) return;
        ImageView* icon = ImageView::create("common_itemBackFrame.png");
        for (const char* picture : pictures) icon->addChild(ImageView::create(picture));
        rows.push_back(rowOf(icon, LocalizedStringByKey(nameKey), *gain));
    };
    add(changes.getGold(), "common_gold", {"common_awardGold.png"});
    add(changes.getDiamond(), "common_diamond", {"common_awardDiamond.png"});
    add(changes.getSowrd(), "common_sword", {"RoleBagIcon_Hero_canjian.png", "equipmentBack4.png"});
    add(changes.getJade(), "common_jade", {"common_awardJade.png"});
}

// An item that could not be made, such as one whose table row is missing, is no gain to show.
template <class Items>
void addItemRows(Rows& rows, const Items& items) {
    for (const auto& item : items) {
        if (!item) continue;
        rows.push_back(AwardPopItemCell::create());
        rows.back()->initWithItem(item);
    }
}

void addHeroRows(Rows& rows, const Heroes& heroes) {
    const auto* table = HeroConfigManager::getInstance();
    for (const auto& hero : heroes) {
        ImageView* icon = ImageView::create("common_heroCardFrame.png");
        icon->setScale(kHeroIconScale);
        icon->addChild(table->getHeroIconByID(hero->m_id));
        rows.push_back(rowOf(icon, table->getNameByID(hero->m_id), 1));
        rows.back()->setDescription(table->getDescriptionByID(hero->m_id));
    }
}

bool wasUsedOnArrival(const PropMes* item) {
    return item->getAbilityType() == AbilityType::BountyScroll && item->place >= places::kFirstOutsideBag;
}

// The clothes name a suit; an outfit without any goes by another of its parts.
std::string suitNameOf(const Json::Value& avatar) {
    for (const char* key : {"clothes", "head_decoration", "trousers", "shoes"}) {
        // The first part whose id the table knows decides; with none known the name stays empty.
        if (const auto* part = AvatarConfigManager::getInstance()->getAvatarByID(json::getInt(avatar, key))) {
            return part->suitName;
        }
    }
    return {};
}

// Figures that are made from their outfits when they are shown.
AwardPopUI::Figures toBeDressed(const AwardPopUI::Avatars& outfits) {
    AwardPopUI::Figures figures;
    // The null figure tells showAvatarPage() to build one from the outfit.
    for (const Json::Value& outfit : outfits) figures.push_back({nullptr, outfit});
    return figures;
}

}  // namespace

AwardPopUI* AwardPopUI::showLastAward() {
    AwardPopUI* popup = create();
    // Filled before it is opened, so that the list is laid out by the time it is shown.
    popup->showUserChangeInfo();
    openPopup(popup);
    return popup;
}

AwardPopUI* AwardPopUI::create() {
    return engine::make<AwardPopUI>();
}

AwardPopUI::AwardPopUI() {
    SoundController::getInstance()->preloadEffect(kFanfare);
    observe(Event::HookCloseAward, [this] { CallbackClose(); });

    onTap(addLayout("res/Module/AwardPop/AwardPop_1.ExportJson"), [this] { CallbackClose(); });
    onTap("list", [this] { CallbackClose(); });
    // Not touchable until showAvatarPage() turns it on, since the list page has no outfit to
    // change into.
    onTap("gotoChange", [this] { CallbackChangeClothes(); })->setTouchable(false);
    find("background")->setZOrder(kPageZ);
    find("avatarBackground")->setZOrder(kPageZ);
    // Any screen may give an award, so the pop-up holds its own effects.
    useResource("res/Animation/Equipment/EquipmentLvUp_Jiesuan.ExportJson");
    useResource("res/Animation/Equipment/EquipmentLvUp_Jiesuanlizi.ExportJson");
    m_burst = addEffect("EquipmentLvUp_Jiesuan", kBurstZ);
    m_sparks = addEffect("EquipmentLvUp_Jiesuanlizi", kSparksZ);
}

// Undoes the preload of the constructor. The stop comes before the unload and is not limited to
// the fanfare: it ends whatever other effects are playing.
AwardPopUI::~AwardPopUI() {
    SoundController::getInstance()->stopAllEffects();
    SoundController::getInstance()->unloadEffect(kFanfare);
}

engine::Skeleton* AwardPopUI::addEffect(const std::string& name, int zOrder) {
    Widget* backdrop = find("Panel_41");
    auto* effect = engine::Skeleton::create(name);
    effect->setPosition(backdrop->localBounds().center());
    backdrop->addChild(effect, zOrder);
    return effect;
}

void AwardPopUI::onEnterFinished() {
    playSound(kFanfare);
    m_burst->play("Animation1");
    m_sparks->play(0);
    // After about 0.37 seconds both effects go over to their second animation.
    scheduleOnce("settle", kBurstSeconds, [this] { CallbackPlay2nd(); });
}

void AwardPopUI::CallbackPlay2nd() {
    m_burst->play("Animation1_Copy1");
    m_sparks->play(1);
}

// Any other value leaves the title picture as it is.
void AwardPopUI::setTitle(TITLE_TYPE title) {
    if (title == TITLE_GETREWARD) setImage("title", "AwardPop_getReward.png");
    if (title == TITLE_GODREWARD) setImage("title", "AwardPop_GodGift.png");
}

void AwardPopUI::addCloseEvent(engine::Object* target, Callback<AwardPopUI*> handler) {
    // There is room for one handler; a later call replaces the earlier one.
    m_closeTarget = target;
    m_onClose = std::move(handler);
}

void AwardPopUI::showUserChangeInfo(const userChangedInfo* changes) {
    if (!changes) changes = UserInfo::getInstance()->getChangedInfo();
    // With no award at all the pop-up still gets its list page, empty and one row high.
    if (!changes) return showGains({}, {});

    Rows rows;
    addCurrencyRows(rows, *changes);
    addItemRows(rows, changes->getPropList());
    addItemRows(rows, changes->getPieceList());
    addHeroRows(rows, changes->getMonsterList());
    // Set on every fill, so a mark left by an earlier award goes away when no item in this one was
    // used on arrival.
    setVisible("rewardUsedImage", std::ranges::any_of(changes->getPropList(), wasUsedOnArrival));
    showGains(rows, toBeDressed(changes->getAvatarList()));
}

void AwardPopUI::setItemList(const std::vector<RefPtr<BaseItem>>& items, Avatars avatars) {
    setItemList(items, toBeDressed(avatars));
}

void AwardPopUI::setItemList(const std::vector<RefPtr<BaseItem>>& items, Figures figures) {
    Rows rows;
    addItemRows(rows, items);
    // With nothing to show, the pop-up keeps what it had, unlike showUserChangeInfo(), which lays
    // out an empty list.
    if (rows.empty() && figures.empty()) return;
    showGains(rows, std::move(figures));
}

AwardPopUI::Avatars AwardPopUI::getAvatarList() const {
    Avatars outfits;
    for (const Figure& figure : m_avatarList) outfits.push_back(figure.outfit);
    return outfits;
}

void AwardPopUI::setAvatarList(const Avatars& avatars) {
    // Replaces only what is still to come; the page on show stays. Ready-made figures are lost
    // here, as these are built from their outfits.
    m_avatarList = toBeDressed(avatars);
}

void AwardPopUI::showGains(const Rows& rows, Figures figures) {
    // Stored before the check below, which reads it. If there are outfits but no rows, the list
    // page is skipped.
    m_avatarList = std::move(figures);
    layOutRows(rows);
    setVisible("background", true);
    setVisible("avatarBackground", false);
    if (rows.empty() && !m_avatarList.empty()) showAvatarPage();
}

void AwardPopUI::layOutRows(const Rows& rows) {
    // The empty case is set apart because size() - 1 is unsigned and would wrap to a huge number.
    // Three rows give 95 * 2 + 90 = 280.
    const float contentHeight = rows.empty() ? 0 : kRowPitch * static_cast<float>(rows.size() - 1) + kRowHeight;
    // At least one row high, even when empty. Five rows need 470, are cut to 323 and scroll within
    // it; the page is then 443 high.
    const float listHeight = std::clamp(contentHeight, kRowHeight, kTallestList);
    const float pageHeight = listHeight + 2 * kListMargin;

    // The page is anchored at its upper left corner.
    Widget* page = find("background");
    page->setSize({kPageWidth, pageHeight});
    // Half the height above the parent's centre is where the top edge must be for the page to sit
    // in the middle.
    page->setPositionY(page->parent()->localBounds().center().y + pageHeight / 2);
    // Heights within the page run from 0 at its top downwards into the negative. With three rows
    // the page ends at -400 and the label sits at -370, in the middle of the lower margin.
    find("hintLabel")->setPositionY(kListMargin / 2 - pageHeight);

    auto* list = find<engine::ui::ScrollView>("list");
    // The list may be filled more than once, so the rows of the earlier fill go first.
    list->removeAllChildren();
    list->setSize({kListWidth, listHeight});
    list->setPosition({kListLeft, -listHeight - kListMargin});
    list->setInnerSize({kListWidth, contentHeight});
    // The first row goes to the top and the last ends at 0: three rows stand at 190, 95 and 0.
    float y = contentHeight - kRowHeight;
    for (AwardPopItemCell* row : rows) {
        row->setPosition({0, y});
        list->addChild(row);
        y -= kRowPitch;
    }
    list->scrollToTop();
}

void AwardPopUI::showAvatarPage() {
    // The list must not be empty here. Taking it whole shows the first outfit and drops any
    // others, and leaves the list empty so that the next tap closes the pop-up instead of coming
    // back here.
    const Figure shown = std::exchange(m_avatarList, {}).front();
    Widget* stand = find("avatarBackground/avatar");
    stand->removeAllChildren();
    // A ready-made figure is used as it stands; otherwise one is made from the outfit.
    stand->addChild(shown.figure ? shown.figure.get() : sceneHooks().makeFigure(shown.outfit));
    setText("Label_76", suitNameOf(shown.outfit));

    setVisible("background", false);
    setVisible("avatarBackground", true);
    find("gotoChange")->setTouchable(true);
}

void AwardPopUI::CallbackClose() {
    // An award with rows and an outfit thus takes two taps: one to reach the figure, one to close.
    if (!m_avatarList.empty()) return showAvatarPage();

    close();
    post(Event::CheckChurchUnlock);
    post(Event::GuideAwardClosed);
}

// The wardrobe does not open at once: the game mode that gave the award goes there when it ends.
void AwardPopUI::CallbackChangeClothes() {
    SceneController::getInstance()->setChangeToTargetModule(ModuleName::MODULE_AVATAR_SALE);
    close();
}

void AwardPopUI::close() {
    // Holds the pop-up until the end of this method, as the handler or closePopup() may let go of
    // the last other reference.
    const RefPtr<AwardPopUI> self = this;
    // Without a handler the target is empty too, so lock() fails and the unset callback is not
    // called.
    if (const auto target = m_closeTarget.lock()) m_onClose(this);
    closePopup(this);
}
