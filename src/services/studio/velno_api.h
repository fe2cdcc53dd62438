#pragma once

#include "engine/content/fields.h"
#include "engine/routines/background_work.h"
#include "engine/scene/component.h"
#include "platform/http.h"

#include <functional>

namespace ys {

/// The envelope of every reply.
template <class T>
struct VelnoAPIResponseDTO {
    int errorCode = 0; // 0 is success
    std::string message;
    std::optional<T> data;

    void fields(Fields& f) { f("errorCode", errorCode)("message", message)("data", data); }
};

/// The client of the studio's web service. Each request is a routine of its own that ends in one callback; nothing is
/// queued or tried again. Without the setting "studioApiRoot" the uploads do nothing. Error texts show the address
/// without the root's user name and password.
class VelnoAPI : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    /// Receives a raw reply, which it may keep without a copy.
    using ReplyCallback = std::function<void(std::string)>;
    template <class T>
    using DataCallback = std::function<void(const T&)>;

    static constexpr std::string_view SAVE_GAME_URL = "user/saveData";
    static constexpr std::string_view SAVE_LOG_LIST_URL = "user/saveLogs";
    static constexpr std::string_view SAVE_LOG_URL = "user/addLog";

    bool hasHost() const { return !BASE_ULR.empty(); }

    void updateUserSaveGame(const std::string& userID, const std::string& deviceID, const std::string& saveData,
                            TextCallback onSuccess, TextCallback onError);
    void updateUserLogs(const std::string& userID, const std::string& deviceID, const std::string& logData,
                        TextCallback onSuccess, TextCallback onError);
    void addLog(const std::string& userID, const std::string& deviceID, const std::string& logData,
                const std::string& logType, TextCallback onSuccess, TextCallback onError);

    template <class T>
    void postKTAPIResponse(const std::string& uri, const HttpFields& body, const std::string& token,
                           TextCallback onError, DataCallback<T> onSuccess) {
        start(postRequest(uri, body, token, onError, [=, this](std::string reply) {
            start(readKTAPIResponse<T>(uri, std::move(reply), onError, onSuccess));
        }));
    }
    template <class T>
    void getKTAPIResponse(const std::string& uri, TextCallback onError, DataCallback<T> onSuccess) {
        start(getRequest(uri, onError, [=, this](std::string reply) {
            start(readKTAPIResponse<T>(uri, std::move(reply), onError, onSuccess));
        }));
    }
    template <class T>
    static void parseKTAPIResponse(const std::string& uri, const std::string& response, const TextCallback& onError,
                                   const DataCallback<T>& onSuccess) {
        VelnoAPIResponseDTO<T> envelope;
        deliver(readEnvelope(uri, response, envelope), envelope, onError, onSuccess);
    }
    /// `parseKTAPIResponse` as a routine: a large reply is read on a thread of its own, and answered in a later frame.
    template <class T>
    static Routine readKTAPIResponse(std::string uri, std::string response, TextCallback onError,
                                     DataCallback<T> onSuccess) {
        VelnoAPIResponseDTO<T> envelope;
        std::string error;
        const ReadingReply counted;
        const Routine reading = backgroundWork(response.size(), [&] { error = readEnvelope(uri, response, envelope); });
        co_await reading;
        deliver(error, envelope, onError, onSuccess);
    }

    static Routine postRequest(std::string uri, HttpFields body, std::string token, TextCallback onError,
                               ReplyCallback onSuccess);
    static Routine getRequest(std::string uri, TextCallback onError, ReplyCallback onSuccess);

private:
    /// Counts a reply from its arrival until it is read: a reply that waits for reading holds its memory as one in
    /// flight does.
    struct ReadingReply {
        ReadingReply() { ++repliesBeingRead; }
        ~ReadingReply() { --repliesBeingRead; }
        ReadingReply(const ReadingReply&) = delete;
        ReadingReply& operator=(const ReadingReply&) = delete;
    };
    static inline int repliesBeingRead = 0;

    /// The error text of the reply, or none when `envelope` holds its data. Touches nothing else.
    template <class T>
    static std::string readEnvelope(const std::string& uri, const std::string& response,
                                    VelnoAPIResponseDTO<T>& envelope) {
        try {
            readJson(response, envelope);
            if (envelope.errorCode != 0)
                return "Returned with error: " + Http::masked(uri) + "\n + " + envelope.message +
                       ", errorCode: " + std::to_string(envelope.errorCode);
            if (!envelope.data) return "Null data returned: " + Http::masked(uri);
        } catch (const ContentError&) {
            return "Unreadable reply: " + Http::masked(uri);
        }
        return {};
    }
    template <class T>
    static void deliver(const std::string& error, const VelnoAPIResponseDTO<T>& envelope, const TextCallback& onError,
                        const DataCallback<T>& onSuccess) {
        if (error.empty() && onSuccess) onSuccess(*envelope.data);
        if (!error.empty() && onError) onError(error);
    }

    void onAwake() override;
    void upload(std::string_view path, const HttpFields& form, TextCallback onSuccess, TextCallback onError);

    bool USE_LOCAL_API = false;
    std::string BASE_ULR; // ends in a slash
};

} // namespace ys
