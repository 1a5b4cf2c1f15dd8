/*
 * Checks which URLs the transport accepts, how it writes a path as a file URL, and how a transfer
 * ends when the body keeps or breaks its size rule. The transfers read a built package through
 * file URLs, so they need no server. The test drives each one by calling Poll until it is done or
 * a deadline passes.
 */
#include "content/ContentTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "BuiltContent.h"

namespace tankyard::testing {
namespace {

using Rule = ContentTransport::BodySize::Rule;

TEST(ContentTransport, AcceptsOnlyAbsoluteHttpHttpsAndFileUrls) {
    const struct {
        const char* url;
        bool supported;
    } cases[] = {
            {"http://127.0.0.1:8080/content", true},
            {"HTTPS://content.example.org/tankyard/", true},
            {"file:///usr/share/tankyard/content", true},
            {"ftp://127.0.0.1/content", false},
            {"gopher://127.0.0.1/content", false},
            {"127.0.0.1/content", false},
            {"http://", false},
            {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContentTransport::IsSupportedUrl(c.url), c.supported) << c.url;
    }
}

TEST(ContentTransport, FileUrlsEscapeEachSegment) {
    // Slashes stay as separators. The space becomes %20, and # becomes %23 because it would
    // otherwise begin a fragment and cut the path short.
    EXPECT_EQ(ContentTransport::FileUrl("/opt/tank yard/content#1/"),
              "file:///opt/tank%20yard/content%231/");
    EXPECT_EQ(ContentTransport::FileUrl("/"), "file:///");
}

// A package file of the build read through file URLs under each size rule.
TEST(ContentTransport, HoldsABodyToItsSizeRule) {
    const std::filesystem::path tiger =
            BuiltContent::Folder() / BuiltContent::Catalogue().Find("Tiger")->file;
    // Measured from the package bytes, so the rules below sit exactly at, one above and one below
    // the true size.
    const uint64_t size = BuiltContent::Package("Tiger").size();
    const struct {
        const char* name;
        std::string url;
        ContentTransport::BodySize rule;
        // Empty means the transfer must succeed; otherwise it is a fragment of the expected
        // problem.
        const char* problem;
    } cases[] = {
            {"the exact size", ContentTransport::FileUrl(tiger), {Rule::Exactly, size}, ""},
            {"at most the size", ContentTransport::FileUrl(tiger), {Rule::AtMost, size}, ""},
            {"a file of another size",
             ContentTransport::FileUrl(tiger),
             {Rule::Exactly, size + 1},
             "declares"},
            {"a file over the limit",
             ContentTransport::FileUrl(tiger),
             {Rule::AtMost, size - 1},
             "body is longer than"},
            {"a missing file",
             ContentTransport::FileUrl(tiger.parent_path() / "PANTHER.glb"),
             {Rule::AtMost, size},
             "Couldn't read a file:// file"},
            {"another scheme",
             "ftp://127.0.0.1/TIGER.glb",
             {Rule::AtMost, size},
             "not an http, https or file URL"},
    };
    // Shared by all cases, so each also shows that the transport works on after a failed transfer.
    ContentTransport transport({std::chrono::milliseconds(1000), std::chrono::milliseconds(1000)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t stored = 0;
        // Returning true accepts the bytes and lets the transfer go on. The counter is declared
        // before the transfer and so outlives it.
        const auto transfer = transport.Start(c.url, c.rule, [&](std::span<const uint8_t> bytes) {
            stored += bytes.size();
            return true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline turns a transfer that never ends into a failed check instead of a hanging
        // test.
        while (!transfer->IsDone() && std::chrono::steady_clock::now() < deadline) {
            transport.Poll();
        }
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(transfer->GetState(), ContentTransfer::State::Succeeded)
                    << transfer->Problem();
            // Checked on success alone, since a transfer that fails may have delivered some bytes
            // first.
            EXPECT_EQ(stored, size);
        } else {
            EXPECT_EQ(transfer->GetState(), ContentTransfer::State::Failed);
            EXPECT_NE(transfer->Problem().find(c.problem), std::string::npos)
                    << transfer->Problem();
        }
        // Holds for both outcomes: a finished transfer must not stay behind in the transport.
        EXPECT_TRUE(transport.IsIdle());
    }
}

}  // namespace
}  // namespace tankyard::testing
