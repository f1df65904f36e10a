#pragma once

#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callback parameter that borrows its callable: no allocation, and good only for the length of the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    FunctionRef(const Callable& callable)
        : callable(&callable), call([](const void* stored, Args... args) -> Result {
              return (*static_cast<const Callable*>(stored))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(callable, std::forward<Args>(args)...); }

private:
    const void* callable;
    Result (*call)(const void*, Args...);
};

}  // namespace engine
