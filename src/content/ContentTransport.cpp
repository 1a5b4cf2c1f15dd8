/*
 * Runs several downloads side by side on one libcurl multi handle, with no thread of its own: a
 * transfer advances while Poll is being called. Start sets up an easy handle and hands back a
 * shared transfer object, which the caller watches while Poll changes it. During Poll, libcurl
 * calls back with headers and body bytes; the bytes are checked against the expected size and
 * passed to the caller's sink. Finished, refused and stalled downloads all end in the same marking
 * step, where an empty problem text means success, and are then taken off the multi handle.
 */
#include "content/ContentTransport.h"

#include <curl/curl.h>

#include <array>
#include <mutex>
#include <stdexcept>

namespace tankyard {
namespace {

// Our packages are a few hundred kilobytes; a large receive buffer lets one poll take in what
// a fast link delivered during a frame.
constexpr long RECEIVE_BUFFER_BYTES = 256 * 1024;
constexpr long MAX_REDIRECTS = 5;

// If the initialisation throws, call_once leaves the flag unset, so the next transport that is
// made tries again.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

// The characters RFC 3986 lets a URL carry as they are.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

// libcurl keeps raw pointers to this object and to its error buffer, so it must stay at one
// address until its easy handle is cleaned up. That is why it is held through a unique_ptr: the
// list can grow or shift without moving it.
struct ContentTransport::Active {
    CURL* easy = nullptr;
    std::shared_ptr<ContentTransfer> transfer;
    BodySize size;
    BodySink sink;
    std::chrono::steady_clock::time_point lastActivity;
    bool lengthChecked = false;
    // Set when we end the transfer ourselves; curl's own message would only say "write error".
    std::string abortReason;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
};

ContentTransport::ContentTransport(Timeouts timeouts) : timeouts_(timeouts) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        throw std::runtime_error("libcurl could not make a multi handle");
    }
}

// Transfers still running end as failed with "cancelled", so a caller holding one doesn't wait on
// it forever. The easy handles have to leave the multi handle before that is cleaned up.
ContentTransport::~ContentTransport() {
    while (!active_.empty()) {
        Remove(active_.size() - 1);
    }
    curl_multi_cleanup(multi_);
}

// A download that can't begin is reported through the returned transfer, which is then already
// failed, and its sink is not called. A successful start sends nothing until the next Poll.
std::shared_ptr<const ContentTransfer> ContentTransport::Start(const std::string& url,
                                                               BodySize size, BodySink sink) {
    auto active = std::make_unique<Active>();
    active->transfer = std::make_shared<ContentTransfer>(url);
    active->size = size;
    active->sink = std::move(sink);
    active->lastActivity = std::chrono::steady_clock::now();
    std::shared_ptr<const ContentTransfer> transfer = active->transfer;
    if (!IsSupportedUrl(url)) {
        MarkDone(*active->transfer, "not an http, https or file URL");
        return transfer;
    }
    active->easy = curl_easy_init();
    if (active->easy == nullptr) {
        MarkDone(*active->transfer, "libcurl could not make a transfer");
        return transfer;
    }
    Configure(*active);
    if (curl_multi_add_handle(multi_, active->easy) != CURLM_OK) {
        curl_easy_cleanup(active->easy);
        MarkDone(*active->transfer, "libcurl could not queue the transfer");
        return transfer;
    }
    active_.push_back(std::move(active));
    return transfer;
}

void ContentTransport::Configure(Active& active) const {
    CURL* easy = active.easy;
    curl_easy_setopt(easy, CURLOPT_URL, active.transfer->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list for the first URL, so a server can't redirect a download to a file on
    // the device.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A status of 400 or above ends the transfer with an error, which keeps the server's error
    // page out of the sink.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    // Lets libcurl refuse a body whose declared length is too large before any of it arrives.
    // libcurl takes 0 as no limit; the count in OnBody still holds then.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(active.size.bytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tankyard");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.errorBuffer.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ContentTransport::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ContentTransport::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
}

void ContentTransport::Poll() {
    if (active_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    // Finish just records the outcome. The handles are removed after this loop, because a message
    // is no longer valid once its handle has left the multi handle.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Active* active = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
        Finish(*active, message->data.result);
    }
    // Comes after the finished messages are handled, so a download that completed in this poll
    // can't be marked as stalled.
    FailStalled(std::chrono::steady_clock::now());
    // Goes from the back because Remove erases the entry, which shifts those after it.
    for (std::size_t i = active_.size(); i-- > 0;) {
        if (active_[i]->transfer->IsDone()) {
            Remove(i);
        }
    }
}

// Returning anything but the full length makes libcurl end the transfer. With a limit of 1000
// bytes and 900 received, a block of 200 is refused whole and none of it reaches the sink.
std::size_t ContentTransport::OnBody(char* data, std::size_t size, std::size_t count,
                                     void* userData) {
    Active& active = *static_cast<Active*>(userData);
    const std::size_t length = size * count;
    active.lastActivity = std::chrono::steady_clock::now();
    if (!active.lengthChecked) {
        active.lengthChecked = true;
        if (!AcceptsDeclaredLength(active)) {
            return CURL_WRITEFUNC_ERROR;
        }
    }
    ContentTransfer& transfer = *active.transfer;
    if (transfer.bytesReceived_ + length > active.size.bytes) {
        active.abortReason = "body is longer than " + std::to_string(active.size.bytes) + " bytes";
        return CURL_WRITEFUNC_ERROR;
    }
    if (!active.sink({reinterpret_cast<const uint8_t*>(data), length})) {
        active.abortReason = "the received bytes could not be stored";
        return CURL_WRITEFUNC_ERROR;
    }
    // Counted after the sink has accepted the block, so the total covers stored bytes alone.
    transfer.bytesReceived_ += length;
    return length;
}

std::size_t ContentTransport::OnHeader(char*, std::size_t size, std::size_t count, void* userData) {
    static_cast<Active*>(userData)->lastActivity = std::chrono::steady_clock::now();
    return size * count;
}

// Refuses a wrong length at the first body block, before the sink sees any data. With exactly 1000
// bytes expected, a declared 900 fails here; an undeclared length is -1 and passes, leaving the
// check to the final count in ProblemOf.
bool ContentTransport::AcceptsDeclaredLength(Active& active) {
    curl_off_t declared = -1;
    curl_easy_getinfo(active.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    if (declared < 0 || active.size.rule != BodySize::Rule::Exactly ||
        static_cast<uint64_t>(declared) == active.size.bytes) {
        return true;
    }
    active.abortReason = "declares " + std::to_string(declared) + " bytes, expected " +
                         std::to_string(active.size.bytes);
    return false;
}

void ContentTransport::Finish(Active& active, int curlCode) {
    MarkDone(*active.transfer, ProblemOf(active, curlCode));
}

// An empty result means success. The order matters: our own abort reason comes first, as libcurl
// would report just a write error. An http answer other than 200, such as 204 or 206, is a failure
// even when libcurl reports none.
std::string ContentTransport::ProblemOf(const Active& active, int curlCode) {
    long status = 0;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
    const auto code = static_cast<CURLcode>(curlCode);
    const uint64_t received = active.transfer->BytesReceived();
    if (!active.abortReason.empty()) {
        return active.abortReason;
    }
    // File transfers have no status; an http one that ends without an error has one below 400.
    if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && status != 0 && status != 200)) {
        return "HTTP " + std::to_string(status);
    }
    if (code == CURLE_FILESIZE_EXCEEDED) {
        return "body is longer than " + std::to_string(active.size.bytes) + " bytes";
    }
    if (code != CURLE_OK) {
        const std::string detail = active.errorBuffer[0] != '\0'
                                           ? std::string(" (") + active.errorBuffer.data() + ")"
                                           : std::string();
        return curl_easy_strerror(code) + detail;
    }
    // Also catches an empty body, for which OnBody may not have run at all.
    if (active.size.rule == BodySize::Rule::Exactly && received != active.size.bytes) {
        return "body ended after " + std::to_string(received) + " of " +
               std::to_string(active.size.bytes) + " bytes";
    }
    return {};
}

void ContentTransport::MarkDone(ContentTransfer& transfer, std::string problem) {
    transfer.state_ =
            problem.empty() ? ContentTransfer::State::Succeeded : ContentTransfer::State::Failed;
    transfer.problem_ = std::move(problem);
}

// The clock starts in Start and is reset by each header or body block, so waiting for a connection
// or a first answer counts as silence too. With a stall limit of 15000 ms, exactly 15000 ms still
// passes.
void ContentTransport::FailStalled(std::chrono::steady_clock::time_point now) {
    for (const auto& active : active_) {
        if (!active->transfer->IsDone() && now - active->lastActivity > timeouts_.stall) {
            MarkDone(*active->transfer,
                     "no data for " + std::to_string(timeouts_.stall.count()) + " ms");
        }
    }
}

// The entry is erased last, since libcurl holds pointers into it until the cleanup.
void ContentTransport::Remove(std::size_t index) {
    Active& active = *active_[index];
    if (!active.transfer->IsDone()) {
        MarkDone(*active.transfer, "cancelled");
    }
    curl_multi_remove_handle(multi_, active.easy);
    curl_easy_cleanup(active.easy);
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool ContentTransport::IsSupportedUrl(std::string_view url) {
    // c_str() below would end at an embedded NUL, so the URL checked would be shorter than the one
    // given.
    if (url.find('\0') != std::string_view::npos) {
        return false;
    }
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return false;
    }
    const std::string text(url);
    char* scheme = nullptr;
    const bool parses = curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
                        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    const bool supported =
            parses && (curl_strequal(scheme, "http") != 0 || curl_strequal(scheme, "https") != 0 ||
                       curl_strequal(scheme, "file") != 0);
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return supported;
}

std::string ContentTransport::FileUrl(const std::filesystem::path& path) {
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    std::string url = "file://";
    for (const auto& segment : absolute.relative_path()) {
        url += '/';
        url += EscapeSegment(segment.string());
    }
    return absolute.relative_path().empty() ? url + "/" : url;
}

std::string ContentTransport::EscapeSegment(std::string_view segment) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : segment) {
        // Where char is signed, a byte above 127 would be negative and index outside DIGITS. As
        // unsigned, 0xC3 gives 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped.push_back(c);
        } else {
            escaped += {'%', DIGITS[byte >> 4], DIGITS[byte & 0x0f]};
        }
    }
    return escaped;
}

}  // namespace tankyard
