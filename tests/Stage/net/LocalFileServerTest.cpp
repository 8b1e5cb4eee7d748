// The local file server: what a request head is answered with (no socket),
// the folder served over HTTP to an independent client (cpp-httplib) and to
// the game's own, and its thread's end.

#include "Stage/net/LocalFileServer.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include <filesystem>
#include <string>

#include "Stage/net/CurlHttpClient.h"
#include "Stage/net/LocalFileRequest.h"
#include "tests/Stage/net/NetTestSupport.h"

using stage::LocalFileAnswer;
using stage::LocalFileRequest;
using stage::LocalFileServer;

namespace {

namespace fs = std::filesystem;

// A served folder with files, links that stay inside it and links that lead
// out of it, beside a folder that must never be served.
class ServedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("served/a.bundle", "a");
        dir.Write("served/sub/b.bundle", "b");
        dir.Write("outside/secret", "secret");
        fs::create_directory_symlink("sub", folder / "in");
        fs::create_symlink("sub/b.bundle", folder / "in.bundle");
        fs::create_directory_symlink(dir / "outside", folder / "out");
        fs::create_symlink(dir / "outside/secret", folder / "out.bundle");
    }

    nettest::TempDir dir;
    const fs::path folder = dir / "served";
};

std::string Request(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"; }

TEST_F(ServedFolder, RequestHeadsAreAnsweredByTheirRequestLine) {
    struct Case {
        std::string head;
        int status;
        const char* content;  // of the file answered, when 200
    };
    const Case cases[] = {
        {Request("/a.bundle"), 200, "a"},
        {Request("/sub/b.bundle?p=1234567"), 200, "b"},
        {Request("/sub%2Fb.bundle#top"), 200, "b"},
        {Request("/in/b.bundle"), 200, "b"},
        {Request("/in.bundle"), 200, "b"},
        {"GET /a.bundle HTTP/1.0\n\n", 200, "a"},
        {Request("/out/secret"), 404, ""},
        {Request("/out.bundle"), 404, ""},
        {Request("/../outside/secret"), 404, ""},
        {Request("/%2e%2e/outside/secret"), 404, ""},
        {Request("/sub/..%5C..%5Coutside/secret"), 404, ""},
        {Request("//etc/passwd"), 404, ""},
        {Request("/a%00.bundle"), 404, ""},
        {Request("/sub"), 404, ""},
        {Request("/"), 404, ""},
        {Request("/missing.bundle"), 404, ""},
        {"POST /a.bundle HTTP/1.1\r\n\r\n", 405, ""},
        {Request("/a%zz"), 400, ""},
        {Request("/a%2"), 400, ""},
        {Request("a.bundle"), 400, ""},
        {Request("http://localhost/a.bundle"), 400, ""},
        {"GET /a.bundle\r\n\r\n", 400, ""},
        {"GET /a.bundle HTTP/2\r\n\r\n", 400, ""},
        {"GET  /a.bundle HTTP/1.1\r\n\r\n", 400, ""},
        {"", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const LocalFileAnswer answer = LocalFileRequest::Answer(folder.string(), c.head);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.status == 200 ? nettest::ReadFile(answer.path) : answer.path, c.content);
    }
}

TEST_F(ServedFolder, ServesTheFolderAndNothingOutsideIt) {
    LocalFileServer server(folder);
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.Address(), "http://127.0.0.1:" + std::to_string(server.Port()));
    httplib::Client client("127.0.0.1", server.Port());
    struct Case {
        const char* target;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"/a.bundle", 200, "a"},           {"/in/b.bundle?p=7", 200, "b"},   {"/in.bundle", 200, "b"},
        {"/out/secret", 404, ""},          {"/out.bundle", 404, ""},         {"/../outside/secret", 404, ""},
        {"/%2e%2e/outside/secret", 404, ""}, {"/missing.bundle", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const httplib::Result res = client.Get(c.target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
    }
    EXPECT_EQ(client.Post("/a.bundle", "x", "text/plain")->status, 405);

    // The whole reply to a head with bare line ends, as it goes on the wire.
    asio::io_context io;
    asio::ip::tcp::socket raw(io);
    raw.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(server.Port())});
    asio::write(raw, asio::buffer(std::string("GET /a.bundle HTTP/1.0\nHost: x\n\n")));
    std::string reply;
    asio::error_code ec;
    asio::read(raw, asio::dynamic_buffer(reply), ec);
    EXPECT_EQ(ec, asio::error::eof);
    EXPECT_EQ(reply,
              "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 1\r\n"
              "Connection: close\r\n\r\na");

    // The game's own client, through the host name the start-up hands it.
    stage::CurlHttpClient curl;
    const auto file = curl.Get(server.HostName() + "/in/b.bundle");
    const auto refused = curl.Get(server.HostName() + "/out/secret");
    ASSERT_TRUE(nettest::PollUntilDone(curl, *file));
    ASSERT_TRUE(nettest::PollUntilDone(curl, *refused));
    EXPECT_TRUE(file->Succeeded());
    EXPECT_EQ(nettest::Text(file->Bytes()), "b");
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_EQ(refused->Status(), 404);
}

std::size_t ThreadsOfThisProcess() {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST_F(ServedFolder, StopEndsItsThreadAndEveryConnection) {
    const std::size_t before = ThreadsOfThisProcess();
    LocalFileServer server(folder);
    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
    const int port = server.Port();

    // A client that connected and never asked does not hold the stop up.
    asio::io_context io;
    asio::ip::tcp::socket idle(io);
    idle.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    server.Stop();
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(ThreadsOfThisProcess(), before);
    char byte = 0;
    asio::error_code ec;
    idle.read_some(asio::buffer(&byte, 1), ec);
    // Closed, or reset when it was still waiting to be accepted.
    EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/a.bundle"));

    // One left to its destructor stops all the same.
    {
        LocalFileServer again(folder);
        ASSERT_TRUE(again.Start());
        EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
    }
    EXPECT_EQ(ThreadsOfThisProcess(), before);
    EXPECT_FALSE(LocalFileServer(dir / "missing").Start());
}

}  // namespace
