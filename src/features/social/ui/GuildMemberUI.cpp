/*
 * Shows the members of the player's guild as a scrolling column of rows, each with a portrait
 * drawn once into a texture. The constructor subscribes to GuildMembersLoaded, and onEnter then
 * asks GuildModule for the list, so the observer is in place before an answer can come. Each such
 * event rebuilds the whole column from the module's records, and each row fills its texts and
 * bakes its portrait while it is being added.
 */
#include "features/social/ui/GuildMemberUI.h"

#include "base/Format.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/scene/RenderTexture.h"
#include "features/common/ui/AvatarBase.h"
#include "features/social/model/GuildModule.h"

namespace {

constexpr float kRowHeight = 150;
constexpr float kScrollSeconds = 0.1f;

// The portrait
constexpr Size kPortraitSize{144, 102};
constexpr Vec2 kCardPlace{90, 51};
constexpr float kCardScale = 0.5f;
// The figure's origin lies 50 below the texture's lower edge, so whatever falls under that edge is
// cut off.
constexpr Vec2 kFigurePlace{40, -50};
constexpr float kFigureScale = 0.6f;

}  // namespace

GuildMemberUI::GuildMemberUI() {
    observe(Event::GuildMembersLoaded, [this] { CallbackRefreUI(); });
    addLayout("res/Module/GuildMembers/GuildMembers_1.ExportJson");
    onTap("title/closeBtn", [this] { closePopup(this); });
}

void GuildMemberUI::onEnter() {
    Screen::onEnter();
    GuildModule::getInstance()->getMemberList(ownGuild().guildId);
}

// The first member ends at the top.
void GuildMemberUI::CallbackRefreUI() {
    auto* list = find<ScrollView>("scrollLayer");
    list->removeAllChildren();
    const auto& members = GuildModule::getInstance()->getMembers();
    const float height = kRowHeight * members.size();
    list->setInnerSize({list->size().width, height});
    // A short list is pushed up to the top edge. With 3 members the rows take 450; in a view 600
    // high the offset is 150, and in a view 400 high it is 0 and the list scrolls.
    const float offset = list->size().height > height ? list->size().height - height : 0;

    // Runs from the last member to the first, because y grows upwards. With 3 members and an
    // offset of 150, member 3 is placed at 150, member 2 at 300 and member 1 at 450. The count is
    // signed, so an empty list starts at -1 and makes no row.
    for (int index = std::ssize(members) - 1, made = 0; index >= 0; --index, ++made) {
        GuildMemberCell* row = GuildMemberCell::create();
        row->initWithObject(members[index], index + 1);
        row->setPosition({0, kRowHeight * made + offset});
        list->addChild(row);
    }
    list->scrollToTop(kScrollSeconds);
}

GuildMemberCell::GuildMemberCell() {
    addFixedLayout("res/Module/GuildMembers/GuildMembers_3.ExportJson");
}

void GuildMemberCell::initWithObject(const GuildMember& member, int number) {
    setText("name", member.nickName);
    const bool officer = member.duty == GuildDuty::President || member.duty == GuildDuty::VicePresident;
    setVisible("masterPic", officer);
    if (officer) {
        setImage("masterPic",
                 member.duty == GuildDuty::President ? "guild_memberMaster.png" : "guild_memberViceMaster.png");
    }
    setText("totalContribute", member.contribution);
    setText("level", formatText("LV.%d", member.level));
    bakePortrait(member);
    setText("LabelBMFont_204", number);
}

// One sprite in place of the card and the figure, which would each be drawn apart in every row.
void GuildMemberCell::bakePortrait(const GuildMember& member) {
    Widget* head = find("head");
    const HeroConfig* config =
        member.heroes.empty() ? nullptr : HeroConfigManager::getInstance()->getConfigByHeroID(member.heroes[0]->m_id);
    if (!config) return;  // a member always has a hero

    auto* portrait = Layout::create();
    auto* card = ImageView::create();
    HeroConfigManager::getInstance()->setHeroImageForImageView(card, config->id);
    const Size cardSize = card->size();
    // The anchor is a fraction of the card's size, so the head point lands on kCardPlace whatever
    // the card's dimensions. A card without a size keeps its default anchor, which avoids dividing
    // by zero.
    if (cardSize.width > 0 && cardSize.height > 0) {
        card->setAnchor({config->headPoint.x / cardSize.width, config->headPoint.y / cardSize.height});
    }
    card->setOpacity(255);
    card->setPosition(kCardPlace);
    card->setScale(kCardScale);
    portrait->addChild(card);

    if (AvatarBase* figure = AvatarFactory::createAvatar(member.avatar)) {
        figure->setPosition(kFigurePlace);
        figure->hideName();
        figure->setScale(kFigureScale);
        // Mirrors the figure. This has to follow setScale, which sets both axes and would undo the
        // flip.
        figure->setScaleX(-kFigureScale);
        portrait->addChild(figure);
    }

    auto* baked = engine::RenderTexture::create(kPortraitSize);
    baked->render({portrait});
    // The head is emptied only now that the new sprite is ready, so filling a row again replaces
    // the portrait instead of stacking a second one.
    head->removeAllChildren();
    head->removeAllNodes();
    baked->setAnchor({0, 0});
    head->addChild(baked);
}
