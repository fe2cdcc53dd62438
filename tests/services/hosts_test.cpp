/*
 * Runs the game, and once a request queue by itself, against a loopback server that plays the
 * publisher's and the studio's hosts. A test scripts the replies by path, points publisherApiRoot
 * or studioApiRoot at the server before boot(), then alternates Http::poll(), which moves the
 * network, with step(), which moves the game. It checks the requests that the server recorded, the
 * lines that were logged and the files left in the data folder. Replies range from good ones
 * through errors and unreadable text to none at all, and several tests also bound how long a frame
 * may take meanwhile.
 */
#include "framework/crash/log_manager.h"
#include "framework/remote/remote_config.h"
#include "platform/files.h"
#include "platform/http.h"
#include "services/publisher/marlune_core.h"
#include "services/studio/velno_analytics.h"
#include "support/loopback_server.h"
#include "support/run_fixture.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace ys {
namespace {

/// The processor time of the calling thread so far: what a frame spends, however loaded the machine.
std::chrono::duration<float> threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // The sum is exact in nanoseconds and becomes float seconds only on return.
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Holds a server of its own for each test, so recorded requests and scripted replies do not carry
// over from one test to the next.
class HostsTest : public RunTest {
protected:
    std::vector<LoopbackServer::Request> requestsTo(std::string_view path) const {
        // requests() gives a copy, so filtering it leaves the server's record whole for later
        // checks.
        auto requests = server.requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }
    /// Steps with a little real time for the network in each frame.
    void stepOnline(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Http::poll(2);
            step();
        }
    }
    // Returns when the publisher's queue is empty or after 3000 frames, without failing by itself;
    // the checks that follow have to notice what was not sent.
    void drainQueue() {
        for (int frame = 0; frame < 3000 && MarluneCore::instance()->pendingRequests() > 0; ++frame) stepOnline(1);
    }

    // As a member of the derived class it is destroyed before the base fixture's destructor runs,
    // which releases requests that are still stalled.
    LoopbackServer server;
};

TEST_F(HostsTest, QueueBacksOffIsBoundedAndSurvivesARestart) {
    const auto file = dataFolder() / "queue.json";
    // The queue's time is the argument of update(), so twenty seconds of back-off pass without
    // being waited for. Each request ends before the next second begins, which keeps the count of
    // attempts exact.
    const auto run = [](RequestQueue& queue, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            queue.update(1);
            while (Http::pending() > 0) Http::poll(5);
        }
    };
    {
        // With 503 the first entry is tried again and blocks those behind it: four attempts in
        // twenty updates, all with body "1". The saved file therefore still holds all three
        // entries.
        server.reply("/event", "", 503);
        RequestQueue queue(server.url(), file);
        for (const auto& [path, body] : {std::pair{"/event", "1"}, {"/unknown", "2"}, {"/event", "3"}})
            queue.add(path, body);
        run(queue, 20);
        EXPECT_EQ(server.requests().size(), 4u);
        queue.save();
    }
    // A 200 counts as delivered even if its body is unreadable. The reloaded queue sends "1" once
    // more, then "2", which gets the server's default 404 and is dropped, then "3": 1111 and 123
    // make "1111123".
    server.reply("/event", "<html>rubbish");
    RequestQueue queue(server.url(), file);
    run(queue, 5);
    EXPECT_EQ(queue.size(), 0u);
    std::string bodies;
    for (const auto& request : server.requests()) bodies += request.body;
    EXPECT_EQ(bodies, "1111123") << "in order, and a refused one does not hold up the rest";

    // No update() runs here, so nothing is sent and only the bound can keep the ten extra entries
    // from adding to the size.
    for (std::size_t count = 0; count < RequestQueue::capacity + 10; ++count) queue.add("/event", "");
    EXPECT_EQ(queue.size(), RequestQueue::capacity);
    // A file that is cut off in the middle of its JSON gives an empty queue, not an exception.
    Files::replace(file, "[{");
    EXPECT_EQ(RequestQueue(server.url(), file).size(), 0u);
}

TEST_F(HostsTest, PublisherGetsEventsAndGivesConfiguration) {
    // The root ends in a slash here and in none of the other tests; the paths checked below must
    // come out the same.
    setting("publisherApiRoot", server.url() + "/");
    server.reply("/v3/event", "{}");
    server.reply("/v3/transaction", "{}");
    server.reply("/v3/config", R"({"config": {"shared": "new"}, "tag": "B"})");
    // Written before boot(), as the stored configuration is what the game answers with until the
    // host's reply is in. The reply has no "kept", and its stored value must outlast the update.
    Files::replace(dataFolder() / "publisher-config.json", R"({"config": {"shared": "old", "kept": 1}})");
    boot();
    EXPECT_EQ(RemoteConfig::GetInstance().Get("shared", ""), "old");
    finishRequests();
    Marlune::Transaction("money", 3, -100, 20, "upgrade");
    drainQueue();

    EXPECT_EQ(RemoteConfig::GetInstance().Get("shared", ""), "new");
    EXPECT_EQ(RemoteConfig::GetInstance().GetInt("kept", 0), 1);
    const auto transactions = requestsTo("/v3/transaction");
    ASSERT_EQ(transactions.size(), 1u);
    const auto record = Document::parse(transactions[0].body, "request");
    EXPECT_EQ(record.root()["amount"].asInt(), -100);
    EXPECT_EQ(record.root()["user_id"].asText(), VelnoAnalytics::getUserID());
    EXPECT_FALSE(requestsTo("/v3/event").empty());
    // With a host configured, events go over the network and the outbox file gets no lines.
    EXPECT_TRUE(outbox("publisher").empty());
}

TEST_F(HostsTest, AFailingHostLeavesTheStoredConfigurationAndTheGamesOwnPrivacyText) {
    setting("publisherApiRoot", server.url());
    const auto stored = dataFolder() / "publisher-config.json";
    Files::replace(stored, R"({"config": {"shared": "old"}})");
    // Starts a fresh launch on the same data folder, opens the settings and reports the value of
    // "shared" and whose privacy text is on screen, for example "old, own".
    const auto look = [&](const char* host) {
        boot();
        waitForMenu();
        Marlune::ShowSettingsView();
        float slowest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            Http::poll(2);
            // Timing starts after Http::poll(), so its own wait of up to 2 ms is not counted, only
            // what the game does in its frame.
            const auto began = std::chrono::steady_clock::now();
            step();
            slowest = std::max(slowest, std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count());
        }
        EXPECT_LT(slowest, 0.25f) << host << ": no frame waits for the network";
        EXPECT_FALSE(shows("LOADING")) << host;
        const std::string text = shows("Hosted text")                      ? "hosted"
                                 : shows("Yearshot sends play statistics") ? "own"
                                                                           : "none";
        tapButton("Popup/Panel/CloseButton");
        return RemoteConfig::GetInstance().Get("shared", "") + ", " + text;
    };
    // Status 0 is no HTTP status: it marks the case in which both paths stall and no reply comes.
    for (const auto& [body, status] : {std::pair{"{}", 500}, {"<html>rubbish", 200}, {"", 0}}) {
        for (const auto path : {"/v3/config", "/v3/settings"})
            status ? server.reply(path, body, status) : server.stall(path);
        EXPECT_EQ(look(body), "old, own") << body;
    }
    EXPECT_EQ(Files::read(stored), R"({"config": {"shared": "old"}})");

    // reply() replaces the whole entry for a path, so it also ends the stall that the last case
    // left behind.
    server.reply("/v3/config", R"({"config": {"shared": "new"}})");
    server.reply("/v3/settings", R"({"text": "Hosted text"})");
    EXPECT_EQ(look("good"), "new, hosted");
}

TEST_F(HostsTest, AnOfferRequestIsAnsweredOnceWhateverTheHostDoes) {
    setting("publisherApiRoot", server.url());
    loadTrack();
    // Answers are appended, not assigned, so a callback that ran twice would show as "nonenone".
    // The 200 frames are about 3.3 s of game time, within which even a stalled request has to be
    // given up and answered.
    const auto ask = [&] {
        std::string answers;
        Marlune::IsOfferEligibleToShow(
            {}, [&](std::optional<OfferData> offer) { answers += offer ? offer->OfferName : "none"; });
        stepOnline(200);
        return answers;
    };
    server.reply("/v3/offer", R"({"Show": true, "OfferName": "gold"})");
    EXPECT_EQ(ask(), "gold");
    server.reply("/v3/offer", "{}", 500);
    EXPECT_EQ(ask(), "none");
    server.reply("/v3/offer", "<html>");
    EXPECT_EQ(ask(), "none");
    server.stall("/v3/offer");
    EXPECT_EQ(ask(), "none");
}

TEST_F(HostsTest, ARunStartsWhileEveryHostIsSilent) {
    // Stalled requests are accepted and recorded but get no answer, which is harder on a caller
    // than a refused connection: nothing tells it to stop waiting.
    for (const auto path : {"/v3/event", "/v3/config", "/v3/offer", "/user/saveData"}) server.stall(path);
    setting("publisherApiRoot", server.url());
    setting("studioApiRoot", server.url());
    loadTrack();
    startRun();
    runTo(20);
    EXPECT_GE(runnerPosition().z, 20);
    quit();
    // The event was never acknowledged, so after quitting it must still be in the queue's file,
    // where the next launch can find it.
    EXPECT_NE(Files::read(dataFolder() / "publisher-queue.json").value_or("").find("level_started"), std::string::npos);
}

TEST_F(HostsTest, StudioGetsProgressAndEveryReplyEndsInOneLine) {
    setting("studioApiRoot", server.url());
    setting("studioToken", "s3cret");
    server.reply("/user/saveData", R"({"errorCode": 0, "data": "saved"})");
    loadTrack();
    finishRequests();
    step();
    const auto uploads = requestsTo("/user/saveData");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].headers.at("Authorization"), "Bearer s3cret");
    // Both services have to name the player by one id; the publisher's test compares it from the
    // other side.
    EXPECT_EQ(uploads[0].fields.at("deviceID"), MarluneCore::instance()->userId);
    EXPECT_TRUE(Document::parse(uploads[0].fields.at("saveData"), "upload").root()["data"].has("level"));
    EXPECT_EQ(logged("onSaveSuccess - saved"), 1);

    const std::string uri = server.url() + "/user/saveData";
    // Reply, status and the one log line that it must lead to. Errors that the host reports,
    // missing data, unreadable text and HTTP failures each have their own wording, so a count of 1
    // also shows that no case was taken for another.
    const std::tuple<std::string, int, std::string> cases[] = {
        {R"({"errorCode": 3, "message": "x", "data": "y"})", 200,
         "Returned with error: " + uri + "\n     + x, errorCode: 3"},
        {R"({"errorCode": 0})", 200, "Null data returned: " + uri},
        {"<html>", 200, "Unreadable reply: " + uri},
        {"", 500, "Post error: " + uri + "\n"},
    };
    for (const auto& [body, status, line] : cases) {
        server.reply("/user/saveData", body, status);
        VelnoAnalytics::instance()->updateSave();
        finishRequests();
        step();
        EXPECT_EQ(logged("onSaveFail - " + line), 1) << line;
    }
    // The token travels in the Authorization header only; no log record of the whole test may
    // contain it.
    EXPECT_EQ(logged("s3cret"), 0);
}

TEST_F(HostsTest, TheLogShowsNeitherTheRootsPasswordNorTheControlCharactersOfAReply) {
    const std::string host = server.url().substr(std::string_view("http://").size());
    setting("studioApiRoot", "http://player:pa55@" + host);
    server.reply("/user/saveData", "", 500);
    loadTrack();
    finishRequests();
    step();
    EXPECT_EQ(logged("onSaveFail - Post error: http://***@" + host + "/user/saveData\n"), 1);

    // In the raw string these are JSON escapes, so parsing the reply yields a real carriage
    // return, escape and bell. The log has to write them out as visible text, "\r" becoming a
    // backslash and an r; otherwise a reply could overwrite its line or pass for another record.
    server.reply("/user/saveData", R"({"errorCode": 7, "message": "late\r[Error] forged\u001b[2J\u0007"})");
    VelnoAnalytics::instance()->updateSave();
    finishRequests();
    step();
    // Read from the file, not through logged(), because the file's bytes are what matters here.
    const std::string log = Files::read(dataFolder() / "log.txt").value_or("");
    EXPECT_NE(log.find("late\\r[Error] forged\\x1B[2J\\x07, errorCode: 7"), std::string::npos);
    EXPECT_EQ(log.find_first_of("\r\x1b\x07"), std::string::npos);
    EXPECT_EQ(log.find("pa55"), std::string::npos);
}

TEST_F(HostsTest, SentLogsEndInOneLineAndASilentHostHoldsUpNothing) {
    setting("studioApiRoot", server.url());
    boot();
    waitForMenu(); // so that the first level's progress upload ends among the replies, not while the host is silent
    const auto send = [&] {
        Log::info("needle");
        LogManager::instance()->SendLastLogs();
        step();
    };
    const std::pair<const char*, int> replies[] = {
        {R"({"errorCode": 0, "data": "kept"})", 200}, {"sorry", 503}, {"<html>", 200}};
    // Each round finishes its request before the next reply is set, so every upload meets the
    // reply meant for it.
    for (const auto& [body, status] : replies) {
        server.reply("/user/saveLogs", body, status);
        send();
        finishRequests();
    }
    EXPECT_EQ(logged("onSaveSuccess - kept"), 1);
    EXPECT_EQ(logged("onSaveFail - Post error: " + server.url() + "/user/saveLogs"), 1);
    EXPECT_EQ(logged("onSaveFail - Unreadable reply"), 1);
    const auto sent = requestsTo("/user/saveLogs");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].fields.at("logData").find("needle"), std::string::npos);
    EXPECT_EQ(sent[0].fields.at("userID"), VelnoAnalytics::getUserID());

    // Counted before the stalled upload, so that the comparison at the end shows that it has
    // logged neither success nor failure.
    const int outcomes = logged("onSave");
    server.stall("/user/saveLogs");
    send();
    const auto began = std::chrono::steady_clock::now();
    stepOnline(60);
    // Sixty frames poll for up to 2 ms each, about 0.12 s, so the limit of 2 s leaves room for a
    // slow machine but not for a frame that waits for the host.
    EXPECT_LT(std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count(), 2);
    EXPECT_EQ(Http::pending(), 1);
    EXPECT_EQ(logged("onSave"), outcomes) << "no answer yet";
}

TEST_F(HostsTest, LiveLoggingDoesNotFeedOnItself) {
    setting("studioApiRoot", server.url());
    remote("console_log_enabled_boolean", "true");
    remote("console_log_types_string", "3");
    server.reply("/user/addLog", R"({"data": "ok"})");
    boot();
    // One line must arrive exactly once. The uploads log their own outcomes as "onSave..." lines;
    // if those were uploaded too, each upload would cause another one without end.
    Log::info("needle");
    stepOnline(10);
    finishRequests();
    stepOnline(10);
    int needles = 0;
    for (const auto& request : requestsTo("/user/addLog")) {
        needles += request.fields.at("logData").find("needle") != std::string::npos;
        EXPECT_EQ(request.fields.at("logData").find("onSave"), std::string::npos);
    }
    EXPECT_EQ(needles, 1);
}

TEST_F(HostsTest, HostsThatAnswerAtLengthHoldUpNoFrame) {
    setting("publisherApiRoot", server.url());
    setting("studioApiRoot", server.url());
    remote("console_log_enabled_boolean", "true");
    boot();
    waitForMenu();
    finishRequests();
    // 6 MB of one letter, set only after the requests of the start have ended, so that just the
    // three requests below get the long replies.
    const std::string data(6 << 20, 'x');
    for (const auto path : {"/v3/offer", "/user/saveData", "/user/addLog"})
        server.reply(path, R"({"errorCode": 0, "data": ")" + data + R"("})");
    int answers = 0;
    Marlune::IsOfferEligibleToShow({}, [&](const std::optional<OfferData>&) { ++answers; });
    VelnoAnalytics::instance()->updateSave();
    Log::info("needle");
    float longest = 0;
    // Ends when the offer is answered and both uploads have logged success, or after 3000 frames;
    // the checks below then tell which one is missing.
    for (int frame = 0; frame < 3000 && (answers == 0 || logged("onSaveSuccess") < 2); ++frame) {
        const auto began = threadTime();
        // Polling is inside the measured part, so receiving or parsing a body on this thread would
        // show. The sleep below uses no processor time and gives the other threads room to work.
        Http::poll();
        step();
        longest = std::max(longest, (threadTime() - began).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(longest, 0.06f) << "no frame receives or reads a reply (reading 6 MB takes longer)";
    EXPECT_EQ(answers, 1);
    EXPECT_GE(logged("onSaveSuccess - xxx"), 2) << "both uploads' replies are read";

    server.reply("/user/saveLogs", R"({"errorCode": 0, "data": "kept"})");
    LogManager::instance()->SendLastLogs();
    finishRequests();
    const auto sent = requestsTo("/user/saveLogs");
    ASSERT_EQ(sent.size(), 1u);
    const std::string& lines = sent[0].fields.at("logData");
    // Half the limit in a row is present and the full limit is not: the reply's line was
    // shortened, not dropped, before it went into the uploaded log.
    EXPECT_NE(lines.find(std::string(Log::maxMessageSize / 2, 'x')), lines.npos);
    EXPECT_EQ(lines.find(std::string(Log::maxMessageSize, 'x')), lines.npos) << "a line keeps an excerpt of a reply";
}

} // namespace
} // namespace ys
