// The natives of BridgeTest.java.

#include <jni.h>

#include <map>

#include "app/platform/AnyPluginHandler.h"
#include "app/platform/JavaText.h"
#include "base/VNDeviceManager.h"
#include "engine/scene/Window.h"

namespace {

// The text of the latest payload by notification name; a later post of a name replaces the earlier
// one. It fills only once openSurface has set the monitor.
std::map<std::string, std::string> lastPayloads;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_BridgeTest_openSurface(JNIEnv*, jclass) {
    // The static's initializer runs once and release() leaves the window without an owner, so it
    // stays open until the process ends and a second call opens no other.
    [[maybe_unused]] static const auto* window = engine::Window::open({.offscreen = true}).release();
    engine::NotificationCenter::instance().setMonitor(
        [](std::string_view name, engine::Object* payload) { lastPayloads[std::string(name)] = payloadText(payload); });
}

JNIEXPORT void JNICALL Java_BridgeTest_post(JNIEnv* env, jclass, jstring name, jstring text) {
    // Null text posts the name without a payload, while empty text still makes a String.
    auto* payload = text ? engine::String::create(fromJava(env, text)) : nullptr;
    engine::NotificationCenter::instance().post(fromJava(env, name), payload);
}

JNIEXPORT jstring JNICALL Java_BridgeTest_lastPayload(JNIEnv* env, jclass, jstring name) {
    const auto payload = lastPayloads.find(fromJava(env, name));
    return payload == lastPayloads.end() ? nullptr : toJava(env, payload->second);
}

JNIEXPORT jint JNICALL Java_BridgeTest_lastPayloadBytes(JNIEnv* env, jclass, jstring name) {
    // A name not posted yet gives 0, and operator[] leaves an empty entry, after which lastPayload
    // returns empty text and not null.
    return static_cast<jint>(lastPayloads[fromJava(env, name)].size());
}

JNIEXPORT jstring JNICALL Java_BridgeTest_deviceFacts(JNIEnv* env, jclass) {
    const auto* channel = AnyPluginHandler::getInstance();
    return toJava(env, VNDeviceManager::getInstance()->getDevicePlatform() + " " + channel->getUmengChannelName() +
                           " " + channel->getChannelId());
}

// Without this, the JVM would find the game's load hook through this library and run it a second time.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_4;
}

}  // extern "C"
