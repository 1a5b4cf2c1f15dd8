#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tankyard {

// A content remote on 127.0.0.1 for tests: serves files from memory (catalogue.json and the
// packages) and damages every file but the catalogue in one chosen way. The test starts and
// stops it; a stopped server leaves its port unanswered (connection refused) and Start opens it
// again on the same port. Every request is answered within a bounded time, and the server
// answers one request per connection, so stopping never waits for an idle connection.
class ContentServer {
public:
    enum class Fault {
        None,
        NotFound,
        ServerError,
        // Declares the whole length, sends half and closes.
        TruncatedBody,
        // Chunked, so no length is declared, and some bytes more than the file.
        LongerBody,
        FlippedByte,
        // Declares and sends one byte less than the file.
        WrongLengthHeader,
        // Sends half, then nothing until released or stopped.
        Stall,
        // Redirects to a file URL of the same name.
        RedirectToFile,
    };

    using Files = std::map<std::string, std::vector<uint8_t>>;

    ContentServer();
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    void Start();
    void Stop();
    std::string Url() const;

    void SetFiles(Files files);
    void SetFault(Fault fault);
    // Sends every body in this many pieces with a pause after each but the last.
    void SetPacing(int pieces, std::chrono::milliseconds pause);
    // Lets stalled answers end.
    void ReleaseStalls();
    // How many requests asked for this path ("/TIGER.glb").
    int RequestCount(const std::string& path) const;

private:
    using File = std::shared_ptr<const std::vector<uint8_t>>;

    struct Settings {
        std::shared_ptr<const Files> files = std::make_shared<const Files>();
        Fault fault = Fault::None;
        int pieces = 1;
        std::chrono::milliseconds pause{0};
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    void AnswerWithFault(const Settings& settings, const File& file, const std::string& name,
                         httplib::Response& response);
    void SendPaced(const Settings& settings, const File& file, httplib::Response& response);
    void SendStalling(const File& file, httplib::Response& response);
    void WaitForRelease();

    mutable std::mutex mutex_;
    std::condition_variable released_;
    Settings settings_;
    std::map<std::string, int> requests_;
    std::uint64_t releaseCount_ = 0;
    bool stopping_ = false;

    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace tankyard
