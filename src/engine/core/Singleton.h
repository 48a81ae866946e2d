// The one instance of a class: made on first use, and kept until it is released or the `Runtime` ends. Nothing
// outlives the runtime, so a test can end the program and start it again within one process.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

void rememberSingleton(void (*release)());
/// Releases all that exist, the youngest first.
void releaseSingletons();

/// Derive from it as `class Hall : public Singleton<Hall>`. An `Object` is held by one reference and has its `init`
/// run when `getInstance` already answers with it; any other class is simply constructed and deleted.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) {
            instance_ = new T;
            if constexpr (std::is_base_of_v<Object, T>) {
                reference_ = instance_;
                reference_->init();
            }
            rememberSingleton(&Singleton::releaseInstance);
        }
        return instance_;
    }

    /// The instance if there is one; never makes it.
    static T* findInstance() { return instance_; }

    static void releaseInstance() {
        [[maybe_unused]] T* instance = std::exchange(instance_, nullptr);
        if constexpr (std::is_base_of_v<Object, T>) {
            reference_ = nullptr;
        } else {
            delete instance;
        }
    }

private:
    static inline T* instance_ = nullptr;
    static inline Ref<Object> reference_;
};

}  // namespace engine
