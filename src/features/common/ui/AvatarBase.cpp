/*
 * Builds a player's figure from a JSON record and adapts it when the player's looks change. The
 * record is read first, because the body, the name plate and the marks are made from its fields;
 * the body then goes into a transparent button, which reports taps. changeAvatar() swaps the whole
 * body, while changeSkinWithAvatar() redresses the present one and renews just the marks that
 * differ.
 */
#include "features/common/ui/AvatarBase.h"

#include <numeric>

#include "base/Text.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"

namespace {

constexpr float kBodyScale = 1.5f;

}  // namespace

AvatarBase* AvatarFactory::createAvatar(const json::Value& record) {
    switch (json::getInt(record, "sex")) {
        case 0: return AvatarGirl::create(record);
        case 1: return AvatarBoy::create(record);
        default: return nullptr;
    }
}

AvatarBase::AvatarBase(const json::Value& record, int bodySex) {
    observe(Event::ClearRevengeMark, [this](auto* payload) { CallbackclearRevenge(payloadText(payload)); });
    readRecord(record);
    // bodySex comes from the subclass and picks the skeleton. m_body must be set before
    // creatAvatarButton(), whose stay() already uses it.
    m_body = Avatar::create({bodySex, m_look.parts, m_look.weapon});
    addChild(creatAvatarButton(m_body));
    setTouchable(true);
}

AvatarBase::~AvatarBase() {
    freeGridPoints();
}

void AvatarBase::readRecord(const json::Value& record) {
    m_userId = json::getUInt64(record, "user_id");
    m_nickName = json::getString(record, "nick_name");
    m_look = AvatarLook::fromJson(record);
    m_winStreak = json::getInt(record, "pub_con_win");
    m_vip = json::getInt(record, "vip_level");
    m_brawlCredits = static_cast<int>(json::getUInt(record, "brawl_credits"));

    if (json::has(record, "state")) {
        m_state = json::getInt(record, "state");
        if (isMine()) UserInfo::getInstance()->setEUserState(m_state);
    }
    // Without this field m_fighting stays empty; getTotalFight() then gives 0 and showThread()
    // leaves the name alone.
    if (json::has(record, "battle_index")) {
        const auto power = [&](int place) { return json::asInt(json::at(record["battle_index"], place)); };
        m_fighting = Fighting{power(0), power(1), power(2)};
    }
}

Button* AvatarBase::creatAvatarButton(Avatar* body) {
    stay();

    // The button is only the area to tap.
    m_showBtn = Button::create("common_littleWhite.png");
    m_showBtn->setNinePatchSize({90, 260});
    m_showBtn->sprite()->setOpacity(0);
    m_showBtn->setAnchor(anchors::Bottom);
    m_showBtn->setZoomsWhenPressed(true);
    m_showBtn->setName(covertInt64ToString(m_userId));
    onClick(m_showBtn, [this] { avataClickCallBack(); });

    m_namePlate = Label::create(m_nickName, 18);
    m_namePlate->setOutline(engine::colors::Black, 2);
    m_namePlate->setPosition({0, 245});
    if (isMine()) {
        m_namePlate->setColor(TextColour::getColour(TextColour::ORANGE));
        addHilight();
    }
    pinVipBadge(addVip(m_vip));
    m_showBtn->addChild(m_namePlate, 1, kNamePlateTag);

    body->setAvatarScale(kBodyScale);
    m_showBtn->addChild(body);
    return m_showBtn;
}

void AvatarBase::avataClickCallBack() {
    post(Event::FigureTapped, m_showBtn);
}

bool AvatarBase::isMine() const {
    return m_userId == static_cast<std::uint64_t>(UserInfo::getInstance()->getUserId());
}

std::int64_t AvatarBase::getTotalFight() const {
    // Summing from a 64-bit zero keeps three large powers from overflowing an int: three times
    // 1,000,000,000 is already past its limit.
    return m_fighting ? std::accumulate(m_fighting->begin(), m_fighting->end(), std::int64_t{0}) : 0;
}

void AvatarBase::changeAvatar(Avatar* body) {
    // Stops the walk while m_body is still the old one; the new body needs its own stopWalk(),
    // since an Avatar starts out walking.
    ChangeToStay();
    body->setAvatarScale(kBodyScale);
    body->stopWalk();
    m_showBtn->addChild(body);
    m_body->removeFromParent();
    m_body = body;
    m_look = body->look();
}

void AvatarBase::changeSkinWithAvatar(const AvatarBase* other) {
    m_body->changeParts(other->body()->look().parts);
    m_fighting = other->m_fighting;
    if (m_winStreak != other->m_winStreak) {
        m_winStreak = other->m_winStreak;
        addContKillIcon();
    }
    if (auto* badge = m_vip != other->m_vip ? addVip(other->m_vip) : nullptr) {
        m_namePlate->removeAllChildren();
        // The ticker hung on the name plate too and went with the old badge. Null lets
        // showTavernPVP() make a new one.
        m_pvpTicker = nullptr;
        pinVipBadge(badge);
    }
}
