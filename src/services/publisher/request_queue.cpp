/*
 * Takes requests in at the back of a deque and posts the front one, which stays there until the
 * host accepts or refuses it. Each update first settles a finished request, then starts the next
 * if no pause is running, then saves on a timer. Since the front entry belongs to the running
 * request, nothing else may remove it meanwhile.
 */
#include "services/publisher/request_queue.h"

#include "engine/content/fields.h"
#include "platform/files.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

namespace {

// Seconds.
constexpr float firstBackOff = 2;
constexpr float longestBackOff = 300;
constexpr float saveInterval = 5;

/// The host has understood and refused it; sending it again would only hold up the rest.
bool isRefusal(int status) {
    // 408 (time-out) and 429 (too many requests) are about the moment, not the content, so they
    // are tried again like a 5xx.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

} // namespace

void RequestQueue::Entry::fields(Fields& f) {
    f("path", path)("body", body);
}

RequestQueue::RequestQueue(std::string root, std::filesystem::path file)
    : _root(std::move(root)), _file(std::move(file)) {
    try {
        std::vector<Entry> stored;
        if (const auto text = Files::read(_file)) readJson(*text, stored);
        // A path that does not start with a slash would become part of the host's name.
        for (Entry& entry : stored)
            if (entry.path.starts_with('/')) add(std::move(entry.path), std::move(entry.body));
    } catch (const std::exception& error) {
        Log::warning("[Marlune] The stored requests are lost: {}", error.what());
    }
}

void RequestQueue::add(std::string path, std::string body) {
    // While a request runs, the second entry goes instead of the first: finish() pops the front
    // and would otherwise drop an entry that was not sent.
    if (_entries.size() >= capacity) _entries.erase(_entries.begin() + (_request ? 1 : 0));
    _entries.push_back({std::move(path), std::move(body)});
    _changed = true;
}

void RequestQueue::update(float delta) {
    _pause -= delta;
    if (_request && _request->done()) {
        finish(_request->response());
        _request.reset();
    }
    if (!_request && _pause <= 0 && !_entries.empty())
        _request = HttpRequest::postJson(_root + _entries.front().path, _entries.front().body);

    _untilSave -= delta;
    if (_untilSave <= 0) save();
}

void RequestQueue::finish(const HttpResponse& response) {
    if (!response.ok() && !isRefusal(response.status)) {
        // From 0 the pauses run 2, 4, 8 and so on to 256, then stay at 300. An accepted or refused
        // request sets the back-off to 0 again.
        _pause = _backOff = std::clamp(2 * _backOff, firstBackOff, longestBackOff);
        Log::info("[Marlune] {} failed ({}); next try in {} s", _entries.front().path, response.error, _pause);
        return;
    }
    if (!response.ok()) Log::warning("[Marlune] {} was refused: {}", _entries.front().path, response.error);
    _entries.pop_front();
    _backOff = 0;
    _changed = true;
}

void RequestQueue::save() {
    if (!_changed) return;
    // Set before the write, so a failing disk is tried again after 5 seconds and not every frame;
    // _changed stays true until a write succeeds.
    _untilSave = saveInterval;
    try {
        Files::replace(_file, toJson(std::vector<Entry>(_entries.begin(), _entries.end())));
        _changed = false;
    } catch (const FileError& error) {
        Log::warning("[Marlune] {}", error.what());
    }
}

} // namespace ys
