// The adapters of the generated bindings, and who owns what a script makes.

#include "script/Bindings.h"

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/LayoutFile.h"
#include "features/common/ui/AvatarBase.h"
#include "net/Net.h"

#undef tolua_isusertype

namespace script {
namespace {

// The shares that scripts hold, by object; one object may be held more than once.
std::multimap<const engine::Object*, engine::RefPtr<const engine::Object>>& shares() {
    static auto* held = new std::multimap<const engine::Object*, engine::RefPtr<const engine::Object>>;
    return *held;
}

// What the scripts made, by address: true for `new`, false for what the collector frees.
std::unordered_map<const void*, bool>& made() {
    static auto* values = new std::unordered_map<const void*, bool>;
    return *values;
}

// A Lua function kept in the script engine's registry for as long as the native handler that calls it.
class ScriptFunction {
public:
    ScriptFunction(lua_State* state, lua_Object index) : m_handler(makeHandler(state, index)) {}
    ScriptFunction(const ScriptFunction&) = delete;
    ScriptFunction& operator=(const ScriptFunction&) = delete;
    ~ScriptFunction() {
        if (auto* scripts = engine::ScriptEngine::current()) scripts->removeHandler(m_handler);
    }

    void operator()() const { call(0); }
    void operator()(const std::string& text) const {
        auto* scripts = engine::ScriptEngine::current();
        if (!scripts || !scripts->makeRoom(1 + engine::ScriptEngine::kHandlerRoom)) return;
        lua_pushlstring(scripts->state(), text.data(), text.size());
        scripts->executeHandler(m_handler, 1);
    }

private:
    void call(int arguments) const {
        if (auto* scripts = engine::ScriptEngine::current()) scripts->executeHandler(m_handler, arguments);
    }

    int m_handler;
};

std::shared_ptr<ScriptFunction> keepFunction(lua_State* state, lua_Object index) {
    return std::make_shared<ScriptFunction>(state, index);
}

Array* arrayOf(const auto& objects) {
    auto* array = Array::create();
    for (const auto& object : objects) array->add(object.get());
    return array;
}

}  // namespace

void keepShare(const engine::Object* object) {
    shares().emplace(object, engine::RefPtr<const engine::Object>::adopt(object));
}

void dropShare(const engine::Object* object) {
    const auto found = shares().find(object);
    if (found == shares().end()) return;
    // The share goes last, in case the object's destructor makes or drops shares of its own.
    const engine::RefPtr<const engine::Object> last = std::move(found->second);
    shares().erase(found);
}

void noteMade(const void* value) {
    made()[value] = true;
}

bool madeWithNew(const void* value) {
    const auto found = made().find(value);
    return found != made().end() && found->second;
}

bool forgetMade(const void* value) {
    return made().erase(value) != 0;
}

int registerCollected(lua_State* state, int index) {
    if (const auto* box = static_cast<void* const*>(lua_touserdata(state, index))) {
        if (const auto found = made().find(*box); found != made().end()) found->second = false;
    }
    return (tolua_register_gc)(state, index);
}

int isObject(lua_State* state, int index, const char* type, int optional, tolua_Error* error) {
    if (optional && lua_gettop(state) < std::abs(index)) return 1;
    if (lua_isnil(state, index)) {
        error->index = index;
        error->array = 0;
        error->type = type;
        return 0;
    }
    if (!tolua_isusertype(state, index, type, optional, error)) return 0;
    if (lua_type(state, index) == LUA_TUSERDATA && !tolua_tousertype(state, index, nullptr)) {
        lua_Debug call{};
        const char* name =
            lua_getstack(state, 0, &call) && lua_getinfo(state, "n", &call) && call.name ? call.name : "?";
        if (index == 1) return luaL_error(state, "invalid 'self' in function '%s'", name);
        return luaL_error(state, "invalid argument #%d in function '%s'", index, name);
    }
    return 1;
}

namespace {

// The userdata on top of the stack is a handle on an engine object: its class is Object or derives from it.
bool holdsObject(lua_State* state) {
    if (!lua_getmetatable(state, -1)) return false;
    luaL_getmetatable(state, "Object");
    bool derived = lua_rawequal(state, -1, -2) != 0;
    lua_pushliteral(state, "tolua_super");
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (!derived && lua_istable(state, -1)) {
        lua_pushvalue(state, -3);
        lua_rawget(state, -2);
        if (lua_istable(state, -1)) {
            lua_pushliteral(state, "Object");
            lua_rawget(state, -2);
            derived = lua_toboolean(state, -1) != 0;
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 3);
    return derived;
}

void markIfObject(lua_State* state, int top, void* value) {
    if (value && lua_gettop(state) > top && holdsObject(state))
        static_cast<const engine::Object*>(value)->markHandled();
}

// tolua++ keeps one userdata for each address, in the table of the root class, so that a script sees one value for
// one object: the engine's classes share Object's. False when there is none.
bool pushHandleTable(lua_State* state) {
    luaL_getmetatable(state, "Object");
    if (lua_istable(state, -1)) {
        lua_pushliteral(state, "tolua_ubox");
        lua_rawget(state, -2);
        lua_remove(state, -2);
        if (lua_istable(state, -1)) return true;
    }
    lua_pop(state, 1);
    lua_pushliteral(state, "tolua_ubox");
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (lua_istable(state, -1)) return true;
    lua_pop(state, 1);
    return false;
}

// The collector's list of what it frees, by address, forgets this one.
void forgetCollected(lua_State* state, void* address) {
    lua_pushliteral(state, "tolua_gc");
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (lua_istable(state, -1)) {
        lua_pushlightuserdata(state, address);
        lua_pushnil(state);
        lua_rawset(state, -3);
    }
    lua_pop(state, 1);
}

// Empties the box of the handle at this address, in the table of handles on top of the stack, and forgets it there
// and in the collector's list: dead wherever the script keeps it, it is never collected, and a later object at this
// address gets a handle of its own.
void forgetBox(lua_State* state, void* address) {
    lua_pushlightuserdata(state, address);
    lua_rawget(state, -2);
    if (auto* box = static_cast<void**>(lua_touserdata(state, -1))) {
        *box = nullptr;
        lua_pushlightuserdata(state, address);
        lua_pushnil(state);
        lua_rawset(state, -4);
    }
    lua_pop(state, 1);
    forgetCollected(state, address);
}

constexpr int kForgettingRoom = 4;

void forgetHandle(const engine::Object* object) {
    forgetMade(object);
    auto* scripts = engine::ScriptEngine::current();
    if (!scripts) return;
    lua_State* state = scripts->state();
    if (!lua_checkstack(state, kForgettingRoom)) {
        // Only a script at the end of its stack can get here; its handle on the object now points at freed memory.
        engine::log::error("The scripts' stack is full, so their handle on a freed object at {} lives on",
                           static_cast<const void*>(object));
        return;
    }
    if (pushHandleTable(state)) {
        forgetBox(state, const_cast<engine::Object*>(object));
        lua_pop(state, 1);
    }
}

}  // namespace

void pushHandle(lua_State* state, void* value, const char* type) {
    const int top = lua_gettop(state);
    (tolua_pushusertype)(state, value, type);
    markIfObject(state, top, value);
}

void pushOwnedHandle(lua_State* state, void* value, const char* type) {
    const int top = lua_gettop(state);
    (tolua_pushusertype_and_takeownership)(state, value, type);
    markIfObject(state, top, value);
}

void endHandle(lua_State* state, int index) {
    auto* box = static_cast<void**>(lua_touserdata(state, index));
    if (!box || !*box) return;
    void* address = std::exchange(*box, nullptr);
    // A wrapper or a collector has the room; an emptied box that stays listed is dead all the same.
    if (!lua_checkstack(state, kForgettingRoom)) {
        engine::log::error("The scripts' stack is full, so a deleted handle at {} stays listed", address);
        return;
    }
    const int handle = index < 0 ? lua_gettop(state) + index + 1 : index;
    // The handle sits in the table of handles of its class, which it shares with its bases, or else in the common one.
    if (lua_getmetatable(state, handle)) {
        lua_pushliteral(state, "tolua_ubox");
        lua_rawget(state, -2);
        lua_remove(state, -2);
    } else {
        lua_pushnil(state);
    }
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_pushliteral(state, "tolua_ubox");
        lua_rawget(state, LUA_REGISTRYINDEX);
    }
    if (lua_istable(state, -1)) {
        lua_pushlightuserdata(state, address);
        lua_rawget(state, -2);
        const bool listed = lua_rawequal(state, -1, handle) != 0;
        lua_pop(state, 1);
        if (listed) {
            lua_pushlightuserdata(state, address);
            lua_pushnil(state);
            lua_rawset(state, -3);
        }
    }
    lua_pop(state, 1);
    forgetCollected(state, address);
}

void keepHandles() {
    engine::Object::setHandleKeeper(forgetHandle);
}

}  // namespace script

Color3 colourOfName(TextColour* /*self*/, const char* name) {
    return TextColour::getColour(name);
}

Color3 namedColour(TextColour* /*self*/, TextColour::COLOR_NAME name) {
    return TextColour::getColour(name);
}

Array* changedProps(userChangedInfo* self) {
    return script::arrayOf(self->getPropList());
}

Array* changedHeroes(userChangedInfo* self) {
    return script::arrayOf(self->getMonsterList());
}

Array* changedPieces(userChangedInfo* self) {
    return script::arrayOf(self->getPieceList());
}

std::string itemTypePicture(BaseItem* /*self*/, ItemType type) {
    return BaseItem::getItemTypePicName(type);
}

Array* gemArray(PropMes* self) {
    return script::arrayOf(self->getGemArray());
}

Integer* dropId(CDropStruct* self) {
    return Integer::create(self->getID());
}

Integer* dropType(CDropStruct* self) {
    return Integer::create(self->getType());
}

Integer* dropCount(CDropStruct* self) {
    return Integer::create(self->getNum());
}

Bool* dropShown(CDropStruct* self) {
    return Bool::create(self->getShow());
}

Array* dropList(DropListConfigManager* self, int id) {
    const auto* drops = self->getDropListByID(id);
    return drops ? script::arrayOf(*drops) : Array::create();
}

// The figures are shown as they are given; the outfit that each wears names its suit.
void showAwardItems(AwardPopUI* self, Array* items, Array* avatars) {
    std::vector<engine::RefPtr<BaseItem>> list;
    for (const auto& object : *items) {
        if (auto* item = dynamic_cast<BaseItem*>(object.get())) list.emplace_back(item);
    }
    AwardPopUI::Figures figures;
    for (const auto& object : *avatars) {
        auto* figure = dynamic_cast<AvatarBase*>(object.get());
        if (!figure) continue;
        AvatarParts parts{};
        parts[kAvatarHead] = figure->getHead();
        parts[kAvatarClothes] = figure->getClothes();
        parts[kAvatarPants] = figure->getTrouser();
        parts[kAvatarShoes] = figure->getShoes();
        json::Value outfit = AvatarLook::toJson(parts);
        outfit["sex"] = figure->getSex();
        outfit["weapon"] = figure->getWeapon();
        figures.push_back({figure, std::move(outfit)});
    }
    self->setItemList(list, std::move(figures));
}

// The manager has no work of its own each frame; its sets load through CallbackLoadOneSource.
void updateResources(OrskoResourceManager* /*self*/, float /*seconds*/) {}

void loadOneResource(OrskoResourceManager* self, Object* /*sender*/) {
    self->CallbackLoadOneSource();
}

void switchScene(SceneController* self, ModuleName module, bool /*unused*/) {
    self->changToScene(module);
}

void switchModule(SceneController* self, ModuleName module, bool /*unused*/) {
    self->changToModule(module);
}

int integerValue(Integer* self) {
    return self->value();
}

bool boolValue(Bool* self) {
    return self->value();
}

int arrayCount(Array* self) {
    return static_cast<int>(self->size());
}

Object* arrayAt(Array* self, int index) {
    return index < 0 ? nullptr : self->at(static_cast<std::size_t>(index));
}

void arrayAdd(Array* self, Object* object) {
    self->add(object);
}

void placeNode(Node* self, float x, float y) {
    self->setPosition({x, y});
}

void anchorNode(Node* self, float x, float y) {
    self->setAnchor({x, y});
}

namespace {

// From here up the numbers are the client's own events.
constexpr int kFirstEventNumber = 10000;

// `command`, when set, is the number that `name` gives: a push under it is set aside, as answersOwnRequest() judges.
void observeFromScript(Node* self, lua_State* state, const std::string& name, lua_Object handler,
                       std::optional<Command> command) {
    luaL_checktype(state, handler, LUA_TFUNCTION);
    auto function = script::keepFunction(state, handler);
    const engine::NotificationCenter::HandlerId id{&typeid(script::ScriptFunction),
                                                   reinterpret_cast<std::intptr_t>(function.get())};
    engine::NotificationCenter::instance().addObserver(
        self, name, id,
        [function, command](Object* payload) {
            if (command && !answersOwnRequest(*command)) return;
            if (const auto* text = dynamic_cast<const engine::String*>(payload)) {
                (*function)(text->value());
            } else {
                (*function)();
            }
        },
        nullptr);
}

}  // namespace

void observeByScript(Node* self, lua_State* state, const std::string& name, lua_Object handler) {
    observeFromScript(self, state, name, handler, std::nullopt);
}

void observeOwnAnswersByScript(Node* self, lua_State* state, const std::string& name, lua_Object handler) {
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size() || number < 0 || number >= kFirstEventNumber) {
        luaL_error(state, "'%s' is no command in function 'observeOwnAnswers'", name.c_str());
        return;
    }
    observeFromScript(self, state, name, handler, static_cast<Command>(number));
}

void delayByScript(Node* self, lua_State* state, float seconds, lua_Object handler) {
    luaL_checktype(state, handler, LUA_TFUNCTION);
    auto function = script::keepFunction(state, handler);
    self->scheduleOnce("script" + std::to_string(reinterpret_cast<std::intptr_t>(function.get())), seconds,
                       [function] { (*function)(); });
}

Widget* findByScript(Widget* self, const std::string& path) {
    return self->tryFind(path);
}

std::string widgetText(Widget* self) {
    return self->text();
}

void tapByScript(Widget* self, lua_State* state, lua_Object handler) {
    luaL_checktype(state, handler, LUA_TFUNCTION);
    auto function = script::keepFunction(state, handler);
    self->setTouchable(true);
    self->onRelease([function] { (*function)(); });
}

void labelText(Label* self, const std::string& text) {
    self->setText(text);
}

void buttonText(Button* self, const std::string& text) {
    self->setText(text);
}

Widget* layerRoot(WidgetLayer* self) {
    return self->root();
}

Widget* loadLayoutByScript(const std::string& path) {
    return engine::ui::loadLayout(path);
}

Scene* runningScene() {
    return engine::Director::instance().runningScene();
}

void postByScript(const std::string& name, int value) {
    engine::NotificationCenter::instance().post(name, engine::makeRef<Integer>(value));
}

int makeHandler(lua_State* state, lua_Object handler) {
    luaL_checktype(state, handler, LUA_TFUNCTION);
    return engine::ScriptEngine::install().addHandler(state, handler);
}

// The copies that these getters push are freed by tolua++'s default collector, which calls free().
namespace {

template <class Stored, class Owner, class Field>
int pushCopy(lua_State* state, const char* type, Field Owner::*field, const char* selfError) {
    auto* self = static_cast<Owner*>(tolua_tousertype(state, 1, nullptr));
    if (!self) tolua_error(state, selfError, nullptr);
    auto* copy = static_cast<Stored*>(std::malloc(sizeof(Stored)));
    *copy = static_cast<Stored>(self->*field);
    script::pushOwnedHandle(state, copy, type);
    return 1;
}

}  // namespace

int tolua_get_PropMes_randomFactor(lua_State* state) {
    return pushCopy<std::uint32_t>(state, "uint32_t", &PropMes::randomFactor,
                                   "invalid 'self' in accessing variable 'randomFactor'");
}

int tolua_get_PropMes_duration(lua_State* state) {
    return pushCopy<std::uint32_t>(state, "uint32_t", &PropMes::duration,
                                   "invalid 'self' in accessing variable 'duration'");
}

int tolua_get_PropMes_up_level(lua_State* state) {
    return pushCopy<std::uint32_t>(state, "uint32_t", &PropMes::up_level,
                                   "invalid 'self' in accessing variable 'up_level'");
}

int tolua_get_PropMes_exp(lua_State* state) {
    return pushCopy<std::uint64_t>(state, "uint64_t", &PropMes::exp, "invalid 'self' in accessing variable 'exp'");
}

int tolua_get_Hero_m_skills_ptr(lua_State* state) {
    auto* self = static_cast<Hero*>(tolua_tousertype(state, 1, nullptr));
    if (!self) tolua_error(state, "invalid 'self' in accessing variable 'm_skills'", nullptr);
    script::pushHandle(state, script::arrayOf(self->m_skills), "Array");
    return 1;
}

int tolua_set_Hero_m_skills_ptr(lua_State* state) {
    auto* self = static_cast<Hero*>(tolua_tousertype(state, 1, nullptr));
    tolua_Error error;
    if (!self) tolua_error(state, "invalid 'self' in accessing variable 'm_skills'", nullptr);
    if (!script::isObject(state, 2, "Array", 0, &error))
        tolua_error(state, "#vinvalid type in variable assignment.", &error);
    self->m_skills.clear();
    for (const auto& object : *static_cast<Array*>(tolua_tousertype(state, 2, nullptr))) {
        if (auto* skill = dynamic_cast<SkillMes*>(object.get())) self->m_skills.emplace_back(skill);
    }
    return 0;
}

int tolua_get_VNTimerLabel_m_timerDoneScriptHandler(lua_State* state) {
    auto* self = static_cast<VNTimerLabel*>(tolua_tousertype(state, 1, nullptr));
    if (!self) tolua_error(state, "invalid 'self' in accessing variable 'm_timerDoneScriptHandler'", nullptr);
    tolua_pushnumber(state, self->getTimerDoneScriptHandler());
    return 1;
}

int tolua_set_VNTimerLabel_m_timerDoneScriptHandler(lua_State* state) {
    auto* self = static_cast<VNTimerLabel*>(tolua_tousertype(state, 1, nullptr));
    tolua_Error error;
    if (!self) tolua_error(state, "invalid 'self' in accessing variable 'm_timerDoneScriptHandler'", nullptr);
    if (!tolua_isnumber(state, 2, 0, &error)) tolua_error(state, "#vinvalid type in variable assignment.", &error);
    self->registerTimerDoneEventScript(static_cast<int>(tolua_tonumber(state, 2, 0)));
    return 0;
}
