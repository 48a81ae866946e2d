/*
 * Keeps the host in a singleton that owns it; installing another destroys the one before, along
 * with pointers to it.
 */
#include "shared/Host.h"

#include "engine/core/Singleton.h"

namespace {

struct Installed : engine::Singleton<Installed> {
    std::unique_ptr<Host> host;
};

}  // namespace

void Host::install(std::unique_ptr<Host> host) {
    Installed::getInstance()->host = std::move(host);
}

Host* Host::getInstalled() {
    return Installed::getInstance()->host.get();
}
