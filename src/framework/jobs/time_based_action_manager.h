#pragma once

#include "framework/events/behaviour.h"

#include <deque>

namespace ys {

enum class JobScene { MENU, INGAME, ENDGAME };

/// What the conditions of jobs test.
struct TimebasedData {
    int level = 0;
    std::int64_t initialPlayTime = 0; // Unix seconds

    void fields(Fields& f);
};

/// Queues the jobs whose conditions hold when a scene moment is announced, and works them off one at a time. The
/// preferences remember what has run.
class TimeBasedActionManager : public Behaviour {
public:
    struct Condition {
        enum class Type { NONE, ONE_TIME, FREQUENCY };
        enum class OneTimeConditions { NONE, MIN_LEVEL, PLAY_TIME, AFTER_DAYS };
        enum class FrequencyConditions { NONE, LEVEL_BASED, PLAY_TIME, AFTER_DAYS };

        Type conditionType = Type::NONE;
        OneTimeConditions oneTimeCondition = OneTimeConditions::NONE;
        FrequencyConditions frequencyCondition = FrequencyConditions::NONE;

        void fields(Fields& f);
    };

    struct Job {
        Condition condition;
        JobScene jobScene = JobScene::MENU;
        std::string jobKey = "key_???";
        /// Jobs of one group other than 0 never queue together.
        int groupId = 0;
        int minLevel = 0;
        int maxLevel = 0;      // 0 for no limit
        float minPlayTime = 0; // minutes
        int levelInterval = 0;
        bool connectionNeeds = false;
        /// Does the job, and calls its argument when the next may run.
        std::function<void(Action)> onJobComplete;

        void fields(Fields& f);
        std::string GetKey() const;
    };

    void fields(Fields& f) override;

    void checkJobs(JobScene scene);
    void AddJob(const std::shared_ptr<Job>& job);
    void CheckPendingJobs();

    bool checkOneTimeCompleted(std::string_view key) const;
    bool checkMaxLevelCondition(const Job& job) const { return dataSo.level < job.maxLevel; }
    bool checkInvervalCompletedOnThatLevel(std::string_view key, int level) const;

    TimebasedData dataSo;
    std::vector<std::shared_ptr<Job>> jobs;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    bool isDue(const Job& job) const;
    bool isOneTimeDue(const Job& job) const;
    bool isIntervalDue(const Job& job) const;

    std::deque<std::shared_ptr<Job>> pendingJobs;
};

} // namespace ys
