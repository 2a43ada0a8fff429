#pragma once

#include <array>
#include <optional>

#include "features/common/ui/Avatar.h"
#include "toolkit/Screen.h"

/// One player on a shared floor: the dressed body in a button, with a name plate and other marks, standing, walking or
/// fishing. A tap posts Event::FigureTapped with the button, whose name is the user id.
/// scheduleUpdate() makes it sort itself by depth and wander now and then.
class AvatarBase : public View<Widget> {
public:
    using Fighting = std::array<int, 3>;
    enum class Motion { Walking, Standing, Fishing };

    static constexpr int kNamePlateTag = 188;

    ~AvatarBase() override;

    // What the player's record said
    std::uint64_t getUserId() const { return m_userId; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    int getSex() const { return m_look.sex; }
    void setSex(int sex) { m_look.sex = sex; }
    int getHead() const { return m_look.parts[kAvatarHead]; }
    void setHead(int id) { m_look.parts[kAvatarHead] = id; }
    int getClothes() const { return m_look.parts[kAvatarClothes]; }
    void setClothes(int id) { m_look.parts[kAvatarClothes] = id; }
    int getTrouser() const { return m_look.parts[kAvatarPants]; }
    void setTrouser(int id) { m_look.parts[kAvatarPants] = id; }
    int getShoes() const { return m_look.parts[kAvatarShoes]; }
    void setShoes(int id) { m_look.parts[kAvatarShoes] = id; }
    int getWeapon() const { return m_look.weapon; }
    void setWeapon(int id) { m_look.weapon = id; }
    int getPubConWin() const { return m_winStreak; }
    void setPubConWin(int streak) { m_winStreak = streak; }
    int getVip() const { return m_vip; }
    void setVip(int level) { m_vip = level; }
    /// The fighting power of the three places in the line-up.
    const std::optional<Fighting>& getFighting() const { return m_fighting; }
    void setFighting(std::optional<Fighting> fighting) { m_fighting = fighting; }
    std::int64_t getTotalFight() const;
    int getEnumState() const { return m_state; }
    int getBrawlCredits() const { return m_brawlCredits; }

    bool isMine() const;
    Button* getShowBtn() const { return m_showBtn; }
    void setShowBtn(Button* button) { m_showBtn = button; }
    Avatar* body() const { return m_body; }
    Label* namePlate() const { return m_namePlate; }
    Motion motion() const { return m_motion; }

    // Motion (AvatarBaseMotion.cpp)
    void walkToPosition(Vec2 point);
    /// To a free point of the walk grid.
    void ChangeToWalk();
    void ChangeToStay();
    void ChangeToFish();
    /// True faces left.
    void changeFacePosition(bool left);
    static Vec2 getOnePlace();

    // Look
    void changeAvatar(Avatar* body);
    /// Takes on the other's clothes, power, streak and VIP badge.
    void changeSkinWithAvatar(const AvatarBase* other);

    // Marks (AvatarBaseMarks.cpp)
    void hideName();
    void addHilight();
    void showMyselfHilight(bool);
    /// A badge for the caller to place; null below level 1.
    static ImageView* addVip(int level);
    /// The revenge mark, until Event::ClearRevengeMark names this player.
    void beEnemy();
    /// Colours another player's name by how much stronger they are.
    void showThread();
    void showTavernPVP();
    void addContKillIcon();
    /// From now on the player's chat lines appear in a bubble.
    void showTalkPop();
    void speak(const std::string& line);

protected:
    AvatarBase(const json::Value& record, int bodySex);

    void update(float seconds) override;

private:
    void readRecord(const json::Value& record);
    Button* creatAvatarButton(Avatar* body);
    void pinVipBadge(ImageView* badge);
    void avataClickCallBack();
    void CallbackshowSpeak(engine::Object* payload);
    void CallbackclearRevenge(const std::string& userId);

    void walk() { m_body->startWalk(); }
    void stay() { m_body->stopWalk(); }
    void fish() { m_body->startFish(); }
    static bool bWillStay();
    void freeGridPoints() const;

    std::uint64_t m_userId = 0;
    std::string m_nickName;
    AvatarLook m_look;
    int m_winStreak = 0;
    int m_vip = 0;
    std::optional<Fighting> m_fighting;
    int m_state = 0;
    int m_brawlCredits = 0;

    RefPtr<Button> m_showBtn;
    RefPtr<Avatar> m_body;
    RefPtr<Label> m_namePlate;
    RefPtr<ImageView> m_pvpTicker;
    RefPtr<Node> m_revengeMark;
    RefPtr<Node> m_highlight;

    Motion m_motion = Motion::Standing;
    float m_idleSeconds = 0;
    Vec2 m_walkTarget;
    bool m_hasFixedTarget = false;
};

class AvatarBoy : public AvatarBase {
public:
    static AvatarBoy* create(const json::Value& record) { return engine::make<AvatarBoy>(record); }
    explicit AvatarBoy(const json::Value& record) : AvatarBase(record, 1) {}
};

class AvatarGirl : public AvatarBase {
public:
    static AvatarGirl* create(const json::Value& record) { return engine::make<AvatarGirl>(record); }
    explicit AvatarGirl(const json::Value& record) : AvatarBase(record, 0) {}
};

class AvatarFactory {
public:
    /// Null when the record's "sex" is neither 0 nor 1.
    static AvatarBase* createAvatar(const json::Value& record);
};
