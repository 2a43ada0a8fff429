/*
 * Carries calls to the Java bridge object and brings texts and tables back. Each public method
 * makes a short-lived Bridge, which gets the current thread's environment and the bridge object,
 * looks the method up by name and signature, and calls it. Failures pass quietly along as null: no
 * environment or no object gives no method, and so no call. Lookups and calls are followed by an
 * exception check, since most JNI functions must not be used while an exception is pending.
 */
#include "app/platform/JavaDevice.h"

#include "app/platform/JavaText.h"

namespace {

constexpr const char* kReturnsString = "()Ljava/lang/String;";
// Z is a boolean and V means no result. The Java method has to match the signature exactly, or the
// lookup fails and the call is left out.
constexpr const char* kFlagAndText = "(ZLjava/lang/String;)V";

/// One visit to the bridge object. The local references made during it end with it.
class Bridge {
public:
    explicit Bridge(JavaVM* vm) {
        // Fails on a thread that isn't attached to the VM. m_object then stays null, and find()
        // stops later calls before they touch m_env.
        if (vm->GetEnv(reinterpret_cast<void**>(&m_env), JNI_VERSION_1_4) != JNI_OK) return;
        m_framed = m_env->PushLocalFrame(kLocalReferences) == 0;

        const jclass type = m_framed ? m_env->FindClass(JNIHelper_ClassName) : nullptr;
        // threw() goes first so that it also clears the error of a failed frame or class lookup.
        if (threw() || !type) return;
        const jmethodID accessor =
            m_env->GetStaticMethodID(type, "rtnTarvelJNIHelper", "()Lcom/vorn/tarvel/util/TarvelJNIHelper;");
        if (threw()) return;
        const jobject object = m_env->CallStaticObjectMethod(type, accessor);
        if (!threw()) m_object = object;
    }
    ~Bridge() {
        // Popping without a successful push would free a frame that belongs to the caller.
        if (m_framed) m_env->PopLocalFrame(nullptr);
    }
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    JNIEnv* env() const { return m_env; }
    jobject object() const { return m_object; }

    template <class... Arguments>
    void call(const char* name, const char* signature, const Arguments&... arguments) {
        const jmethodID method = find(m_object, name, signature);
        if (!method) return;
        // Variable arguments aren't checked against the signature, so their order and kinds have
        // to agree with it. Strings converted here are freed with the frame.
        m_env->CallVoidMethod(m_object, method, convert(arguments)...);
        threw();
    }

    template <class... Arguments>
    jobject get(jobject target, const char* name, const char* signature, Arguments... arguments) {
        const jmethodID method = find(target, name, signature);
        const jobject result = method ? m_env->CallObjectMethod(target, method, arguments...) : nullptr;
        // After an exception the returned value means nothing, so it is dropped. A good result is
        // a local reference, valid until its frame is popped.
        return method && !threw() ? result : nullptr;
    }

    bool ask(jobject target, const char* name) {
        const jmethodID method = find(target, name, "()Z");
        const bool answer = method && m_env->CallBooleanMethod(target, method);
        // A failure counts as no, which also ends a loop that asks for more elements.
        return method && !threw() && answer;
    }

    // A null target gives empty text, by way of get() and fromJava().
    std::string textOf(jobject target) {
        return fromJava(m_env, static_cast<jstring>(get(target, "toString", kReturnsString)));
    }

private:
    static constexpr jint kLocalReferences = 16;

    bool threw() {
        if (!m_env->ExceptionCheck()) return false;
        m_env->ExceptionClear();
        return true;
    }

    jmethodID find(jobject target, const char* name, const char* signature) {
        if (!target) return nullptr;
        const jclass type = m_env->GetObjectClass(target);
        const jmethodID method = m_env->GetMethodID(type, name, signature);
        const bool missing = threw();
        // The class reference is given back at once. getHashtable() calls ask() outside its inner
        // frame, so each pass over a large table would otherwise leave one behind.
        m_env->DeleteLocalRef(type);
        return missing ? nullptr : method;
    }

    jstring convert(const std::string& text) { return toJava(m_env, text); }
    // Takes bool as well: it is promoted to int, which is how variable arguments carry a boolean
    // anyway.
    static jint convert(int number) { return number; }

    JNIEnv* m_env = nullptr;
    jobject m_object = nullptr;
    bool m_framed = false;
};

}  // namespace

void JavaDevice::playVideo() {
    Bridge(m_vm).call("playVideo", "()V");
}
void JavaDevice::loginChangeAccount() {
    Bridge(m_vm).call("LoginChangeAccount", "()V");
}
void JavaDevice::loginResult(bool succeeded, const std::string& text) {
    Bridge(m_vm).call("loginResult", kFlagAndText, succeeded, text);
}
void JavaDevice::registerResult(bool succeeded, const std::string& text) {
    Bridge(m_vm).call("registerResult", kFlagAndText, succeeded, text);
}
void JavaDevice::closeAttitudeUpdates() {
    Bridge(m_vm).call("CloseAndroidQuaternionCallback", "()V");
}
void JavaDevice::startPay(int chargeId, int price, const std::string& notifyAddress, const std::string& userId,
                          const std::string& orderNumber) {
    Bridge(m_vm).call("Charge_startPayCallback", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                      chargeId, price, notifyAddress, userId, orderNumber);
}
void JavaDevice::showEditBox() {
    Bridge(m_vm).call("ShowEditBoxCallback", "()V");
}
void JavaDevice::showUpdatePage() {
    Bridge(m_vm).call("UpdateNewVersionCallback", "()V");
}
void JavaDevice::showAnnouncement(const std::string& url) {
    Bridge(m_vm).call("ShowAnnouncementCallback", "(Ljava/lang/String;)V", url);
}
void JavaDevice::restartApp() {
    Bridge(m_vm).call("reRootApp", "()V");
}
void JavaDevice::keyBackClicked() {
    Bridge(m_vm).call("keyBackClicked", "()V");
}

TextMap JavaDevice::userPluginConfig() {
    return getHashtable("getPluginxUserConfig");
}
TextMap JavaDevice::payPluginConfig() {
    return getHashtable("getPluginxIAPConfig");
}
std::string JavaDevice::packageName() {
    return getText("getPakcage");
}
std::string JavaDevice::systemVersion() {
    return getText("getSdkVersion");
}
std::string JavaDevice::manufacturer() {
    return getText("getManufacturer");
}

std::string JavaDevice::getText(const char* method) {
    Bridge bridge(m_vm);
    const jobject text = bridge.get(bridge.object(), method, kReturnsString);
    // The text is copied out before the Bridge ends and takes the reference with it.
    return text ? fromJava(bridge.env(), static_cast<jstring>(text)) : kUnknown;
}

TextMap JavaDevice::getHashtable(const char* method) {
    Bridge bridge(m_vm);
    const jobject table = bridge.get(bridge.object(), method, "()Ljava/util/Hashtable;");
    // Without a table, keys is null too; the loop then never starts and the result is empty.
    const jobject keys = bridge.get(table, "keys", "()Ljava/util/Enumeration;");

    TextMap entries;
    // Each entry gets a frame of its own, which frees its key, its value and their two texts.
    // Otherwise a table of 100 entries would pile up 400 references instead of 4 at a time.
    while (bridge.ask(keys, "hasMoreElements") && bridge.env()->PushLocalFrame(8) == 0) {
        const jobject key = bridge.get(keys, "nextElement", "()Ljava/lang/Object;");
        const jobject value = bridge.get(table, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", key);
        // Keys with the same text share one entry, and the later one wins.
        entries[bridge.textOf(key)] = bridge.textOf(value);
        bridge.env()->PopLocalFrame(nullptr);
    }
    return entries;
}
