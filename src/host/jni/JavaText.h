// Between UTF-8 texts and Java strings. The interface's own "UTF" functions will not do: they speak a modified UTF-8,
// which has no four-byte characters and so no emoji.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// A new local reference.
jstring toJavaString(JNIEnv& env, std::string_view text);
std::string fromJavaString(JNIEnv& env, jstring string);
