// The static methods of the Java bridge class.
#pragma once

#include "shared/Host.h"

namespace java {

// Written with slashes, as the Java native interface expects, not with the dots of Java source.
// These names and signatures are matched as text at run time, so a change on the Java side has to
// be repeated here; the compiler notices no difference.
inline constexpr std::string_view kBridgeClass = "com/marlwick/plinthlibs/NqPlatformHandler";

// The brackets hold the parameter types and the result follows them: this one takes nothing and
// returns a string.
inline constexpr Host::Method kGetAppVersion{kBridgeClass, "getAppVersion", "()Ljava/lang/String;"};
inline constexpr Host::Method kGetChannelId{kBridgeClass, "getChannelId", "()Ljava/lang/String;"};
inline constexpr Host::Method kShowToast{kBridgeClass, "showToast", "(Ljava/lang/String;)V"};
inline constexpr Host::Method kShowCommentDialog{kBridgeClass, "showCommentDialog", "(Ljava/lang/String;)V"};
inline constexpr Host::Method kShowShareDialog{kBridgeClass, "showShareDialog",
                                               "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Host::Method kSimpleShareGame{kBridgeClass, "simpleShareGame", "(Ljava/lang/String;)V"};
inline constexpr Host::Method kOpenWebUrl{kBridgeClass, "openWebUrl", "(Ljava/lang/String;)V"};
// Two strings and a boolean, Z, in that order; the V means that nothing is returned.
inline constexpr Host::Method kShowWebDialog{kBridgeClass, "showWebDialog", "(Ljava/lang/String;Ljava/lang/String;Z)V"};
inline constexpr Host::Method kViewAppInStore{kBridgeClass, "viewAppInStore", "()V"};
inline constexpr Host::Method kShowExitView{kBridgeClass, "showExitView", "()V"};
inline constexpr Host::Method kLoadInterstitial{kBridgeClass, "loadInterstitialByAdShowType", "(I)V"};
// Takes an int, I, and returns a boolean, unlike the loading call above, which returns nothing.
inline constexpr Host::Method kShowInterstitial{kBridgeClass, "showInterstitialByAdShowType", "(I)Z"};

}  // namespace java
