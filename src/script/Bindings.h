#pragma once

// What the generated bindings see, after tolua++.h: the game's and the engine's classes under the names that the
// scripts know, the small adapters where a script's form of an operation differs from the native one, and the rule of
// who owns what. Only the generated files and Bindings.cpp include this.

#include <tolua++.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "base/Look.h"
#include "base/RetCode.h"
#include "base/ServerState.h"
#include "base/SoundController.h"
#include "base/TextColour.h"
#include "data/items/CurrencyTexts.h"
#include "data/items/HeroMes.h"
#include "data/items/ItemFactory.h"
#include "data/items/PiecesMes.h"
#include "data/items/PropGem.h"
#include "data/items/PropMes.h"
#include "data/player/BonusSource.h"
#include "data/player/Hero.h"
#include "data/player/SkillMes.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/ItemKinds.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Values.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetLayer.h"
#include "features/campaign/model/InstanceStars.h"
#include "features/common/ui/InfoPopups.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/social/model/ActionSrc.h"
#include "net/Net.h"
#include "resources/OrskoResourceManager.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceSet.h"
#include "scene/AwardPopUI.h"
#include "scene/SceneController.h"
#include "script/ScriptNumber.h"
#include "toolkit/TouchPriority.h"
#include "toolkit/VNAutoLayoutController.h"
#include "toolkit/VNScene.h"
#include "toolkit/VNTimerLabel.h"

using engine::Array;
using engine::Bool;
using engine::Color3;
using engine::Integer;
using engine::Node;
using engine::Object;
using engine::Scene;
using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Label;
using engine::ui::Widget;
using engine::ui::WidgetLayer;
using vorn::TouchPriority;
using vorn::VNScene;
using enum vorn::TouchPriority;
using JsonValue = Json::Value;
using std::string;
using uint32_t = std::uint32_t;
using uint64_t = std::uint64_t;

namespace script {

// Numbers that only the scripts name.
enum BattleResult : int { BATTLE_SUCCESS = 0, BATTLE_FAIL = 1, BATTLE_END = 2 };
enum PriceType : int { TYPE_NONE = 0, TYPE_COIN = 1, TYPE_DIAMOND = 2, TYPE_EXPLOIT = 3 };
enum DropKind : int { EquipType = 0, MonsterType = 1 };

// A script owns an object that it made with `new`, `new_local` or by calling the class: one share of it. Collecting
// or deleting drops that share and no other, so what a pop-up or a list still holds lives on, and deleting a singleton
// or an object that the script never made does nothing.
void keepShare(const engine::Object* object);
void dropShare(const engine::Object* object);

// What the script made itself, by address: with `new`, until it deletes it, or as a value that the collector frees
// (`new_local`, the class call and the copies that the bindings hand over), until then.
void noteMade(const void* value);
// The script made it with `new`: only such a value may go to the collector or come back from it.
bool madeWithNew(const void* value);
// Forgets what the script made at this address; true when it made something there.
bool forgetMade(const void* value);
// Replaces tolua++'s own: the value on the stack at `index` is the collector's from now on.
int registerCollected(lua_State* state, int index);

// Ends the handle at `index`, the object that a `delete` or a collector is given: it is dead wherever the script
// keeps it, and the collector leaves it alone.
void endHandle(lua_State* state, int index);

template <class T>
T* adoptNew(T* object) {
    if constexpr (std::is_base_of_v<engine::Object, T>) keepShare(object);
    noteMade(object);
    return object;
}

// A `delete` or a collector, with the object's handle first on the stack.
template <class T>
void deleteOwned(lua_State* state, T* object) {
    endHandle(state, 1);
    const bool made = forgetMade(object);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        dropShare(object);
    } else if (made) {
        delete object;
    }
}

// A script's value for an engine object is a handle: a box that holds the object's address, whoever owns the object.
// Every handle that the bindings push is marked on its object, and as the object goes its handle dies: the box is
// emptied and forgotten, so that a later object at the same address gets a handle of its own. Like tolua++ itself,
// this takes the address of a class that the package files derive from Object to be the address of its Object.
void pushHandle(lua_State* state, void* value, const char* type);
void pushOwnedHandle(lua_State* state, void* value, const char* type);
// Lets handles die with their objects; the binding modules install it when they open.
void keepHandles();

// An object argument must be an object: nil is refused (unlike tolua++'s own test, which lets nil through), and so is
// a dead handle, with the script error "invalid 'self' in function 'name'" where it stands first and "invalid
// argument #n in function 'name'" elsewhere. tolua++ reads a dead handle as null, so a getter on one raises
// "invalid 'self' in accessing variable 'name'" and a cast of one gives nil.
int isObject(lua_State* state, int index, const char* type, int optional, tolua_Error* error);

}  // namespace script

#undef Mtolua_new
#define Mtolua_new(EXP) ::script::adoptNew(new EXP)
#undef Mtolua_delete
// Every `delete` and collector that tolua++ writes has the object's handle first on the stack of `tolua_S`.
#define Mtolua_delete(EXP) ::script::deleteOwned(tolua_S, EXP)
#define tolua_register_gc(state, index) ::script::registerCollected(state, index)
#define tolua_isusertype(state, index, type, optional, error) ::script::isObject(state, index, type, optional, error)
#define tolua_pushusertype(state, value, type) ::script::pushHandle(state, value, type)
#define tolua_pushusertype_and_takeownership(state, value, type) ::script::pushOwnedHandle(state, value, type)
// Every number that a binding takes is cast from a ScriptNumber, which bounds it to the type that it is cast to.
#define tolua_tonumber(state, index, fallback) ::script::ScriptNumber(tolua_tonumber(state, index, fallback))
// Scoped enumerations register as their numbers.
#define tolua_constant(state, name, value) tolua_constant(state, name, static_cast<lua_Number>(value))

// Adapters: the first argument is the object that the script called the method on.
Color3 colourOfName(TextColour* self, const char* name);
Color3 namedColour(TextColour* self, TextColour::COLOR_NAME name);
Array* changedProps(userChangedInfo* self);
Array* changedHeroes(userChangedInfo* self);
Array* changedPieces(userChangedInfo* self);
std::string itemTypePicture(BaseItem* self, ItemType type);
Array* gemArray(PropMes* self);
Integer* dropId(CDropStruct* self);
Integer* dropType(CDropStruct* self);
Integer* dropCount(CDropStruct* self);
Bool* dropShown(CDropStruct* self);
Array* dropList(DropListConfigManager* self, int id);
void showAwardItems(AwardPopUI* self, Array* items, Array* avatars);
void updateResources(OrskoResourceManager* self, float seconds);
void loadOneResource(OrskoResourceManager* self, Object* sender);
void switchScene(SceneController* self, ModuleName module, bool unused);
void switchModule(SceneController* self, ModuleName module, bool unused);

int integerValue(Integer* self);
bool boolValue(Bool* self);
int arrayCount(Array* self);
Object* arrayAt(Array* self, int index);
void arrayAdd(Array* self, Object* object);
void placeNode(Node* self, float x, float y);
void anchorNode(Node* self, float x, float y);
void observeByScript(Node* self, lua_State* state, const std::string& name, lua_Object handler);
// As observeByScript(), for the answers to the script's own requests of a command: a push under it is set aside.
void observeOwnAnswersByScript(Node* self, lua_State* state, const std::string& name, lua_Object handler);
void delayByScript(Node* self, lua_State* state, float seconds, lua_Object handler);
Widget* findByScript(Widget* self, const std::string& path);
std::string widgetText(Widget* self);
void tapByScript(Widget* self, lua_State* state, lua_Object handler);
void labelText(Label* self, const std::string& text);
void buttonText(Button* self, const std::string& text);
Widget* layerRoot(WidgetLayer* self);
Widget* loadLayoutByScript(const std::string& path);
Scene* runningScene();
void postByScript(const std::string& name, int value);
int makeHandler(lua_State* state, lua_Object handler);

// Fields that the scripts see under other types or names.
#define TOLUA_DISABLE_tolua_get_PropMes_randomFactor
#define TOLUA_DISABLE_tolua_get_PropMes_duration
#define TOLUA_DISABLE_tolua_get_PropMes_up_level
#define TOLUA_DISABLE_tolua_get_PropMes_exp
#define TOLUA_DISABLE_tolua_get_Hero_m_skills_ptr
#define TOLUA_DISABLE_tolua_set_Hero_m_skills_ptr
#define TOLUA_DISABLE_tolua_get_VNTimerLabel_m_timerDoneScriptHandler
#define TOLUA_DISABLE_tolua_set_VNTimerLabel_m_timerDoneScriptHandler
int tolua_get_PropMes_randomFactor(lua_State* state);
int tolua_get_PropMes_duration(lua_State* state);
int tolua_get_PropMes_up_level(lua_State* state);
int tolua_get_PropMes_exp(lua_State* state);
int tolua_get_Hero_m_skills_ptr(lua_State* state);
int tolua_set_Hero_m_skills_ptr(lua_State* state);
int tolua_get_VNTimerLabel_m_timerDoneScriptHandler(lua_State* state);
int tolua_set_VNTimerLabel_m_timerDoneScriptHandler(lua_State* state);
