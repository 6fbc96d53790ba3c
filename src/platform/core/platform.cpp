/*
 * Holds the single Platform and hands it out, starting it on first use, which GetTickCount and
 * IsKeyHeld can trigger too.
 */
#include "platform/core/platform.h"

namespace {
std::unique_ptr<Platform>& Instance() {
    static std::unique_ptr<Platform> instance;
    return instance;
}
}  // namespace

Platform& Platform::Get() {
    if (!Instance()) Start(CreateBackend("Orvanti"));
    return *Instance();
}

void Platform::Start(std::unique_ptr<Backend> backend, TSize desktop) {
    // Without this separate reset, the new platform would be built while the old one still exists.
    Instance().reset();
    Instance().reset(new Platform(std::move(backend), desktop));
}

void Platform::Stop() {
    Instance().reset();
}

bool Platform::Running() {
    return Instance() != nullptr;
}

uint32_t GetTickCount() {
    return static_cast<uint32_t>(Platform::Get().Now());
}

bool IsKeyHeld(uint32_t vk) {
    return Platform::Get().Windows().IsKeyDown(vk);
}
