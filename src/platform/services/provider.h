#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/system.h"

namespace platform {

/// Base of the interface to an outside service. Of the providers that the world has, the game speaks to the newest.
template <class Service>
class Provider : public engine::System {
public:
    static Service& Active() {
        if (providers.empty()) throw std::logic_error("a service is used that has no provider");
        return static_cast<Service&>(*providers.back());
    }

protected:
    Provider() { providers.push_back(this); }
    ~Provider() override { std::erase(providers, this); }

private:
    static inline std::vector<Provider*> providers;
};

/// Carries the embedded services' answers over to the next frame, so that the game meets them as it would a server's.
class Answers : public engine::System {
public:
    static void Post(std::function<void()> answer);

    template <class... Values>
    static void Post(std::function<void(Values...)> callback, std::type_identity_t<Values>... values) {
        if (callback) Post([=] { callback(values...); });
    }

    void BeginFrame() override;

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
