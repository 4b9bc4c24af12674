/*
 * Makes a short clip with ffmpeg and serves it over loopback HTTP from a background thread,
 * answering in full, in part or not at all. The constructor reads the whole file and starts
 * listening before it starts the thread, which then only reads the members. runUntil steps the
 * game in real time while such a reader works.
 */
#include "support/video_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>

#include <fmt/core.h>

namespace kb {
namespace {

using namespace std::chrono_literals;

// Reaching this many connections ends the serving loop, which closes them all and the listening
// socket too.
constexpr std::size_t kMostConnections = 64;

// A timeout and a failed poll both count as not readable. A hang-up counts as readable, and the
// read that follows then finds the end.
bool readable(int socket, int milliseconds) {
    pollfd watch{socket, POLLIN};
    return poll(&watch, 1, milliseconds) > 0;
}

}  // namespace

bool makeTestClip(const std::filesystem::path& file) {
    // The faststart flag puts the index ahead of the media data, so a reader can open the clip
    // even from a server that stalls halfway.
    const std::string command = fmt::format(
        "ffmpeg -nostdin -v error -filter_complex 'color=red:160x90:d=1[r];color=lime:160x90:d=1[g];"
        "color=blue:160x90:d=1[b];[r][g][b]concat=3;sine=440:d=3' -c:v mpeg4 -c:a aac -movflags +faststart '{}'",
        file.string());
    return std::system(command.c_str()) == 0;
}

bool runUntil(Game& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tested first, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game.frame(1.0f / 60);
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

VideoServer::VideoServer(const std::filesystem::path& file, Manner manner)
    : manner_(manner), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::ifstream stream(file, std::ios::binary);
    content_.assign(std::istreambuf_iterator<char>(stream), {});

    // The port is left at zero, for which the system picks a free one. getsockname then writes the
    // chosen port back into this same structure.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 || getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(place.sin_port);
    // The thread is the last member, so it is destroyed first: it is told to stop and joined while
    // the content it serves still exists.
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

std::string VideoServer::address() const {
    return fmt::format("http://127.0.0.1:{}/clip.mp4", port_);
}

void VideoServer::serve(const std::stop_token& stop) const {
    std::vector<int> connections;  // left open to the end, which is what makes a stall
    while (!stop.stop_requested() && connections.size() < kMostConnections) {
        // The short wait bounds how long a stop request goes unnoticed.
        if (!readable(socket_, 20)) continue;
        connections.push_back(accept(socket_, nullptr, nullptr));
        if (manner_ != Manner::NeverAnswers) answer(connections.back());
    }
    for (const int connection : connections) close(connection);
    close(socket_);
}

void VideoServer::answer(int connection) const {
    std::string request(4096, '\0');
    if (!readable(connection, 2000) || recv(connection, request.data(), request.size() - 1, 0) <= 0) return;
    const std::size_t range = request.find("bytes=");
    const std::size_t size = content_.size();
    // Only the start of the range is used: "bytes=1000-1999" gives 1000 and the reply still runs
    // to the end of the file.
    const std::size_t from = range == std::string::npos ? 0 : std::min(std::stoul(request.substr(range + 6)), size);
    // The header promises everything from the start of the range, whatever is sent. With 9000
    // bytes and a start of 1000, a stall sends 3500 of the 8000 promised; with a start of 6000 it
    // sends none.
    const std::size_t to = manner_ == Manner::StallsHalfway ? std::max(from, size / 2) : size;
    const std::string reply =
        fmt::format("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes {}-{}/{}\r\nContent-Length: {}\r\n\r\n{}",
                    from, size - 1, size, size - from, content_.substr(from, to - from));
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);  // small enough for the socket's buffer
}

}  // namespace kb
