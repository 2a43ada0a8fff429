// The library's entry points for Java. host/java declares them; all but the load hook run on the GL thread.

#include <jni.h>

#include "app/platform/AnyPluginHandler.h"
#include "app/platform/GameApplication.h"
#include "app/platform/JavaDevice.h"
#include "app/platform/JavaText.h"
#include "base/Deployment.h"
#include "base/MotionDelegate.h"
#include "base/VNAnalyze.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

// The phases of a touch, as TarvelRenderer numbers them.
enum class TouchPhase { Down, Move, Up, Cancel };

Attitude deviceAttitude;

engine::Director& director() {
    return engine::Director::instance();
}

AnyPluginHandler* plugins() {
    return AnyPluginHandler::getInstance();
}

// Sends both texts under the keys account and password, so observers have to look them up by these
// names. A null from Java arrives as empty text.
void postAccount(JNIEnv* env, Event event, jstring account, jstring password) {
    auto* fields = engine::Dictionary::create();
    fields->set("account", engine::String::create(fromJava(env, account)));
    fields->set("password", engine::String::create(fromJava(env, password)));
    post(event, fields);
}

}  // namespace

extern "C" {

// Java runs this once, on the thread that loads the library, before it can call the other entry
// points.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Static, because setDevice() takes its address and the device has to outlive this call.
    static JavaDevice device(vm);
    setDevice(&device);
    channel::agent().attachToJava(vm);
    VNAnalyze::attachToJava(vm, "com/vorn/tarvel/Tarvel");
    // JavaDevice asks GetEnv() for the same version.
    return JNI_VERSION_1_4;
}

// The renderer

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeConfigure(JNIEnv* env, jclass, jstring resourceRoot,
                                                                           jstring writablePath, jstring settingsFile) {
    engine::files::setResourceRoot(fromJava(env, resourceRoot));
    engine::files::setWritablePath(fromJava(env, writablePath));
    // When the file can't be loaded, the deployment stays as it was. This has to come before
    // nativeInit() and nativeInitPlugins(), which read the analytics and channel keys from it.
    if (auto settings = Deployment::load(fromJava(env, settingsFile))) setDeployment(std::move(*settings));
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // The host may call this for each new surface; surfaceCreated() itself tells the launch from a
    // restored context.
    GameApplication::surfaceCreated({width, height});
}

JNIEXPORT jboolean JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeRender(JNIEnv*, jclass, jfloat seconds) {
    // The update comes before the drawing, so the picture shows the state that this step has
    // reached.
    director().update(seconds);
    director().draw();
    // Asked after both steps, so an end during this very frame is reported at once. False tells
    // the renderer that the game is over.
    return !director().hasEnded();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x,
                                                                       jfloat y) {
    // Java sends window coordinates, while the touch handling works in those of the design size.
    const engine::Vec2 point = director().windowToDesign({x, y});
    // The number is the position in TouchPhase, so 2 is Up and releases the point. A number
    // outside 0 to 3 matches no case, and the touch is dropped.
    switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Down: return director().touches().press(point);
        case TouchPhase::Move: return director().touches().move(point);
        case TouchPhase::Up: return director().touches().release(point);
        case TouchPhase::Cancel: return director().touches().cancel();
    }
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeBackKey(JNIEnv*, jclass) {
    // The press goes to the director's own back key handling, not straight to
    // AndroidEventListen::onBackKey(), which waits for Event::BackKeyPressed.
    director().backKey().send();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    director().textInput().insert(fromJava(env, text));
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeEditKey(JNIEnv*, jclass, jint key) {
    // The number is passed on as it is, so the host has to count its keys as engine::EditKey does.
    director().textInput().pressKey(static_cast<engine::EditKey>(key));
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeAcceleration(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                              jfloat z) {
    director().accelerometer().send({x, y, z});
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeEnterBackground(JNIEnv*, jclass) {
    // The host can go to the background before the first surface or after nativeTerminate(). There
    // is no game then, and nothing to stop.
    if (auto* application = GameApplication::current()) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeEnterForeground(JNIEnv*, jclass) {
    // Without a game there is nothing to resume; the next surface will launch one.
    if (auto* application = GameApplication::current()) application->applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_TarvelRenderer_nativeTerminate(JNIEnv*, jclass) {
    // Destroying the application also ends audio, analytics and the director.
    GameApplication::terminate();
}

// The bridge class

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeInitPlugins(JNIEnv*, jclass) {
    // The channel keys are read from the deployment during this call, so it has to be configured
    // by now.
    plugins()->init();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_sendloginmessage(JNIEnv* env, jclass, jstring account,
                                                                                  jstring password) {
    // The account comes in as an event and not as a return value, so whoever waits for it has to
    // be observing already.
    postAccount(env, Event::ChannelLoginResult, account, password);
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_sendregistermessage(JNIEnv* env, jclass,
                                                                                     jstring account,
                                                                                     jstring password) {
    // Takes the same path as the login message and differs only in the event.
    postAccount(env, Event::RegisterAccount, account, password);
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_sendedittextdialogresult(JNIEnv* env, jclass,
                                                                                          jstring text) {
    // A null text arrives as an empty one, so observers can't tell the two apart.
    post(Event::EditDialogResult, fromJava(env, text));
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_sendattitudemessage(JNIEnv*, jclass, jdouble x,
                                                                                     jdouble y, jdouble, jdouble) {
    deviceAttitude = {x, y};
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeShowToolBar(JNIEnv*, jclass) {
    // Has no effect while nobody is signed in; the handler checks that itself.
    plugins()->showToolBar();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeHideToolBar(JNIEnv*, jclass) {
    plugins()->hideToolBar();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativePause(JNIEnv*, jclass) {
    plugins()->pause();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeDestroy(JNIEnv*, jclass) {
    // Signs out of the channel first and then takes its login half down.
    plugins()->destory();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeOnResume(JNIEnv*, jclass) {
    plugins()->OnResume();
}

JNIEXPORT void JNICALL Java_com_vorn_tarvel_util_TarvelJNIHelper_nativeOnPause(JNIEnv*, jclass) {
    plugins()->OnPause();
}

}  // extern "C"
