#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentTransfer.h"

namespace tankyard {

// Downloads over http, https and file URLs with libcurl's multi interface, without threads of
// its own: Start only queues a transfer, and each Poll moves every transfer on as far as it can
// without waiting, so the game polls once per frame. Redirects are followed to http and https
// only. A transfer fails when it cannot connect within the connect timeout, when no byte arrives
// for the stall timeout, on an HTTP error status, and when its body breaks its size rule.
class ContentTransport {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{10'000};
        std::chrono::milliseconds stall{15'000};
    };

    // What the body of a transfer may be. With Exactly, a declared length (the Content-Length
    // header, a file's size) other than `bytes` fails the transfer before its body is read, and
    // so does a body that ends short.
    struct BodySize {
        enum class Rule { AtMost, Exactly };
        Rule rule = Rule::AtMost;
        uint64_t bytes = 0;
    };

    // Receives the body piece by piece as it arrives, during Poll; returning false (the bytes
    // could not be kept) fails the transfer.
    using BodySink = std::function<bool(std::span<const uint8_t>)>;

    explicit ContentTransport(Timeouts timeouts);
    ~ContentTransport();
    ContentTransport(const ContentTransport&) = delete;
    ContentTransport& operator=(const ContentTransport&) = delete;

    // A transfer of an unsupported or malformed URL is failed at once.
    std::shared_ptr<const ContentTransfer> Start(const std::string& url, BodySize size,
                                                 BodySink sink);
    // Moves every running transfer on without blocking; finished ones are done on return.
    void Poll();
    bool IsIdle() const { return active_.empty(); }

    // An absolute http, https or file URL that curl can parse.
    static bool IsSupportedUrl(std::string_view url);
    // The file URL of a path (made absolute first), each segment percent-encoded.
    static std::string FileUrl(const std::filesystem::path& path);
    // One path segment of a URL, every byte but the unreserved ones percent-encoded.
    static std::string EscapeSegment(std::string_view segment);

private:
    struct Active;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* active);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* active);
    static bool AcceptsDeclaredLength(Active& active);

    void Configure(Active& active) const;
    void Finish(Active& active, int curlCode);
    // What went wrong with a finished transfer; empty when nothing did.
    static std::string ProblemOf(const Active& active, int curlCode);
    // Succeeded without a problem, failed with one.
    static void MarkDone(ContentTransfer& transfer, std::string problem);
    void FailStalled(std::chrono::steady_clock::time_point now);
    void Remove(std::size_t index);

    // libcurl declares its multi handle CURLM as void, so the header needs no curl include.
    using CurlMulti = void;

    Timeouts timeouts_;
    CurlMulti* multi_;
    std::vector<std::unique_ptr<Active>> active_;
};

}  // namespace tankyard
