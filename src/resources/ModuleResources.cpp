/*
 * Answers which sheets and skeletons a module or scene loads on entry and unloads on leaving. Both
 * answers begin as lists of path literals: pathsToLoad holds the table, and pathsToUnload falls
 * back on it except where leaving has to differ from entering. The login and home entries join in
 * two shared lists with operator+. setOf then turns the finished list into a ResourceSet, telling
 * sheets from skeletons by the file extension. Nothing is loaded here and no state changes between
 * calls; OrskoResourceManager queues the sets and works through them.
 */
#include "resources/ModuleResources.h"

#include <algorithm>
#include <string_view>

namespace {

using Paths = std::vector<std::string_view>;
using enum ModuleName;

// Takes the left list by value, so a constant such as kCommonSheets is copied and stays as it was,
// while the temporary from an earlier + is moved along. Order is kept and duplicates are not
// dropped: {a, b} + {b, c} gives {a, b, b, c}.
Paths operator+(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Joined in by MODULE_LOGIN, SCENE_LOGIN and SCENE_HOME and unloaded by none of them, so these
// sheets outlast the change from login to home. Another module that joins them in needs its own
// case in pathsToUnload, because the default there would hand them over for unloading. The list is
// built during static initialization, so a static initializer in another source file must not
// depend on it.
const Paths kCommonSheets = {
    "res/CommonUI/CommonUI0.plist",
    "res/CommonUI/CommonUI1.plist",
    "res/CommonUI/CommonUI2.plist",
    "res/CommonUI/CommonUI3.plist",
    "res/CommonUI/CommonUI4.plist",
    "res/CommonUI/CommonUI5.plist",
    "res/CommonUI/NotCompress/NCCommonUI0.plist",
};

// Part of MODULE_LOGIN and SCENE_HOME but not of SCENE_LOGIN, and kept on leaving by the same rule
// as the common sheets.
const Paths kLoadingAnimation = {
    "res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao0.plist",
    "res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao.ExportJson",
};

// The views point at string literals, which live as long as the program, so the lists can be
// copied and returned freely; a path put together at run time would leave a dangling view. The
// manager compares whole paths, so one file name in two folders makes two resources, while a path
// listed by two modules is one resource that either of them unloads on leaving.
Paths pathsToLoad(ModuleName module) {
    switch (module) {
        case MODULE_INSTANCE_SELECT:
            return {
                "res/Module/WorldMap/WorldMap0.plist",
                "res/Animation/World/TheReplicaArrow_FubenJiantou0.plist",
                "res/Animation/World/TheReplicaArrow_FubenJiantou.ExportJson",
            };
        case MODULE_EQUIPMENTS_BAG: return {"res/Module/RoleBag/RoleBag0.plist"};
        // The three stores share one list, so on the way from one to another the old set has to be
        // unloaded before the new one is loaded.
        case MODULE_STORE_SUMMON:
        case MODULE_STORE_NORMAL:
        case MODULE_STORE_MYSTERY:
            return {
                "res/Module/ShopModule/ShopModule0.plist",
                "res/Module/ShopCell_Mystery/ShopCell_Mystery0.plist",
            };
        case MODULE_FRIEND: return {"res/Module/Friend/Friend0.plist"};
        // Powerupqianghua0.plist and its skeleton stand under MODULE_EQUIP_GROWUP too, by the same
        // path, so leaving either module unloads them.
        case MODULE_STRENGTH:
            return {
                "res/Animation/PowerUpAnimation/Poweruphecheng0.plist",
                "res/Animation/PowerUpAnimation/Poweruphecheng.ExportJson",
                "res/Animation/PowerUpAnimation/Powerupqianghua0.plist",
                "res/Animation/PowerUpAnimation/Powerupqianghua.ExportJson",
            };
        case MODULE_TAVERN:
            return {
                "res/Module/Tavern/TavernAllUI0.plist",
                "res/Module/Tavern/TavernAllUI1.plist",
                "res/Module/Tavern/TavernAllUI2.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Texiao0.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Xingxinglizi.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Yumaolizi.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Texiao.ExportJson",
                "res/Animation/TavernReward/ASingleTask_Texiao0.plist",
                "res/Animation/TavernReward/ASingleTask_Texiao.ExportJson",
            };
        case MODULE_FISH:
            return {
                "res/Module/FishUI/FishUI0.plist",
                "res/Module/FishUI/FishUI1.plist",
                "res/Module/FishUI/effect/AvataFishing_Invincible0.plist",
                "res/Module/FishUI/effect/AvataFishing_Invincible.ExportJson",
            };
        // Twelve paths: seven common sheets, two for the loading animation and three of its own,
        // of which only the last three return in pathsToUnload. The Paths type is spelled out
        // because a bare braced list cannot be an operand of +.
        case MODULE_LOGIN:
            return kCommonSheets + kLoadingAnimation +
                   Paths{
                       "res/Scenes/LoginScene/login0.plist",
                       "res/Animation/LoginAnimation/TheLogonBackgroundText_Texiao0.plist",
                       "res/Animation/LoginAnimation/TheLogonBackgroundText_Texiao.ExportJson",
                   };
        case MODULE_EQUIP_GROWUP:
            return {
                "res/Module/EquipGrowup/EquipGrowup0.plist",
                "res/Animation/Equipment/EquipmentLvUp_LiziFly0.plist",
                "res/Animation/Equipment/EquipmentLvUp_xingxingLiziFly.plist",
                "res/Animation/Equipment/EquipmentLvUp_LiziFly.ExportJson",
                "res/Animation/Equipment/TheWorldMapUnlocker_XinXinTexiao.plist",
                "res/Animation/Equipment/EquipmentUpgrading_Blacksmith0.plist",
                "res/Animation/Equipment/EquipmentUpgrading_Blacksmith.ExportJson",
                "res/Animation/PowerUpAnimation/Powerupqianghua0.plist",
                "res/Animation/PowerUpAnimation/Powerupqianghua.ExportJson",
            };
        case MODULE_HEROES_MAIN: return {"res/Module/HeroesMainUI/HeroesMainUI0.plist"};
        case MODULE_HERO_RESEARCH_EXP:
            return {
                "res/Module/HeroResearchEXP/HeroResearchEXP0.plist",
                "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffects0.plist",
                "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffectslizi.plist",
                "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffects.ExportJson",
            };
        // Powerupxuanyingxiong_xingxing.plist is listed twice. OrskoResourceManager records a
        // sheet path once, so a repeated load adds no second entry and a repeated removal finds
        // nothing to erase.
        case MODULE_HERO_EVOLUTION:
            return {
                "res/Module/HeroEvolution/HeroEvolution0.plist",
                "res/Module/HeroesMainUI/effect/Powerupxuanyingxiong_guang.plist",
                "res/Module/HeroesMainUI/effect/Powerupxuanyingxiong_xingxing.plist",
                "res/Module/HeroesMainUI/effect/HeroLvUp_aryLightlizi.plist",
                "res/Module/HeroesMainUI/effect/HeroLvUp_HeroVaryLight.ExportJson",
                "res/Module/HeroesMainUI/effect/Powerupxuanyingxiong_xingxing.plist",
                "res/Module/HeroesMainUI/effect/Church_Laizixingxingdelizi.ExportJson",
                "res/Module/HeroesMainUI/effect/AntiEvolution_JuheLiziTexiao.plist",
                "res/Module/HeroesMainUI/effect/AntiEvolution_LiziTexiao.plist",
                "res/Module/HeroesMainUI/effect/AntiEvolution_Texiao0.plist",
                "res/Module/HeroesMainUI/effect/AntiEvolution_Texiao.ExportJson",
                "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffectslizi.plist",
                "res/Module/HeroesMainUI/effect/GuiYuDecomposition_KuoSanLiZi.plist",
                "res/Module/HeroesMainUI/effect/GuiYuDecomposition_LiZi0.plist",
                "res/Module/HeroesMainUI/effect/GuiYuDecomposition_LiZi.ExportJson",
            };
        // The two AntiEvolution sheets share their file names with sheets of MODULE_HERO_EVOLUTION
        // but lie in another folder, so leaving one module does not touch those of the other.
        case MODULE_HERO_ALCHEMY:
            return {
                "res/Module/AlchemyUI/AlchemyUI0.plist",
                "res/Module/AlchemyUI/Anim/AlchemyGear_Animation0.plist",
                "res/Module/AlchemyUI/Anim/AlchemyGear_Lizi.plist",
                "res/Module/AlchemyUI/Anim/AlchemyGear_YanwiLizi.plist",
                "res/Module/AlchemyUI/Anim/AlchemyGear_Animation.ExportJson",
                "res/Module/AlchemyUI/Anim/AlchemyGearXulie_Texiao0.plist",
                "res/Module/AlchemyUI/Anim/AntiEvolution_JuheLiziTexiao.plist",
                "res/Module/AlchemyUI/Anim/AntiEvolution_LiziTexiao.plist",
                "res/Module/AlchemyUI/Anim/AlchemyGearXulie_Texiao.ExportJson",
            };
        case MODULE_HERO_LINK:
            return {
                "res/Module/HeroLinkUI/HeroLinkUI0.plist",
                "res/Module/HeroLinkUI/effect/HeroLink_Light0.plist",
                "res/Module/HeroLinkUI/effect/HeroLink_Light.ExportJson",
                "res/Module/HeroLinkUI/effect/HeroLink_Lightning0.plist",
                "res/Module/HeroLinkUI/effect/HeroLink_Lightning.ExportJson",
            };
        case MODULE_DIAMOND_WORKSHOP:
            return {
                "res/Module/DiamondWorkShopModule/DiamondWorkShop0.plist",
                "res/Animation/DiamondWorkshop/Powerupjinengshengjixingxinglizi.plist",
                "res/Animation/DiamondWorkshop/Poweruphecheng0.plist",
                "res/Animation/DiamondWorkshop/Poweruphecheng.ExportJson",
                "res/Animation/DiamondWorkshop/Powerupdakong0.plist",
                "res/Animation/DiamondWorkshop/Powerupdakong.ExportJson",
            };
        case MODULE_AVATAR_SALE:
            return {
                "res/Module/AvatarModule/AvatarShow0.plist",
                "res/Module/AvatarModule/AvatarIcon.plist",
            };
        // The four ThePubSpecificTask paths are the ones MODULE_TAVERN lists. A path changed in
        // one place has to be changed in the other, or the two modules stop sharing the resource.
        case MODULE_ARENA:
            return {
                "res/Animation/TavernReward/ThePubSpecificTask_Texiao0.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Xingxinglizi.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Yumaolizi.plist",
                "res/Animation/TavernReward/ThePubSpecificTask_Texiao.ExportJson",
                "res/Animation/Arena/TheArenaSearch_Friends0.plist",
                "res/Animation/Arena/TheArenaSearch_Friends.ExportJson",
                "res/Animation/Arena/PromotionOfFlame_Texiao.plist",
                "res/Animation/Arena/PromotionOfFlame_Texiao0.plist",
                "res/Animation/Arena/PromotionOfFlameTouxiang_Lizi.plist",
                "res/Animation/Arena/PromotionOfFlame_Texiao.ExportJson",
                "res/Animation/Arena/ThreeWinWinThePoint_Lizi.plist",
                "res/Animation/Arena/ThreeWinWinThePoint_Texiao0.plist",
                "res/Animation/Arena/ThreeWinWinThePoint_Texiao.ExportJson",
                "res/Animation/Arena/PartnerToUpGrade_XueLizi.plist",
                "res/Animation/Arena/PartnerToUpGrade_LiziTiao0.plist",
                "res/Animation/Arena/PartnerToUpGrade_LiziTiao.ExportJson",
                "res/Module/SinglePVPModule/SinglePVP0.plist",
                "res/Module/SinglePVPModule/SinglePVP1.plist",
                "res/Module/SinglePVPModule/SinglePVP2.plist",
                "res/Module/SinglePVPModule/SinglePVPCell0.plist",
            };
        // All three sheets are in the MODULE_ARENA list as well, so order matters on the way from
        // the arena to here. Unloading the arena's set first and loading this one afterwards
        // leaves the sheets in place. The other way round, addSprite finds SinglePVP0.plist
        // already recorded and adds no entry, and removing the arena's set then takes the sheet
        // away.
        case MODULE_SINGLE_PVP:
            return {
                "res/Module/SinglePVPModule/SinglePVP0.plist",
                "res/Module/SinglePVPModule/SinglePVP1.plist",
                "res/Module/SinglePVPModule/SinglePVP2.plist",
            };
        case MODULE_MAIL: return {"res/Module/MailModule/MailModule0.plist"};
        case MODULE_EXTRACT_CARD: return {"res/Module/ExtractCard/ExtractCardUI0.plist"};
        case MODULE_CHURCH:
            return {
                "res/Module/Church/Church0.plist",
                "res/Animation/Church/TheChurchEatStar_SpecialEffects0.plist",
                "res/Animation/Church/TheChurchEatStar_StarsExplosionLizi.plist",
                "res/Animation/Church/TheChurchEatStar_StarsLizi.plist",
                "res/Animation/Church/TheChurchEatStar_SpecialEffects.ExportJson",
                "res/Animation/Church/Powerupxuanyingxiong_guang.plist",
                "res/Animation/Church/Powerupxuanyingxiong_xingxing.plist",
                "res/Animation/Church/Powerupxuanyingxiong.ExportJson",
                "res/Animation/Church/Church_Laizixingxingdelizi.ExportJson",
                "res/Module/Church/BreakthroughEffects_Texiao/ABreakthroughInSpecialEffects_Lizi.plist",
                "res/Module/Church/BreakthroughEffects_Texiao/BreakthroughEffects_Texiao0.plist",
                "res/Module/Church/BreakthroughEffects_Texiao/BreakthroughEffects_Texiao.ExportJson",
            };
        case MODULE_FEED_HERO: return {"res/Module/FeedHero/FeedHeroUI0.plist"};
        case MODULE_GUILD: return {"res/Module/GuildHome/GuildHome0.plist"};
        case MODULE_HOME_PAGE: return {"res/Module/HomePage/HomeScene0.plist"};
        case MODULE_HOME_FORGING: return {"res/Module/HomePage_ForgingUI/HomePage_ForgingUI0.plist"};
        case MODULE_HOME_HERO_RESEARCH: return {"res/Module/HomePage_HeroResearchUI/HomePage_HeroResearchUI0.plist"};
        // missionPathsToUnload looks up Worldmap_NewUnlocker.ExportJson here by its full text, so
        // that entry cannot be renamed or dropped in this list alone.
        case MODULE_MISSION_SELECT:
            return {
                "res/Module/MissionSelect/MissionSelect0.plist",
                "res/Module/MissionSelect/MissionSelect1.plist",
                "res/Module/MissionSelect/NotCompress/NCMissionSelect0.plist",
                "res/Animation/World/Worldmap_jinbitiaodong0.plist",
                "res/Animation/World/Worldmap_jinbitiaodong.ExportJson",
                "res/Animation/World/Worldmap_Guiyvtiaodong0.plist",
                "res/Animation/World/Worldmap_Guiyvtiaodong.ExportJson",
                "res/Animation/World/Worldmap_nengliang0.plist",
                "res/Animation/World/Worldmap_nengliang.ExportJson",
                "res/Animation/World/Worldmap_tiliyaoshuitiaodong0.plist",
                "res/Animation/World/Worldmap_tiliyaoshuitiaodong.ExportJson",
                "res/Animation/World/Worldmap_zuanshitiaodong0.plist",
                "res/Animation/World/Worldmap_zuanshitiaodong.ExportJson",
                "res/Animation/World/Worldmap_GetTheStars0.plist",
                "res/Animation/World/Worldmap_GetTheStars.ExportJson",
                "res/Animation/World/Shop_Ani_Biankuangtexiao.plist",
                "res/Animation/World/Worldmap_GetTheStarsFly0.plist",
                "res/Animation/World/Worldmap_GetTheStarsFly.ExportJson",
                "res/Animation/World/Worldmap_GetTheStarsFlyAndFly0.plist",
                "res/Animation/World/Worldmap_GetTheStarsFlyAndFly.ExportJson",
                "res/Animation/World/Worldmap_TheDifficultyLevelUnlocklizi.plist",
                "res/Animation/World/Worldmap_TheDifficultyLevelUnlock0.plist",
                "res/Animation/World/Worldmap_TheDifficultyLevelUnlock.ExportJson",
                "res/Animation/World/Worldmap_NewUnlocker0.plist",
                "res/Animation/World/Worldmap_NewUnlocker.ExportJson",
                "res/Animation/World/Worldmap_ChestLuminescence0.plist",
                "res/Animation/World/Worldmap_ChestLuminescencelizi.plist",
                "res/Animation/World/Worldmap_ChestLuminescence.ExportJson",
                "res/Animation/World/MonsterExplosionDeath_Texiao0.plist",
                "res/Animation/World/MonsterExplosionDeath_Texiao.ExportJson",
                "res/Animation/World/Sweep_Effects0.plist",
                "res/Animation/World/Sweep_Effects.ExportJson",
            };
        case SCENE_LOGIN: return Paths{"res/Scenes/LoginScene/login0.plist"} + kCommonSheets;
        // The joins run from left to right, so 7 + 4 + 2 + 14 gives 27 paths in the order written.
        // Unloading has a list of its own for this scene: a path added here stays loaded after
        // home is left unless it is added there too.
        case SCENE_HOME:
            return kCommonSheets +
                   Paths{
                       "res/Module/ChatModule/ChatModule0.plist",
                       "res/Module/UserInfoHead/Shop_Ani_Biankuangtexiao.plist",
                       "res/Module/UserInfoHead/Shop_Ani_Recharge.ExportJson",
                       "res/Module/UserInfoHead/UserInfoHead0.plist",
                   } +
                   kLoadingAnimation +
                   Paths{
                       "res/Animation/Avatar/Avatarboy.ExportJson",
                       "res/Animation/Avatar/AvatarGirl.ExportJson",
                       "res/Animation/Avatar/TheSolesOfTheFeetAperture_Texiao0.plist",
                       "res/Animation/Avatar/TheSolesOfTheFeetAperture_Texiao.ExportJson",
                       "res/Animation/Avatar/BeatingMark_Texiao0.plist",
                       "res/Animation/Avatar/BeatingMark_Texiao.ExportJson",
                       "res/Module/RoleBag/RoleBag0.plist",
                       "res/Module/EquipDetailPopUp/EquipDetailPopUp0.plist",
                       "res/Animation/Equipment/EquipmentLvUp_Jiesuan0.plist",
                       "res/Animation/Equipment/EquipmentLvUp_Jiesuan.ExportJson",
                       "res/Animation/Equipment/EquipmentLvUp_Jiesuanlizi.ExportJson",
                       "res/Module/HomePage/Effect/Shop_Ani_Biankuangtexiao.plist",
                       "res/Module/HomePage/Effect/Shop_Ani_Recharge0.plist",
                       "res/Module/HomePage/Effect/Shop_Ani_Recharge.ExportJson",
                   };
        // An enumerator without a case gets an empty list and no message. The default of
        // pathsToUnload ends up here as well, so such a module has nothing to unload either.
        default: return {};
    }
}

/// The mission screen also drops the level effect, which it loads for itself.
Paths missionPathsToUnload() {
    // Works on a fresh copy of the load list, so a path added for the mission screen above is also
    // unloaded without a change here.
    Paths paths = pathsToLoad(MODULE_MISSION_SELECT);
    // The path must be in the list; at present it is at index 24 of 32 entries. Without it, find
    // would return end(), and unlocker + 1 would lie beyond the vector.
    const auto unlocker = std::ranges::find(paths, "res/Animation/World/Worldmap_NewUnlocker.ExportJson");
    // The three paths land at index 25, just ahead of the Worldmap_ChestLuminescence entries, and
    // the list grows from 32 to 35. The insertion may move the vector's storage, so unlocker must
    // not be used after it.
    paths.insert(unlocker + 1, {
                                   "res/Animation/World/TheLevelOfEffects_Lizi.plist",
                                   "res/Animation/World/TheLevelOfEffects_Lizi0.plist",
                                   "res/Animation/World/TheLevelOfEffects_Lizi.ExportJson",
                               });
    return paths;
}

// A case is needed only where the paths to drop differ from the paths loaded. A path listed here
// need not be loaded at the time, since the manager's remove methods do nothing for one they have
// not recorded.
Paths pathsToUnload(ModuleName module) {
    switch (module) {
        // Both entries drop the same three paths, although SCENE_LOGIN loads only the first of
        // them itself.
        case MODULE_LOGIN:
        case SCENE_LOGIN:
            return {
                "res/Scenes/LoginScene/login0.plist",
                "res/Animation/LoginAnimation/TheLogonBackgroundText_Texiao0.plist",
                "res/Animation/LoginAnimation/TheLogonBackgroundText_Texiao.ExportJson",
            };
        // Written out by hand, so it does not follow changes to the load list. AvatarIcon.plist is
        // here although MODULE_AVATAR_SALE loads it and home does not. The chat sheet, the
        // Shop_Ani files under UserInfoHead and the TheSolesOfTheFeetAperture and BeatingMark
        // effects are loaded by home but not named here, so they stay loaded.
        case SCENE_HOME:
            return {
                "res/Animation/Avatar/Avatarboy.ExportJson",
                "res/Animation/Avatar/AvatarGirl.ExportJson",
                "res/Module/RoleBag/RoleBag0.plist",
                "res/Module/EquipDetailPopUp/EquipDetailPopUp0.plist",
                "res/Module/UserInfoHead/UserInfoHead0.plist",
                "res/Module/AvatarModule/AvatarIcon.plist",
                "res/Animation/Equipment/EquipmentLvUp_Jiesuan0.plist",
                "res/Animation/Equipment/EquipmentLvUp_Jiesuan.ExportJson",
                "res/Animation/Equipment/EquipmentLvUp_Jiesuanlizi.ExportJson",
                "res/Module/HomePage/Effect/Shop_Ani_Biankuangtexiao.plist",
                "res/Module/HomePage/Effect/Shop_Ani_Recharge0.plist",
                "res/Module/HomePage/Effect/Shop_Ani_Recharge.ExportJson",
            };
        case MODULE_MISSION_SELECT: return missionPathsToUnload();
        default: return pathsToLoad(module);
    }
}

ResourceSet setOf(const Paths& paths) {
    ResourceSet set;
    for (const std::string_view path : paths) {
        // The test is case-sensitive, and whatever does not end in ".plist" counts as a skeleton:
        // FishUI0.plist becomes a Plist, AvataFishing_Invincible.ExportJson an Armature. A bare
        // picture put in a list would be sent to the skeleton cache, so textures would need a
        // branch of their own.
        set.add(std::string(path), path.ends_with(".plist") ? ResourceKind::Plist : ResourceKind::Armature);
    }
    return set;
}

}  // namespace

// Builds a new set on each call, so the caller can use it up while loading without affecting the
// next answer.
ResourceSet resourcesToLoad(ModuleName module) {
    return setOf(pathsToLoad(module));
}

ResourceSet resourcesToUnload(ModuleName module) {
    return setOf(pathsToUnload(module));
}
