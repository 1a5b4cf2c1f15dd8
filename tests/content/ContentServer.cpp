/*
 * Answers HTTP requests from an in-memory file set, whole or damaged in the way the test has set.
 * Answer runs on a thread of the httplib server: it copies the settings under the mutex and works
 * on that copy, so a test may change files, fault or pacing while an answer is under way. Most
 * bodies are produced by callbacks that run after Answer has returned, which is why they share
 * ownership of the file. Start and Stop frame the life of the listening thread, and Stop wakes
 * stalled answers before it waits for that thread.
 */
#include "ContentServer.h"

#include <httplib.h>

#include <stdexcept>

namespace tankyard {
namespace {

constexpr const char* BINARY = "application/octet-stream";
constexpr std::size_t EXTRA_BYTES = 4096;
// No answer waits longer than this, so a test that forgets to release a stall still ends.
constexpr std::chrono::seconds LONGEST_STALL{5};

// Makes no copy; the pointer is good only while the bytes live and stay unchanged.
const char* AsChars(const std::vector<uint8_t>& bytes) {
    return reinterpret_cast<const char*>(bytes.data());
}

// Copies by range, so zero bytes in a package do not cut the text short.
std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

ContentServer::ContentServer() {
    Start();
}

ContentServer::~ContentServer() {
    // A thread still joinable at destruction would end the program. After an earlier Stop this
    // does nothing.
    Stop();
}

void ContentServer::Start() {
    // Starting a running server is allowed and changes nothing.
    if (server_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Left over from an earlier Stop, the flag would end every stall at once.
        stopping_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(1, 0);
    server_->set_write_timeout(1, 0);
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    });
    // The first start lets the system choose a port; later ones ask for the same port again, so
    // URLs already handed out stay valid. Either way a failed bind leaves -1, which is refused
    // below.
    if (port_ == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (!server_->bind_to_port("127.0.0.1", port_)) {
        port_ = -1;
    }
    if (port_ <= 0) {
        throw std::runtime_error("the content server could not listen on 127.0.0.1");
    }
    // The thread holds a plain pointer to the server, which is good because Stop joins the thread
    // before it destroys the server.
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop before the listening loop runs would go unnoticed by it.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_STALL;
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

void ContentServer::Stop() {
    if (!server_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so a stalled answer cannot test the flag and then fall asleep just
        // after the wake-up.
        stopping_ = true;
    }
    // Comes before the join: a stalled answer would otherwise hold up the listening thread until
    // its own time limit.
    released_.notify_all();
    server_->stop();
    thread_.join();
    server_.reset();
}

std::string ContentServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void ContentServer::SetFiles(Files files) {
    // Each change puts a new unchangeable map in place; answers under way keep the old one through
    // their own pointer.
    auto shared = std::make_shared<const Files>(std::move(files));
    const std::lock_guard lock(mutex_);
    settings_.files = std::move(shared);
}

void ContentServer::SetFault(Fault fault) {
    const std::lock_guard lock(mutex_);
    settings_.fault = fault;
}

void ContentServer::SetPacing(int pieces, std::chrono::milliseconds pause) {
    const std::lock_guard lock(mutex_);
    settings_.pieces = pieces;
    settings_.pause = pause;
}

void ContentServer::ReleaseStalls() {
    {
        const std::lock_guard lock(mutex_);
        // A count and not a flag: a stall compares it with the value it saw at its start, so a
        // release ends the stalls of the moment and needs no reset for later ones.
        ++releaseCount_;
    }
    released_.notify_all();
}

int ContentServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

void ContentServer::Answer(const httplib::Request& request, httplib::Response& response) {
    Settings settings;
    {
        const std::lock_guard lock(mutex_);
        // Counted before the lookup, so requests answered with 404 count too.
        ++requests_[request.path];
        settings = settings_;
    }
    // The route matches only paths that begin with a slash, so there is a character to drop.
    const std::string name = request.path.substr(1);
    const auto found = settings.files->find(name);
    if (found == settings.files->end()) {
        response.status = 404;
        return;
    }
    // Shares the file with the answer, which may outlive a change of the files.
    const File file(settings.files, &found->second);
    // The catalogue stays whole under every fault, so the client learns the true size and checksum
    // and the fault meets the package.
    if (name == "catalogue.json" || settings.fault == Fault::None) {
        SendPaced(settings, file, response);
        return;
    }
    AnswerWithFault(settings, file, name, response);
}

void ContentServer::AnswerWithFault(const Settings& settings, const File& file,
                                    const std::string& name, httplib::Response& response) {
    switch (settings.fault) {
        case Fault::None:
            SendPaced(settings, file, response);
            return;
        case Fault::NotFound:
            response.status = 404;
            return;
        case Fault::ServerError:
            response.status = 500;
            return;
        case Fault::TruncatedBody:
            response.set_content_provider(
                    file->size(), BINARY,
                    [file](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset == 0) {
                            sink.write(AsChars(*file), file->size() / 2);
                        }
                        // Returning false breaks the connection off. Of a 1000-byte file, 500
                        // bytes arrive under a declared length of 1000.
                        return false;
                    });
            return;
        case Fault::LongerBody:
            response.set_chunked_content_provider(
                    BINARY, [file](std::size_t, httplib::DataSink& sink) {
                        const std::vector<uint8_t> extra(EXTRA_BYTES, 0x55);
                        sink.write(AsChars(*file), file->size());
                        sink.write(AsChars(extra), extra.size());
                        // Ends the chunked body in good order, so the client sees a complete
                        // answer that is 4096 bytes too long.
                        sink.done();
                        return true;
                    });
            return;
        case Fault::FlippedByte: {
            std::vector<uint8_t> damaged = *file;
            // Flips one bit in the middle and keeps the length, so only the checksum can tell.
            damaged[damaged.size() / 2] ^= 0x01;
            response.set_content(Text(damaged), BINARY);
            return;
        }
        case Fault::WrongLengthHeader:
            // The declared length is taken from the shortened text, so header and body agree and
            // only the size in the catalogue contradicts them.
            response.set_content(Text(*file).substr(0, file->size() - 1), BINARY);
            return;
        case Fault::Stall:
            SendStalling(file, response);
            return;
        case Fault::RedirectToFile:
            response.set_redirect("file:///" + name);
            return;
    }
}

void ContentServer::SendPaced(const Settings& settings, const File& file,
                              httplib::Response& response) {
    const std::size_t pieces = static_cast<std::size_t>(std::max(settings.pieces, 1));
    // Rounds up: 10 bytes in 4 pieces give (10 + 3) / 4 = 3, sent as 3, 3, 3 and 1. The lower
    // bound of 1 covers an empty file.
    const std::size_t piece = std::max<std::size_t>((file->size() + pieces - 1) / pieces, 1);
    response.set_content_provider(
            file->size(), BINARY,
            [file, piece, pause = settings.pause](std::size_t offset, std::size_t,
                                                  httplib::DataSink& sink) {
                // Called again with the next offset until the declared length is sent; the last
                // piece is whatever is left.
                const std::size_t length = std::min(piece, file->size() - offset);
                sink.write(AsChars(*file) + offset, length);
                if (offset + length < file->size()) {
                    std::this_thread::sleep_for(pause);
                }
                return true;
            });
}

void ContentServer::SendStalling(const File& file, httplib::Response& response) {
    response.set_content_provider(
            file->size(), BINARY,
            [this, file](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The first call sends half. The next one, at a later offset, waits and then
                // breaks the connection off.
                if (offset == 0) {
                    sink.write(AsChars(*file), file->size() / 2);
                    return true;
                }
                WaitForRelease();
                return false;
            });
}

void ContentServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    const std::uint64_t seen = releaseCount_;
    // The mutex is free during the wait, so other requests and the setters go on. A release, a
    // stop or the time limit ends it.
    released_.wait_for(lock, LONGEST_STALL, [&] { return stopping_ || releaseCount_ != seen; });
}

}  // namespace tankyard
