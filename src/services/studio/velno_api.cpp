/*
 * Turns each upload into a form post that runs as its own routine: the public methods build the
 * form, upload() adds root and token, and the routine waits frame by frame for the response. A
 * good response goes on to the envelope reader in the header, a failed one straight to the error
 * callback. onAwake must have read the root first, because until then hasHost() is false and
 * uploads are dropped.
 */
#include "services/studio/velno_api.h"

#include "platform/settings.h"

namespace ys {

REGISTER(VelnoAPI);

namespace {

/// With live logging and a silent host, every log line would hold a connection until its time-out; with a host that
/// answers at length, every reply would wait to be read. Both count.
constexpr int maxRequestsInFlight = 64;

// The two conditions exclude each other, so at most one callback runs; an empty callback is
// skipped.
void answer(HttpResponse response, const std::string& errorPrefix, const VelnoAPI::TextCallback& onError,
            const VelnoAPI::ReplyCallback& onSuccess) {
    if (response.ok() && onSuccess) onSuccess(std::move(response.body));
    if (!response.ok() && onError) onError(errorPrefix + "\n" + response.error);
}

} // namespace

void VelnoAPI::onAwake() {
    USE_LOCAL_API = Settings::getBool("studioUseLocalApi");
    BASE_ULR = Settings::getString(USE_LOCAL_API ? "studioLocalApiRoot" : "studioApiRoot");
    // Paths are appended as they are, so "host/api" must become "host/api/" to give
    // "host/api/user/addLog". An empty root stays empty, since hasHost() tests for that.
    if (hasHost() && !BASE_ULR.ends_with('/')) BASE_ULR += '/';
}

void VelnoAPI::updateUserSaveGame(const std::string& userID, const std::string& deviceID, const std::string& saveData,
                                  TextCallback onSuccess, TextCallback onError) {
    upload(SAVE_GAME_URL, {{"userID", userID}, {"deviceID", deviceID}, {"saveData", saveData}}, onSuccess, onError);
}

void VelnoAPI::updateUserLogs(const std::string& userID, const std::string& deviceID, const std::string& logData,
                              TextCallback onSuccess, TextCallback onError) {
    upload(SAVE_LOG_LIST_URL, {{"userID", userID}, {"deviceID", deviceID}, {"logData", logData}}, onSuccess, onError);
}

void VelnoAPI::addLog(const std::string& userID, const std::string& deviceID, const std::string& logData,
                      const std::string& logType, TextCallback onSuccess, TextCallback onError) {
    // Only single log lines are held to this limit; saves and whole log lists go out regardless. A
    // refused line gets its error at once, within this call.
    if (Http::pending() + repliesBeingRead >= maxRequestsInFlight) {
        if (onError)
            onError("Post error: " + Http::masked(BASE_ULR + std::string(SAVE_LOG_URL)) +
                    "\ntoo many requests in flight");
        return;
    }
    upload(SAVE_LOG_URL, {{"userID", userID}, {"deviceID", deviceID}, {"logData", logData}, {"logType", logType}},
           onSuccess, onError);
}

void VelnoAPI::upload(std::string_view path, const HttpFields& form, TextCallback onSuccess, TextCallback onError) {
    // Neither callback is called in this case, so a caller must not wait for one.
    if (!hasHost() || !activeAndEnabled()) return;
    // The error callback comes first here, the reverse of this method's own order.
    postKTAPIResponse<std::string>(BASE_ULR + std::string(path), form, Settings::getString("studioToken"),
                                   std::move(onError), std::move(onSuccess));
}

// The parameters are taken by value because the routine lives on over many frames, when the
// caller's strings may be gone.
Routine VelnoAPI::postRequest(std::string uri, HttpFields body, std::string token, TextCallback onError,
                              ReplyCallback onSuccess) {
    HttpOptions options;
    options.headers.emplace_back("Authorization", "Bearer " + token);
    HttpRequest request = HttpRequest::postForm(uri, body, options);
    while (!request.done()) co_await nextFrame();
    answer(request.takeResponse(), "Post error: " + Http::masked(uri), onError, onSuccess);
}

Routine VelnoAPI::getRequest(std::string uri, TextCallback onError, ReplyCallback onSuccess) {
    HttpRequest request = HttpRequest::get(uri);
    while (!request.done()) co_await nextFrame();
    answer(request.takeResponse(), "Get error: " + Http::masked(uri), onError, onSuccess);
}

} // namespace ys
