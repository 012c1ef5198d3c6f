/*
 * Runs the server script as a child process and talks to it over loopback sockets. The constructor
 * blocks until the child has printed its address on standard output, and takes the port from that
 * line; the requests made later depend on this port. The destructor ends the child and waits for
 * it, so the server lives as long as the object. Failures to start or to answer are reported as
 * test failures, not thrown.
 */
#pragma once
// The development server (tools/devserver) for one test: started on a free
// port of 127.0.0.1 and stopped when the test ends, so tests running side by
// side never share one.
//
//   DevServer server;
//   server.Control("kind=own-only&image=notimage");
//   settings: server.Url("/games/getjson")
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace ms {

class DevServer {
public:
    // Port 0 lets the system pick a free port, so the number is known only from the child's first
    // line of output, which comes back through a pipe.
    DevServer() {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end; the read end is of no use to
        // it and is closed there.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string python = "python3";
        std::string script = std::string(MECHSHIFT_SOURCE_DIR) + "/tools/devserver/devserver.py";
        std::string portFlag = "--port", port = "0", parentFlag = "--with-parent";
        char* argv[] = {python.data(), script.data(), portFlag.data(), port.data(), parentFlag.data(), nullptr};
        // After a failed spawn the content of pid_ is not defined, so it is set to 0, the value
        // that makes the read loop and the destructor skip the child.
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // This copy of the write end must be closed before reading. While it stayed open, a child
        // that died without printing a line would leave read waiting forever.
        close(out[1]);
        std::string line;
        char c = 0;
        while (pid_ && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        // The number after the last colon is the port: a line that starts with "devserver: " and
        // ends in ":41234" gives 41234.
        if (line.rfind("devserver: ", 0) == 0 && colon != std::string::npos) port_ = std::stoi(line.substr(colon + 1));
        if (!port_) ADD_FAILURE() << "the development server did not start: \"" << line << "\"";
    }
    ~DevServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            // Waiting collects the ended child, so no zombie process is left behind.
            waitpid(pid_, &status, 0);
        }
    }
    // A copy would hold the same process id, and the first of the two destroyed would stop the
    // server under the other.
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Switches what the server serves (see tools/devserver/devserver.py); returns the answer's body.
    std::string Control(const std::string& query) { return Get("/control?" + query); }
    // A plain blocking GET, for the tests' own questions (/stats, /control).
    std::string Get(const std::string& path) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // "Connection: close" asks the server to hang up after its answer; the read loop below
            // takes that end of stream as the end of the body.
            const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
            if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
                char buffer[4096];
                ssize_t n = 0;
                while ((n = read(fd, buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
            }
        }
        if (fd >= 0) close(fd);
        // A blank line separates the headers from the body. Without one, whether from a failed
        // connection or a cut answer, the test fails and the result is empty.
        const auto bodyAt = answer.find("\r\n\r\n");
        if (bodyAt == std::string::npos) {
            ADD_FAILURE() << "the development server did not answer " << path;
            return {};
        }
        return answer.substr(bodyAt + 4);
    }
    // How many requests a route (feed, offline, image, date) has had.
    int Count(const std::string& route) {
        const std::string stats = Get("/stats");
        // The search is for the quoted name with its colon and one blank, as in "feed": 3; stoi
        // then stops at the first character after the digits. A route that is not listed counts as
        // 0.
        const std::string key = "\"" + route + "\": ";
        const auto at = stats.find(key);
        return at == std::string::npos ? 0 : std::stoi(stats.substr(at + key.size()));
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

}  // namespace ms
