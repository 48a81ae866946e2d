// The host that is a real Java class, reached through the Java native interface. Every call looks its method up anew.
#pragma once

#include <jni.h>

#include "shared/Host.h"

class JniHost : public Host {
public:
    explicit JniHost(JavaVM& machine) : machine_(machine) {}
    ~JniHost() override;

    /// A method that is missing, or that throws, logs an error and answers nothing.
    std::optional<Value> call(const Method& method, const Arguments& arguments) override;

private:
    /// Attaches the calling thread if need be. Null if that fails.
    JNIEnv* getEnvironment();

    JavaVM& machine_;
    bool hasAttached_ = false;
};
