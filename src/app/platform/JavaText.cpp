/*
 * Converts text between Java's UTF-16 and the game's UTF-8, mending broken characters first
 * because the conversion functions throw on them.
 */
#include "app/platform/JavaText.h"

#include <utf8cpp/utf8.h>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isLead(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
bool isTrail(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

void replaceLoneSurrogates(std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        // At the last unit, i + 1 reads the string's terminating zero, which is no trail. D83D
        // DE00 is a pair and is skipped whole; D83D alone becomes FFFD.
        if (isLead(units[i]) && isTrail(units[i + 1])) {
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = kReplacement;
        }
    }
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    // This copies the units, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
