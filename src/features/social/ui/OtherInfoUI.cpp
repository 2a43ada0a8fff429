/*
 * Draws the profile that OtherInfoModule holds and redraws it whole on each ProfileReady. The
 * constructor builds the lasting widgets and then asks for the profile; redraw() empties the
 * stage, builds the figure, picture and panels anew and ends with showHero() and showButtons().
 * m_shownHero is the state the rest shares: the head strip changes it through chooseHero(), and
 * the equipment, aura and item popup all look their data up by it. The signature makes a round
 * trip, from the edit box to a label and from there to the module.
 */
#include "features/social/ui/OtherInfoUI.h"

#include "base/Format.h"
#include "base/Look.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/common/ui/AvatarBase.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/heroes/ui/HeroNamePanel.h"
#include "features/heroes/ui/HeroSkillSlotPanel.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/settings/ui/OptionUI.h"
#include "features/social/model/FriendModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/ToolkitHooks.h"

using namespace engine::actions;

namespace {

constexpr Vec2 kCareerPlace{380, 485};
constexpr int kCareerZ = 5;
constexpr Vec2 kAuraPlace{325, 477};
constexpr int kAuraZ = 100;
constexpr int kAuraLayerZ = 10;
constexpr float kSlotStep = 76;
// Slots count from 1, so the first stands at 76 - 227 = -151, the second at -75 and the third at
// 1.
constexpr float kSlotStart = -227;
constexpr float kSlotY = -2;

constexpr Vec2 kFigurePlace{-195, -210};
// Above kPictureZ, so the figure stands in front of the hero's picture.
constexpr int kFigureZ = 10;
constexpr int kPictureZ = 5;
constexpr Vec2 kNamePanelPlace{210, 220};
constexpr float kPictureScale = 0.85f;  // so that the card clears the name above it
constexpr int kNamePanelZ = 10;
constexpr Vec2 kSkillPanelCentre{240, -60};  // beside the card, which is opaque here, not over it
constexpr int kSkillPanelZ = 10;

// Also the test for an open panel: toggleInfoPanel() compares the position with exactly this
// value.
constexpr float kInfoShownX = -10;
constexpr float kInfoSlideSeconds = 0.3f;
constexpr float kEditFontSize = 24;
constexpr int kWholeRate = 100;

OtherInfoModule& profile() {
    return *OtherInfoModule::getInstance();
}

Color3 colour(TextColour::COLOR_NAME name) {
    return TextColour::getColour(name);
}

// The nine labels, in the order of a hero's shown attributes.
struct AttributeLabel {
    const char* name;
    // A pointer to member, so that one table serves whichever hero's attributes showAttributes()
    // applies it to.
    int CHeroShowAttri::*value;
};
constexpr AttributeLabel kAttributeLabels[] = {
    {"info_shengming", &CHeroShowAttri::hp},     {"info_gongji", &CHeroShowAttri::ad},
    {"info_fangyu", &CHeroShowAttri::def},       {"info_shanbi", &CHeroShowAttri::dod},
    {"info_baoji", &CHeroShowAttri::crit},       {"info_sudu", &CHeroShowAttri::speed},
    {"info_renxing", &CHeroShowAttri::tenacity}, {"info_mingzhong", &CHeroShowAttri::hit_rate},
    {"info_pofang", &CHeroShowAttri::def_pen},
};

// Battles won of those played, cut to a whole percent; 100 before the first.
int winRate(unsigned battles, unsigned wins) {
    // Keeps the division below from a zero divisor.
    if (battles == 0) return kWholeRate;
    // The division is done in floats, since whole numbers would give 0 for anything short of a
    // full score: 2 wins in 3 battles make 66.67, shown as 66.
    return clampedWhole<int>(static_cast<float>(wins) / static_cast<float>(battles) * kWholeRate);
}

// Null for an index outside the line-up. A record may still have no hero in it, so callers that
// need one test hero as well. The pointer leads into the module's own list, and each caller
// fetches it anew instead of keeping it.
const CSumHeroMsg* recordAt(int index) {
    const auto& heroes = profile().getSumHeroMsg();
    return index >= 0 && index < std::ssize(heroes) ? &heroes[index] : nullptr;
}

}  // namespace

OtherInfoUI::OtherInfoUI(UserId userId) : m_userId(userId) {
    guides().postFinishStepNotification(Event::GuideHide);
    // The handler has to be in place before the request that ends this constructor, and so do the
    // slots, m_career and m_aura, which showHero() uses without a null check.
    observe(Event::ProfileReady, [this] { redraw(); });
    useResource("res/Module/OtherHeroInfo/OtherHeroInfo0.plist");
    useResource("res/Module/HeroEquip/SetSurroundAura_Texiao.ExportJson");
    useResource("res/Module/HeroEquip/SetSurroundAura_Texiao0.plist");

    Widget* root = addLayout("res/Module/OtherHeroInfo/OtherHeroInfo_1.ExportJson");
    m_infoPanel = find("infoPanel");
    // Starts a full width to the left, which toggleInfoPanel() takes for closed, so the first tap
    // slides it in.
    m_infoPanel->setPositionX(-m_infoPanel->size().width);
    onTap("showInfoButton", [this] { toggleInfoPanel(); });
    // Stays hidden until showHero() has a number to put in it.
    setVisible("zhandouliLabel", false);

    m_career = ImageView::create();
    m_career->setPosition(kCareerPlace);
    root->addChild(m_career, kCareerZ);

    onTap("title/closeBtn", [this] {
        playClickSound();
        closePopup(this);
    });
    onTap("EquipBg/clothesBtn", [this] {
        playClickSound();
        SceneController::getInstance()->changToModule(ModuleName::MODULE_AVATAR_SALE);
        closePopup(this);
    });
    onTap("showOptionBtn", [] {
        OptionUI::create();
        playClickSound();
    });
    // The edit box comes with the first drawing, which another player's profile waits for.
    onTap("signBtn", [this] {
        if (m_editBox) m_editBox->beginEditing();
    });
    onTap("setSignBtn", [this] {
        // Ending an edit reaches endSignature() through the box's own onEditingEnded handler; it
        // is called directly only when no edit is under way, so the text is not sent twice.
        if (m_editBox) m_editBox->isEditing() ? m_editBox->endEditing() : endSignature();
    });
    onTap("delFriendBtn", [this] { askToUnfriend(); });
    // Binding makes a button touchable; these two stay hidden and out of reach, as laid out, until then.
    setShown("setSignBtn", false);
    setShown("delFriendBtn", false);
    addSlots();

    auto* auraLayer = Layout::create();
    root->addChild(auraLayer, kAuraLayerZ);
    m_aura = Skeleton::create("SetSurroundAura_Texiao");
    m_aura->setPosition(kAuraPlace);
    auraLayer->addChild(m_aura, kAuraZ);

    // The player's own profile is drawn before this returns.
    profile().getOtherUserInfo(userId);
}

OtherInfoUI::~OtherInfoUI() {
    // Undoes the GuideHide that the constructor posted.
    guides().postFinishStepNotification(Event::GuideShow);
    post(Event::ProfileClosing);
    post(Event::ProfileClosed);
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

bool OtherInfoUI::isOwn() const {
    return m_userId == ownUserId();
}

// Runs once, before the first drawing. showEquipment() finds the frames again by the names given
// here, and only changes what is in them and whether they can be touched, so the tap handlers last
// as long as the frames.
void OtherInfoUI::addSlots() {
    Widget* frame = find("EquipBg");
    for (int slot = 1; slot <= places::kWornPerHero; ++slot) {
        ImageView* place = ImageView::create("common_itemBackFrame.png");
        place->setName(formatText("Slot%d", slot));
        place->setPosition({kSlotStep * slot + kSlotStart, kSlotY});
        // Captures the slot and not an item: openItem() looks up what the hero shown at that
        // moment wears there.
        bindTap(place, [this, slot] { openItem(slot); });
        frame->addChild(place);
    }
}

// Emptying the stage takes away the picture and both panels of the last drawing, so m_picture,
// m_namePanel and m_skillPanel must be set again before showHero() uses them.
void OtherInfoUI::redraw() {
    Widget* stage = find("heroBG");
    stage->removeAllChildren();
    stage->removeAllNodes();

    // Without a figure the rest of the profile is still drawn.
    if (AvatarBase* figure = AvatarFactory::createAvatar(profile().getAvatar())) {
        if (Button* show = figure->getShowBtn()) show->setTouchable(false);
        figure->hideName();
        figure->setScaleX(-1);
        figure->setPosition(kFigurePlace);
        stage->addChild(figure, kFigureZ);
    }
    showInfo();
    showSignature();

    m_picture = ImageView::create();
    m_picture->runAction(CardActionsFactory::getBreatheAction(1, 2));
    stage->addChild(m_picture, kPictureZ);
    m_namePanel = HeroNamePanel::create();
    m_namePanel->setPosition(kNamePanelPlace);
    stage->addChild(m_namePanel, kNamePanelZ);
    m_skillPanel = HeroSkillSlotPanel::create(true);
    // The constant names the centre while the panel is placed by its corner, so half its size is
    // taken off.
    m_skillPanel->setPosition(kSkillPanelCentre -
                              Vec2{HeroSkillSlotPanel::kSize.width, HeroSkillSlotPanel::kSize.height} / 2);
    stage->addChild(m_skillPanel, kSkillPanelZ);

    HeroHeadStrip::Seats seats;
    // The level of the player on show, not of the one looking, decides which seats are open.
    const int level = profile().getLevel();
    for (int index = 0; index < Hero::kStageSlots; ++index) {
        const CSumHeroMsg* record = recordAt(index);
        // The first seat is open at any level; the second and third each have their own unlock. A
        // seat without a hero gets the id 0, whether it is open or locked.
        const bool open =
            index == 0 || (index == 1 ? unlocks().onstage2Enable(level) : unlocks().onstage3Enable(level));
        seats[index] = {.heroId = record && record->hero ? record->hero->m_id : 0, .locked = !open};
    }
    m_heads.attach(find("mul"), seats, [this](int index) { chooseHero(index); });
    // The index outlives a redraw, but not the hero: another profile may have fewer.
    if (const CSumHeroMsg* shown = recordAt(m_shownHero); !shown || !shown->hero) m_shownHero = 0;
    // Comes after attach(), because it marks the chosen head in the strip.
    showHero();
    // Has to follow showSignature(), which shows signBtn on any profile; this call then hides it
    // on another player's.
    showButtons();
}

void OtherInfoUI::showInfo() {
    setText("infoBg/name", profile().getName());
    setText("infoBg/level", profile().getLevel());
    const int vip = profile().getVipLevel();
    setVisible("infoBg/ImageView_520", vip >= 1);
    if (vip >= 1) setText("infoBg/vip", vip);

    const GuildMes* guild = profile().getGuildInfo();
    // A guild id of 0 stands for no guild, and both the guild's name and the post then fall back
    // to a fixed text.
    const bool inGuild = guild->guildId != 0;
    setText("sociatyTxt", inGuild ? guild->name : localized("notinsocity"), colour(TextColour::GREEN));
    // Both are filled in by getAreanRank() and used as image names, one for the badge and one for
    // the picture inside it.
    std::string big, small;
    getAreanRank(profile().getSPVPRank(), big, small);
    setImage("Rank", big);
    setImage("Rank/InnerRank", small);
    setText("postTxt",
            inGuild ? localized(formatText("guildDuty_%d", static_cast<int>(guild->duty))) : localized("nopost"),
            colour(TextColour::GREEN));
    setText("winningTxt", formatText("%d%%", winRate(profile().getGradeTimes(), profile().getGradeWinTimes())),
            colour(TextColour::GREEN));
}

// Runs at each redraw and leaves the signature in its resting state: label shown, input hidden,
// and a new edit box in place of the last one.
void OtherInfoUI::showSignature() {
    setShown(setText("signTxt", profile().getSignature(), colour(TextColour::GRAY)), true);
    Widget* field = setShown("signInput", false);
    // Without this each redraw would leave one more box in the field.
    if (m_editBox) m_editBox->removeFromParent();
    m_editBox = EditBox::create(field->size(), "common_littleWhite.png");
    m_editBox->setFontSize(kEditFontSize);
    // The box only takes the typing; the player sees the text in signTxt, which onChange keeps up
    // to date.
    m_editBox->setVisible(false);
    m_editBox->onEditingBegan([this] { beginSignature(); });
    m_editBox->onChange([this](const std::string& text) { setText("signTxt", text); });
    m_editBox->onEditingEnded([this] {
        endSignature();
        toolkitHooks().showToolBar(true);
    });
    m_editBox->onReturn([] {});
    field->addChild(m_editBox.get());

    setShown("signBtn", true);
    setShown("setSignBtn", false);
    setShown("delFriendBtn", false);
}

// Settings, dress-up and the signature on one's own; unfriending on a friend's.
void OtherInfoUI::showButtons() {
    const auto turn = [this](const char* name, bool on) {
        Widget* button = setShown(name, on);
        // Set along with the visibility, so a button that is shown again is also bright again.
        button->setBright(on);
    };
    const bool own = isOwn();
    turn("showOptionBtn", own);
    turn("signBtn", own);
    turn("delFriendBtn", !own && FriendModule::getInstance()->isMyFriend(m_userId));

    Widget* clothes = find("EquipBg/clothesBtn");
    clothes->setVisible(true);
    // The dress-up button is seen on every profile but answers only on one's own; elsewhere it is
    // grey.
    clothes->setTouchable(own);
    setGray(clothes, !own);
}

// Shows the hero at m_shownHero. Without a record only the strip, the background and the emptied
// slots change; a record without a hero keeps the picture and career icon as they were.
void OtherInfoUI::showHero() {
    const CSumHeroMsg* record = recordAt(m_shownHero);
    m_heads.select(m_shownHero);
    setImage("EquipBg", formatText("common_equipbg%d.png", m_shownHero));
    if (record && record->hero) {
        const int heroId = record->hero->m_id;
        HeroConfigManager::getInstance()->setHeroImageForImageView(m_picture, heroId);
        // Anchored at the middle of its foot, the picture shrinks downwards when scaled, which
        // frees the room at its top.
        m_picture->setAnchor({0.5f, 0});
        m_picture->setScale(kPictureScale);
        // Read after the image is set, since the height depends on it: a height of 600 puts the
        // foot at -300.
        m_picture->setPosition({0, -m_picture->size().height / 2});
        setWidgetImage(m_career,
                       formatText("common_heroCarrer%d.png", HeroConfigManager::getInstance()->getCareerByID(heroId)));
    }
    // Called without a record too, so that the icons of the hero shown before go away.
    showEquipment(record);
    if (!record) return;

    showAura(*record);
    m_namePanel->refreshWithHero(record->hero.get());
    m_skillPanel->setHero(record->hero.get(), m_shownHero);
    showAttributes(*record);
    setShown(setText("zhandouliLabel", record->fighting), true);
}

void OtherInfoUI::showEquipment(const CSumHeroMsg* record) {
    for (int slot = 1; slot <= places::kWornPerHero; ++slot) {
        auto* place = find<ImageView>(formatText("EquipBg/Slot%d", slot));
        place->removeAllChildren();
        place->removeAllNodes();
        // A slot can be tapped only once an item is found for it below.
        place->setTouchable(false);
        if (!record) continue;
        // Widgets count slots from 1 and worn places from 0, so Slot1 holds the item at
        // worn(m_shownHero, 0). openItem() must use the same shift.
        const auto item = record->propList.find(places::worn(m_shownHero, slot - 1));
        // The list may hold a place whose item is null, which counts as empty.
        if (item == record->propList.end() || !item->second) continue;
        place->addChild(item->second->getIcon());
        place->setTouchable(true);
    }
}

void OtherInfoUI::showAura(const CSumHeroMsg& record) {
    m_aura->setVisible(true);
    const int tier =
        EquipmentsBagModule::auraTier(EquipmentsBagModule::getStrengthenLevel(record.propList, m_shownHero));
    // A tier below 0 means no aura; from 0 up, the tier is also the number of the animation to
    // play.
    m_aura->setVisible(tier >= 0);
    if (tier >= 0) m_aura->play(tier);
}

void OtherInfoUI::showAttributes(const CSumHeroMsg& record) {
    for (const auto& [name, value] : kAttributeLabels) setText(name, record.attr.*value);
}

void OtherInfoUI::openItem(int slot) {
    const CSumHeroMsg* record = recordAt(m_shownHero);
    if (!record) return;
    const auto item = record->propList.find(places::worn(m_shownHero, slot - 1));
    if (item == record->propList.end() || !item->second) return;  // the frame of a hero shown before
    openPopup(EquipDetailPopUpUI::create(item->second.get(), false));
}

void OtherInfoUI::chooseHero(int index) {
    const CSumHeroMsg* record = recordAt(index);
    // A tap on a seat without a hero leaves the present one on show.
    if (!record || !record->hero) return;
    m_shownHero = index;
    showHero();
}

void OtherInfoUI::toggleInfoPanel() {
    // A slide still under way would pull against the new one.
    m_infoPanel->stopAllActions();
    // A panel caught in mid-slide is not at this exact place and counts as closed, so a tap during
    // either slide sends it to the open position.
    const bool shown = m_infoPanel->positionX() == kInfoShownX;
    playSound(shown ? "sound_cancel" : "sound_open");
    const float x = shown ? -m_infoPanel->size().width : kInfoShownX;
    m_infoPanel->runAction(easeInOut(moveTo(kInfoSlideSeconds, {x, m_infoPanel->positionY()}), 2));
}

void OtherInfoUI::beginSignature() {
    setShown("signBtn", false);
    setShown("setSignBtn", true);
    // The onEditingEnded handler brings the tool bar back.
    toolkitHooks().showToolBar(false);
}

// An empty signature is not sent: the old one comes back.
void OtherInfoUI::endSignature() {
    setShown("setSignBtn", false);
    // Read from the label, which holds the stored signature until something is typed and the typed
    // text after that.
    const std::string& text = find("signTxt")->text();
    // Redraws the page through this screen's own ProfileReady handler, which fills the label from
    // the module again.
    if (text.empty()) return post(Event::ProfileReady);
    profile().setSign(text);
}

void OtherInfoUI::askToUnfriend() {
    // The request goes out only once the player agrees to the question, which names the friend.
    confirm(localized("otherinfo_delfriend", profile().getName()),
            [this] { FriendModule::getInstance()->deleteBuddyRequest(m_userId); });
}
