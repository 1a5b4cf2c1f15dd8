#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tankyard {

// One download of ContentTransport, as its starter sees it: running until a poll of the
// transport finds it done, then succeeded or failed. A failed transfer says why in Problem(),
// in words fit for a log line ("HTTP 404", "no data for 15000 ms").
class ContentTransfer {
public:
    enum class State { Running, Succeeded, Failed };

    explicit ContentTransfer(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::Running; }
    uint64_t BytesReceived() const { return bytesReceived_; }
    const std::string& Problem() const { return problem_; }

private:
    friend class ContentTransport;

    std::string url_;
    State state_ = State::Running;
    uint64_t bytesReceived_ = 0;
    std::string problem_;
};

}  // namespace tankyard
