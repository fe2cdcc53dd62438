#include "support/loopback_server.h"

#include <httplib.h>

namespace ys {

struct LoopbackServer::Data {
    struct Reply {
        // A path that no test has set gets this default, an empty 404.
        int status = 404;
        std::string body;
        bool stalls = false;
        std::chrono::milliseconds delay{};
        std::shared_ptr<const std::string> streamed;
        bool chunked = false;
    };

    /// Hands the body to the library a piece at a time, as it can send them.
    static void send(const std::shared_ptr<const std::string>& body, bool chunked, httplib::Response& response) {
        static constexpr std::size_t piece = 1 << 16;
        // The copied pointer keeps the body alive while it is being sent, even if the path gets
        // another reply. A body of 100000 bytes goes out as 65536 and then 34464.
        const auto write = [body](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
        };
        if (chunked)
            response.set_chunked_content_provider("application/json", write);
        else
            response.set_content_provider(
                body->size(), "application/json",
                [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
    }

    void serve(const httplib::Request& request, std::string body, httplib::Response& response) {
        httplib::Params fields = request.params;
        httplib::detail::parse_query_text(body, fields);
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so requests() also shows those that are stalled or delayed.
        requests.push_back({request.method,
                            request.path,
                            std::move(body),
                            {request.headers.begin(), request.headers.end()},
                            {fields.begin(), fields.end()}});
        // A copy, because the waits below release the mutex and the table may change meanwhile.
        const Reply reply = replies[request.path];
        // Waiting on the condition frees the mutex for other requests; only closing the server
        // ends a stall.
        if (reply.stalls) closed.wait(lock, [this] { return closing; });
        closed.wait_for(lock, reply.delay, [this] { return closing; });
        response.status = reply.status;
        if (reply.streamed)
            send(reply.streamed, reply.chunked, response);
        else
            response.set_content(reply.body, "application/json");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _data(std::make_unique<Data>()) {
    Data& data = *_data;
    setenv("no_proxy", "127.0.0.1", 1);
    // One request per connection, so that an idle connection does not keep a thread of the library
    // busy.
    data.server.set_keep_alive_max_count(1);
    data.server.Get(".*", [&data](const httplib::Request& request, httplib::Response& response) {
        data.serve(request, "", response);
    });
    // The body is read here because the library refuses forms as large as a save.
    data.server.Post(".*", [&data](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        });
        data.serve(request, std::move(body), response);
    });
    data.port = data.server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts: the destructor does not run for a constructor that throws,
    // and destroying a joinable thread would end the program.
    if (data.port <= 0) throw std::runtime_error("cannot open a loopback port");
    data.thread = std::thread([&data] { data.server.listen_after_bind(); });
    while (!data.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_data->mutex);
        // Set under the mutex, so that a handler between testing the flag and falling asleep
        // cannot miss the notification.
        _data->closing = true;
    }
    // Stalled handlers have to wake before the join, which would otherwise wait for them.
    _data->closed.notify_all();
    _data->server.stop();
    _data->thread.join();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(_data->port);
}

void LoopbackServer::reply(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(_data->mutex);
    // Replaces the whole entry, including an earlier stall or delay.
    _data->replies[path] = {status, std::move(body)};
}

void LoopbackServer::stream(const std::string& path, std::string body, bool chunked) {
    const std::lock_guard lock(_data->mutex);
    _data->replies[path] = {
        .status = 200, .streamed = std::make_shared<const std::string>(std::move(body)), .chunked = chunked};
}

void LoopbackServer::stall(const std::string& path) {
    const std::lock_guard lock(_data->mutex);
    _data->replies[path].stalls = true;
}

void LoopbackServer::delay(const std::string& path, std::chrono::milliseconds wait) {
    const std::lock_guard lock(_data->mutex);
    // Changes only the wait and keeps the status and body, so it belongs after reply() or
    // stream().
    _data->replies[path].delay = wait;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_data->mutex);
    return _data->requests;
}

} // namespace ys
