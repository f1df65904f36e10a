/*
 * Sends each message to an optional spdlog logger and then to the registered listeners. Open
 * builds the logger and Close drops it; listeners depend on neither and hear messages even while
 * there is no logger. The sinks are the single-threaded kind and the list has no lock, so calls
 * must not overlap between threads.
 */
#include "engine/core/log.h"

#include <memory>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

std::unique_ptr<spdlog::logger> logger;
std::vector<const Listener::Callback*> listeners;

spdlog::level::level_enum ToSpdlog(Level level) {
    return level == Level::Info      ? spdlog::level::info
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

}  // namespace

void Open(const std::filesystem::path& file, bool verbose) {
    logger = std::make_unique<spdlog::logger>("embers");
    // Info lines may wait in the buffer until a warning or error flushes them.
    logger->flush_on(spdlog::level::warn);
    logger->set_error_handler([](const std::string&) {});  // A full disk leaves nowhere to complain to.
    if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    try {
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, kOlderFilesKept));
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Playing without a log file: {}\n", error.what());
    }
}

void Close() {
    logger.reset();
}

void Write(Level level, std::string_view message) {
    if (logger) logger->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    // The vector is walked in place, so a callback must not create or destroy a Listener.
    for (const Listener::Callback* listener : listeners) (*listener)(level, message);
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    // The list keeps this member's address, so the object must stay where it is.
    listeners.push_back(&this->callback);
}

Listener::~Listener() {
    std::erase(listeners, &callback);
}

}  // namespace engine::Log
