#pragma once

#include <jni.h>

#include <string>

// JNI's own "UTF" is not UTF-8 for characters such as emoji, so text crosses as UTF-16.

/// Null gives empty text; a broken character becomes U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);
