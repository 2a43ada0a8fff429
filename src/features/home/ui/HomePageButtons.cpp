// The home page's feature buttons, with their locks, red dots and unlock effects.

#include "features/home/ui/HomePageUI.h"

#include <algorithm>

#include "base/VNAnalyze.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Random.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroOnStageUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/ui/UnlockEffect.h"
#include "features/sidegames/model/FishModule.h"
#include "features/social/model/GuildModule.h"
#include "features/social/ui/GuildExamineUI.h"
#include "scene/SceneController.h"

using enum ModuleName;

namespace {

// A hero must be above this, so quality 3 does not count and quality 4 does.
constexpr int kBestQualityWithoutChurch = 3;

constexpr int kBeginnersFishery = 1;
constexpr int kFirstOpenFishery = 3;
constexpr int kOpenFisheries = 3;

// Checks no lock, so a caller whose feature can be locked has to ask admits() first.
void visitModule(ModuleName module, const char* analyticsEvent) {
    goToModule(module);
    VNAnalyze::event(analyticsEvent);
}

// A seat already taken wins over everything, and index 0 means no seat. Next comes the fishing
// guide, which needs its fixed fishery. Only then is one drawn at random: with 0 to 2 from
// below(3), that is fishery 3, 4 or 5.
int chooseFishery() {
    if (const int seatedIn = UserInfo::getInstance()->getFgIdx()) return seatedIn;
    if (guides().isUnfinishedById(Guide::Fishing)) return kBeginnersFishery;
    return kFirstOpenFishery + engine::random::below(kOpenFisheries);
}

bool ownsHeroForChurch() {
    // An empty hero list gives false.
    return std::ranges::any_of(HeroesModule::getInstance()->m_heroList, [](const Hero* hero) {
        return HeroConfigManager::getInstance()->getQualityByID(hero->m_id) > kBestQualityWithoutChurch;
    });
}

}  // namespace

// The layout's names do not all follow the features: see the guild, the church and the arena. A door behind a lock
// sounds only once the lock lets the player by; a locked one shows its alert and nothing more.
void HomePageUI::setUpFeatureButtons() {
    // The doors with a lock are wired with onTap and play their sound in their own handlers, as
    // churchBtnCall does after admits(). The handlers wired with onClick play none themselves.
    // Keep the two in step when a door gains or loses a lock.
    onClick("maoxianBtn", [this] { adventureBtnCall(); });
    onTap("jiuguanBtn", [this] { tavernBtnCall(); });
    onTap("yuchangBtn", [this] { fishBtnCall(); });
    onClick("duanzaoBtn", [this] { strengthBtnCall(); });
    onClick("yanjiuBtn", [this] { researchBtnCall(); });
    onClick("shangdianBtn", [this] { shopBtnCall(); });
    onTap("jingjiBtn", [this] { guildBtnCall(); });
    onTap("feedHeroBtn", [this] { churchBtnCall(); });
    onTap("guildBtn", [this] { singlePVPBtnCall(); });
    onTap("playerBtn", [this] { changHeroOnstage(); });

    Widget* mail = onClick("emalBtn", [this] { mailBoxBtn(); });
    // showHomeUI drops this button in to the same 0.75, so the two values have to change together.
    mail->setScale(0.75f);
    mail->setPositionY(mail->positionY() - 5);

    showRedDots();
}

// Only once: a dot changes when the page is next built.
void HomePageUI::showRedDots() {
    const auto* tips = TipsModule::getInstance();
    if (tips->getArenaSkillPotions()) addDot(find("maoxianBtn"), {55, 55});
    // The tavern gets one dot at most: awards ready to collect outrank tasks still to do and use
    // the yellow picture.
    if (tips->getValidPubAwards()) {
        addDot(find("jiuguanBtn"), {55, 35}, "common_newTipsBackYellow.png");
    } else if (tips->getTodoPubTasks()) {
        addDot(find("jiuguanBtn"), {55, 35});
    }
    if (tips->getHasFishingAward()) addDot(find("yuchangBtn"), {20, 20});
    if (tips->getFreeCards()) addDot(find("shangdianBtn"), {20, 20});
    if (tips->getTooManyFish()) addDot(find("feedHeroBtn"), {20, 20});
    if (tips->getAreanRankingAward()) addDot(find("guildBtn"), {55, 35});
    if (tips->getUnreadMail()) addDot(find("emalBtn"), {20, 20});
}

// A button that leads to several features lists them all, so news about one of them is enough to
// mark it. The study's three are then lit one by one on its own screen by HomePage_HeroResearchUI,
// and the smithy's by HomePage_ForgingUI.
void HomePageUI::checkUnlockState() {
    using enum Feature;
    markNewFeatures(find("feedHeroBtn"), {Church}, {30, 30});
    markNewFeatures(find("jiuguanBtn"), {Tavern}, {50, 30});
    markNewFeatures(find("maoxianBtn"), {VersusDungeon, RushDungeon}, {50, 90});
    markNewFeatures(find("yanjiuBtn"), {HeroResearch, HeroEvolution, HeroAlchemy}, {30, 30});
    markNewFeatures(find("duanzaoBtn"), {EquipmentGrowth, EquipmentPowerUp, GemWorkshop}, {30, 30});
    markNewFeatures(find("yuchangBtn"), {Fishing}, {30, 30});
    markNewFeatures(find("guildBtn"), {Arena}, {50, 30});
    markNewFeatures(find("shangdianBtn"), {MysteryShop}, {30, 30});
    markNewFeatures(find("jingjiBtn"), {Guild}, {30, 30});
}

// Opens the church for a first fine hero. When nothing else wants the screen, offers the first free draw.
void HomePageUI::checkChurchUnlock() {
    // Once the church is open this block is skipped. Until then a hero of quality 4 or more ends
    // the church guide, and the check for new unlocks comes after that, so it can already count
    // what the ended guide brought. Any new unlock takes the screen and the free draw waits for a
    // later call.
    if (!unlocks().functionEnable(Feature::Church)) {
        if (ownsHeroForChurch()) guides().setGuideOver(Guide::ChurchUnlocked);
        if (unlocks().checkAllFunctionsHaveNewUnlock().anyNew) return;
    }
    if (guides().isOnGuiding()) return;
    // Both are needed: a free card to draw, and a draw guide the player has not yet finished.
    if (!TipsModule::getInstance()->getFreeCards() || !guides().isUnfinishedById(Guide::FreeDraw)) return;

    guides().startGuide(Guide::FreeDraw);
    // Starting a guide is a request that may not take effect, so the offer appears only if the
    // guide is really running.
    if (!guides().isRunning(Guide::FreeDraw)) return;

    const auto goDraw = [this] { gotoCardShop(); };
    alert(localized("beginnerGuide_freeCard"), goDraw, VNAlertButtonType::GoDrawFreeCard);
}

void HomePageUI::gotoCardShop() {
    goToModule(MODULE_STORE_SUMMON);
}

void HomePageUI::adventureBtnCall() {
    visitModule(MODULE_INSTANCE_SELECT, "adv_btn");
}

void HomePageUI::tavernBtnCall() {
    // The lock is asked before the sound, the analytics event and the guide step, so a refused tap
    // leaves none of them behind.
    if (!unlocks().admits(Feature::Tavern)) return;

    playSound("sound_jiuguan");
    visitModule(MODULE_TAVERN, "tavern_btn");
    post(Event::GuideNextStep);
}

void HomePageUI::fishBtnCall() {
    if (!unlocks().admits(Feature::Fishing)) return;

    playClickSound();
    VNAnalyze::event("fish_btn");
    WorldMapModule::getInstance()->setHasFishAward(false);
    // The fishery is settled before the module opens. For a player already seated it is the same
    // one again.
    FishModule::getInstance()->m_fgIdx = chooseFishery();
    goToModule(MODULE_FISH);
}

void HomePageUI::strengthBtnCall() {
    visitModule(MODULE_HOME_FORGING, "smith_btn");
}

void HomePageUI::researchBtnCall() {
    visitModule(MODULE_HOME_HERO_RESEARCH, "research_btn");
}

void HomePageUI::shopBtnCall() {
    visitModule(MODULE_STORE_SUMMON, "shop_btn");
}

void HomePageUI::singlePVPBtnCall() {
    if (!unlocks().admits(Feature::Arena)) return;

    playClickSound();
    visitModule(MODULE_ARENA, "arean_btn");
}

void HomePageUI::churchBtnCall() {
    if (!unlocks().admits(Feature::Church)) return;

    playClickSound();
    visitModule(MODULE_CHURCH, "knowledge_btn");
}

void HomePageUI::mailBoxBtn() {
    visitModule(MODULE_MAIL, "mail_btn");
}

// Only asks for the guild's data; the page changes in getGuildInfoCall.
void HomePageUI::guildBtnCall() {
    playSound("sound_jiuguan");
    // A disabled guild is reported ahead of the lock. The message is looked up by the return
    // code's number, written as text.
    if (UserInfo::getInstance()->getGuildInfo()->disabled) {
        alert(localized(std::to_string(static_cast<int>(RetCode::E_GUILD_DISABLED))));
    } else if (unlocks().admits(Feature::Guild)) {
        VNAnalyze::event("guild_btn");
        GuildModule::getInstance()->getGuildInfo(0);
    }
}

// Marks the guild feature as entered on both paths, then a guild id of 0, meaning no guild, leads
// to the popup instead of the guild's screen.
void HomePageUI::getGuildInfoCall() {
    unlocks().enterTheUnlockUI(Feature::Guild);
    if (UserInfo::getInstance()->getGuildInfo()->guildId != 0) return goToModule(MODULE_GUILD);
    openPopup(GuildExamineUI::create());
}

void HomePageUI::changHeroOnstage() {
    HeroOnStageUI::create();
    // The hint has served its purpose once the player opens the line-up, so its animation is
    // stopped as well as hidden.
    setVisible("onstageHint", false)->stopAllActions();
}

// The button named feedHeroBtn does not lead here but to churchBtnCall, and this door has a lock
// of its own.
void HomePageUI::feedHero() {
    if (!unlocks().admits(Feature::HeroFeeding)) return;

    playClickSound();
    visitModule(MODULE_FEED_HERO, "feed_btn");
}

void HomePageUI::diamondWork() {
    playClickSound();
    goToModule(MODULE_DIAMOND_WORKSHOP);
}

void HomePageUI::activityBtn() {
    playClickSound();
    goToModule(MODULE_ACTIVITY);
}
