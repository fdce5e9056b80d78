/*
 * Checks the measurement client over real sockets: Collector plays an HTTP server on the loopback
 * address, with one connection to a post, and the test decides when a post is answered. Each
 * receive() must be answered before the next, because only one connection is held at a time.
 * Leaving a post unanswered keeps the client waiting, which is how the tests fill its backlog and
 * catch it in the middle of a post at exit. The last test needs no socket and reads the client's
 * log instead.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <array>

#include "host/measurement_client.h"

namespace zemblo {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::MatchesRegex;

/// A collector on the loopback address, which does nothing until it is told to.
class Collector {
public:
    Collector() {
        // Port 0 asks the system for a free port, which getsockname writes back into place for the
        // address.
        sockaddr_in place{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        EXPECT_EQ(
            bind(listener_, generic, size) | listen(listener_, 8) | getsockname(listener_, generic, &size),
            0);
        address = fmt::format("http://127.0.0.1:{}/collect", ntohs(place.sin_port));
        // Keeps a proxy named in the environment from getting in between, for a client that
        // honours this variable.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    Collector(const Collector&) = delete;
    ~Collector() {
        close(connection_);
        close(listener_);
    }

    /// The body of the next post, which is left waiting for its answer.
    std::string receive() {
        if (!readable(listener_)) return "nothing came";
        connection_ = accept(listener_, nullptr, nullptr);
        std::string request;
        std::array<char, 1024> block{};
        while (request.find("&t=") == std::string::npos && readable(connection_)) {
            const auto count = read(connection_, block.data(), block.size());
            if (count <= 0) break;
            request.append(block.data(), count);
        }
        EXPECT_TRUE(request.starts_with("POST /collect ")) << request;
        return request.substr(request.find("\r\n\r\n") + 4);
    }

    void answer(
        std::string_view reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n") {
        // MSG_NOSIGNAL turns a write to a client that has hung up into an error, where SIGPIPE
        // would kill the test.
        send(connection_, reply.data(), reply.size(), MSG_NOSIGNAL);
        // Back to -1, so that the destructor does not close a number that the system may have
        // given out again.
        close(std::exchange(connection_, -1));
    }

    /// Whether the client has hung up on the post that is waiting.
    bool abandoned() const {
        char byte = 0;
        // A closed connection counts as readable and then gives 0 bytes or an error; one that
        // stays open and quiet times out and gives false.
        return readable(connection_) && read(connection_, &byte, 1) <= 0;
    }

    std::string address;

private:
    static bool readable(int socket) {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, 20'000) == 1;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int connection_ = -1;
};

class AnalyticsHits : public ::testing::Test {
protected:
    AnalyticsHits() { client->start("UA-12345678-01", false); }

    Collector collector;
    // Optional, so that a test can destroy it early. Standing after the collector, it is otherwise
    // destroyed first, while the collector's sockets are still open.
    std::optional<MeasurementClient> client{std::in_place, collector.address, nullptr};
};

TEST_F(AnalyticsHits, ArriveInOrderWhateverTheCollectorAnswers) {
    client->send_screen_view("GameRoom-ViewerGrid");
    client->send_event("ui_action", "3Drums ZEMBLO-SOLO");
    client->send_screen_view("a&b=c");

    const std::string first = collector.receive();
    const std::string common = first.substr(0, first.find("&t="));
    // The client id is a version 4 UUID of 36 characters: 14, then the version digit, then 21.
    EXPECT_THAT(common, MatchesRegex("v=1&tid=UA-12345678-01&cid=[0-9a-f-]{14}4[0-9a-f-]{21}&an=Zemblo"));
    EXPECT_EQ(first, common + "&t=screenview&cd=GameRoom-ViewerGrid");
    collector.answer("\xFF\x01 rubbish");
    EXPECT_EQ(collector.receive(),
              common + "&t=event&ec=ui_action&ea=3Drums%20ZEMBLO-SOLO&el=3Drums%20ZEMBLO-SOLO");
    collector.answer("");
    EXPECT_EQ(collector.receive(), common + "&t=screenview&cd=a%26b%3Dc");
}

TEST_F(AnalyticsHits, PileUpOnlySoFarBehindACollectorThatHangs) {
    client->send_screen_view("first");
    // With this post in flight the backlog is empty, so exactly backlog_limit hits of the flood
    // should follow. Were more kept, the final receive() would bring another flood and not the
    // last hit.
    collector.receive();
    for (int i = 0; i < 10'000; ++i) client->send_screen_view("flood");
    for (std::size_t i = 0; i < HttpPoster::backlog_limit; ++i) {
        collector.answer();
        ASSERT_THAT(collector.receive(), EndsWith("flood"));
    }
    client->send_screen_view("last");
    collector.answer();
    EXPECT_THAT(collector.receive(), EndsWith("last"));
}

// Were the backlog worked off first, at ten seconds a hit, the test would be killed for taking too long.
TEST_F(AnalyticsHits, AreAbandonedAtExit) {
    for (int i = 0; i < 200; ++i) client->send_screen_view("late");
    collector.receive();
    client.reset();
    EXPECT_TRUE(collector.abandoned());
}

TEST(AnalyticsClient, LogsItsHitsWhenThereIsNoCollectorUnderANewIdEachRun) {
    std::vector<std::string> log;
    for (int run = 0; run < 2; ++run) {
        MeasurementClient client("", [&](std::string_view line) { log.emplace_back(line); });
        client.start("UA-12345678-01", false);
        client.send_screen_view("Piano");
    }
    ASSERT_THAT(log, ElementsAre(EndsWith("&cd=Piano"), EndsWith("&cd=Piano")));
    // Both runs send the same hit, so only the client id can make the lines differ.
    EXPECT_NE(log[0], log[1]);
}

}  // namespace
}  // namespace zemblo
