// What the open HTTP requests cost a frame: a frame of an empty game plus one
// poll of each open request, with 0 to 16 requests waiting on a local socket
// that takes the connection and never answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/net/http.hpp"

namespace ms {
namespace {

// A listening socket on 127.0.0.1 that accepts nothing itself: connections
// wait in its backlog, so every request stays open.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 64) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/games/getjson"; }
    bool ok() const { return port_ != 0; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void BM_FrameWithOpenRequests(benchmark::State& state) {
    SilentServer server;
    if (!server.ok()) {
        state.SkipWithError("no local socket");
        return;
    }
    Game game;
    HttpLimits limits;
    limits.totalTimeoutMs = 300000;
    std::vector<HttpRequest> requests;
    for (int i = 0; i < state.range(0); ++i) requests.push_back(Http::Of(game).Get(server.Url(), limits));
    for (int i = 0; i < 10; ++i) game.Frame(1.0 / 60);  // the connections are made
    for (auto _ : state) {
        game.Frame(1.0 / 60);
        for (const HttpRequest& request : requests) benchmark::DoNotOptimize(request.Poll());
    }
    if (Http::Of(game).openCount() != requests.size()) state.SkipWithError("a request ended");
}
BENCHMARK(BM_FrameWithOpenRequests)->Arg(0)->Arg(1)->Arg(3)->Arg(16);

}  // namespace
}  // namespace ms
