#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ys {

/// A web server on this machine that records what it is asked and gives prepared replies; 404 for any other path.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;
        /// The decoded fields of the query and of a form.
        std::map<std::string, std::string> fields;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port", without a slash at the end.
    std::string url() const;
    void reply(const std::string& path, std::string body, int status = 200);
    /// Like `reply`, but the body is sent a piece at a time without being copied: with its length announced, or in
    /// chunks of a length that the client learns only at their end.
    void stream(const std::string& path, std::string body, bool chunked);
    /// Requests for this path get no answer for as long as the server lives.
    void stall(const std::string& path);
    /// Requests for this path get their reply only after `wait`. Call it after `reply`.
    void delay(const std::string& path, std::chrono::milliseconds wait);
    std::vector<Request> requests() const;

private:
    struct Data;
    std::unique_ptr<Data> _data;
};

} // namespace ys
