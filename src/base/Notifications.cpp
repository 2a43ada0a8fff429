/*
 * Boxes plain values as payload objects, posts them through the engine's notification center under
 * the id's decimal name, and unboxes them for observers. It also holds two process-wide lists that
 * models fill: what to run when another role comes, and an entry for each listed model type.
 */
#include "base/Notifications.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& roleForgetters() {
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}

// Built on the first call, because listModel runs from static initialisers that may come before
// those of this translation unit.
std::vector<ListedModel>& modelList() {
    static std::vector<ListedModel> models;
    return models;
}

}  // namespace

void forgetsRoleWhenAnotherComes(std::function<void()> forget) {
    roleForgetters().push_back(std::move(forget));
}

void forgetRoleInEveryModel() {
    for (const auto& forget : roleForgetters()) forget();
}

bool listModel(ListedModel model) {
    modelList().push_back(model);
    // The value only lets the initialiser of a static bool make the call.
    return true;
}

const std::vector<ListedModel>& listedModels() {
    return modelList();
}

void post(NotificationId id, engine::Object* payload) {
    engine::NotificationCenter::instance().post(id.name(), payload);
}

void post(NotificationId id, int value) {
    post(id, engine::makeRef<engine::Integer>(value));
}

void post(NotificationId id, std::string_view text) {
    post(id, engine::makeRef<engine::String>(std::string(text)));
}

int payloadInt(const engine::Object* payload, int fallback) {
    return engine::unbox(payload, fallback);
}

bool payloadBool(const engine::Object* payload, bool fallback) {
    return engine::unbox(payload, fallback);
}

float payloadFloat(const engine::Object* payload, float fallback) {
    return engine::unbox(payload, fallback);
}

std::string payloadText(const engine::Object* payload) {
    return engine::unbox<std::string>(payload);
}

void removeObserver(const engine::Object* target, NotificationId id) {
    engine::NotificationCenter::instance().removeObserver(target, id.name());
}
