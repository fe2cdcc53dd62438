#pragma once

#include "platform/http.h"

#include <deque>
#include <filesystem>
#include <optional>

namespace ys {

class Fields;

/// Sends JSON requests to one host, one at a time and in order. A failed one is tried again after a growing pause, and
/// whatever is unsent is kept in a file for the next launch. When it is full, the oldest request gives way.
class RequestQueue {
public:
    static constexpr std::size_t capacity = 500;

    RequestQueue(std::string root, std::filesystem::path file);

    void add(std::string path, std::string body);
    /// Call once a frame, with real seconds.
    void update(float delta);
    /// Writes the file if the queue has changed.
    void save();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::string path, body;

        void fields(Fields& f);
    };

    void finish(const HttpResponse& response);

    std::string _root;
    std::filesystem::path _file;
    std::deque<Entry> _entries;
    std::optional<HttpRequest> _request;            // for the first entry
    float _pause = 0, _backOff = 0, _untilSave = 0; // seconds
    bool _changed = false;
};

} // namespace ys
