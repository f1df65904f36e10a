#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A request that goes beyond either limit fails.
struct RequestLimits {
    std::chrono::milliseconds time = std::chrono::seconds(10);
    size_t bytes = 4 << 20;
};

/// A download in progress. It moves on whenever it is asked whether it is done, and stops when it is destroyed:
///
///     auto request = WebRequest::Get(url);
///     while (!request.IsDone()) co_await engine::NextFrame();
///
/// On an isolated device, a request for anything but loopback fails at once.
class WebRequest {
public:
    /// An HTTP or HTTPS GET. A status of 400 or more is an error that still has its body.
    static WebRequest Get(const std::string& url, RequestLimits limits = {});
    /// Connects over TCP, sends nothing, and reads until the server closes the connection. A host that is more than a
    /// name or an address, or a port out of range, fails at once.
    static WebRequest ReadTcp(const std::string& host, int port, RequestLimits limits = {});

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Never blocks.
    bool IsDone();
    /// Blocks until it is done, at most for the time limit.
    void Wait();

    /// What has been downloaded so far.
    const std::string& Body() const;
    /// Empty unless the request failed.
    const std::string& Error() const;

private:
    class Transfer;
    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer;
};

/// Percent-encodes everything but letters, digits and `-._~`.
std::string EscapeForUrl(std::string_view text);

}  // namespace platform
