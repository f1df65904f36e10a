/*
 * Runs HTTP downloads and plain TCP reads on curl's multi interface, moving on only when the
 * caller asks. Each IsDone calls Advance: Perform drives curl until the HTTP reply is complete or
 * the TCP connection stands, and for TCP ReadSocket then collects the data. Endings, good or bad,
 * go through Finish, which records the outcome. Close frees the handles afterwards, while the body
 * and the error stay readable.
 */
#include "platform/web_request.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/device.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 2;
constexpr size_t kChunkBytes = 4096;
constexpr int kLastPort = 65535;

enum class Protocol { Http, Tcp };

// Judges the host as curl itself parses it, so a user name or a port in the address is not
// mistaken for it. An address that cannot be parsed does not count as loopback.
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    const std::string name = host;
    curl_free(host);
    // curl gives an IPv6 host with its brackets.
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

/// A name or a numeric address, possibly in brackets, and nothing that would make more of an address than a host.
bool IsHostName(std::string_view host) {
    // The size test refuses a bare "[]", which would otherwise pass, as all_of holds for an empty
    // range.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        return std::ranges::all_of(host.substr(1, host.size() - 2),
                                   [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    }
    // The character is taken as unsigned because std::isalnum is undefined for negative values.
    return !host.empty() &&
           std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

}  // namespace

/// Plain TCP goes through curl as well, which makes even the name look-up non-blocking and subject to the time limit.
class WebRequest::Transfer {
public:
    Transfer(Protocol protocol, const std::string& url, RequestLimits limits)
        : protocol(protocol), maxBytes(limits.bytes), deadline(Clock::now() + limits.time) {
        // Refused before curl is set up, so multi stays null and the first Advance finds the
        // request done.
        if (Device::IsIsolated() && !IsLoopback(url)) {
            Finish("The network is out of reach");
            return;
        }
        Configure(url);
        curl_multi_add_handle(multi, easy);
    }

    /// One that has failed before it began.
    explicit Transfer(std::string failure) : protocol(Protocol::Tcp), maxBytes(0) { Finish(std::move(failure)); }

    ~Transfer() { Close(); }
    // curl keeps a pointer to this object for OnData, so it must stay where it is. WebRequest can
    // still be moved, because it holds the transfer by pointer.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Advance() {
        // The tests run in turn, so a connection made by Perform is read from in the same call.
        if (!done && !connected) Perform();
        if (!done && connected) ReadSocket();
        // Checked after the work, so a reply that completes in this very step still counts.
        if (!done && Clock::now() >= deadline) Finish("The request timed out");
        // Done here and not in Finish, because Finish can run inside curl's own callback, where
        // the handles must not be freed.
        if (done) Close();
        return done;
    }

    // Gives up after kPollMilliseconds even when nothing has happened, so that Wait returns to
    // Advance and notices the deadline. Wait calls it only while the request is not done, when
    // multi is still open.
    void AwaitActivity() { curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr); }

    std::string body;
    std::string error;

private:
    void Configure(const std::string& url) {
        // A local static, so the global set-up runs once, on the first transfer that gets this
        // far.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Keeps curl from local files and the other schemes that it may be built with.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "ThreeEmbers/" EMBERS_VERSION);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // A redirect or a proxy could lead an isolated device away from loopback.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, Device::IsIsolated() ? 0L : 1L);
        // An empty name also overrides the proxy variables of the environment. Plain TCP needs a
        // direct connection to the server, and loopback means this machine and not the proxy's.
        if (protocol == Protocol::Tcp || IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // curl then reports the transfer as complete once the connection stands, and Perform hands
        // over to ReadSocket.
        if (protocol == Protocol::Tcp) curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    }

    // Taking fewer bytes than were offered makes curl abort the transfer, which is how a reply
    // that is too large is stopped.
    static size_t OnData(char* data, size_t size, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->Append({data, size * count}) ? size * count : 0;
    }

    bool Append(std::string_view data) {
        // Tested before appending, so the body never grows past maxBytes; a reply of exactly that
        // size is accepted.
        if (body.size() + data.size() > maxBytes) {
            Finish("The reply is too large");
            return false;
        }
        body += data;
        return true;
    }

    void Perform() {
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        const CURLMsg* ending = curl_multi_info_read(multi, &remaining);
        // Append may have finished the request during curl_multi_perform. Leaving here keeps its
        // message, which curl's general write error would otherwise replace.
        if (!ending || done) return;
        if (ending->data.result != CURLE_OK) {
            Finish(curl_easy_strerror(ending->data.result));
        } else if (protocol == Protocol::Tcp) {
            connected = true;
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            Finish(status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "");
        }
    }

    void ReadSocket() {
        std::array<char, kChunkBytes> chunk;
        // Takes all that has arrived. CURLE_AGAIN means that nothing is waiting for now, and zero
        // bytes that the server has closed the connection, the normal end. Append ends the loop by
        // way of done when the limit is passed.
        while (!done) {
            size_t size = 0;
            const CURLcode result = curl_easy_recv(easy, chunk.data(), chunk.size(), &size);
            if (result == CURLE_AGAIN) return;
            if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
            if (size == 0) return Finish("");
            Append({chunk.data(), size});
        }
    }

    void Finish(std::string cause) {
        done = true;
        error = std::move(cause);
    }

    void Close() {
        // Advance closes again each time it is asked after the end, and the destructor once more,
        // so repeated calls must do nothing. It also covers a transfer that never got its handles.
        if (!multi) return;
        // The easy handle has to leave the multi handle before either is freed.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        multi = nullptr;
    }

    Protocol protocol;
    size_t maxBytes;
    Clock::time_point deadline;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool connected = false;
    bool done = false;
};

WebRequest WebRequest::Get(const std::string& url, RequestLimits limits) {
    return WebRequest(std::make_unique<Transfer>(Protocol::Http, url, limits));
}

WebRequest WebRequest::ReadTcp(const std::string& host, int port, RequestLimits limits) {
    if (!IsHostName(host) || port < 1 || port > kLastPort) {
        return WebRequest(std::make_unique<Transfer>(fmt::format("No host and port: \"{}\" {}", host, port)));
    }
    // The scheme is only there to make an address of it: nothing is spoken on the connection.
    return WebRequest(std::make_unique<Transfer>(Protocol::Tcp, fmt::format("http://{}:{}", host, port), limits));
}

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
// These are defaulted here and not in the header because the unique_ptr needs the complete
// Transfer to destroy it.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    return transfer->Advance();
}

void WebRequest::Wait() {
    while (!IsDone()) transfer->AwaitActivity();
}

const std::string& WebRequest::Body() const {
    return transfer->body;
}
const std::string& WebRequest::Error() const {
    return transfer->error;
}

std::string EscapeForUrl(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, and a view
    // need not end in a zero.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace platform
