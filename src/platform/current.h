#pragma once

#include <stdexcept>

namespace platform {

/// Base of a service whose static entry points speak to the one instance that is alive.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (instance) throw std::logic_error("a platform service was started twice");
        instance = this;
    }
    ~Current() { instance = nullptr; }

    static Service& Instance() {
        if (!instance) throw std::logic_error("a platform service was used while it is not running");
        return static_cast<Service&>(*instance);
    }

private:
    static inline Current* instance = nullptr;
};

}  // namespace platform
