/*
 * Decides which jobs are due when a scene is announced and runs them from a queue. checkJobs tests
 * the jobs of that scene, queues the due ones and starts the first. CheckPendingJobs records a job
 * in the preferences, then hands it a callback that starts the next, so a job has to call back to
 * keep the queue moving. Conditions are tested on queueing, not again when a job's turn comes.
 */
#include "framework/jobs/time_based_action_manager.h"

#include "engine/content/fields.h"
#include "framework/util/utils.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <algorithm>

namespace ys {

REGISTER(TimeBasedActionManager);

namespace {
constexpr const char* TAG = "TimeBasedAction_";
using Type = TimeBasedActionManager::Condition::Type;
using OneTime = TimeBasedActionManager::Condition::OneTimeConditions;
using Frequency = TimeBasedActionManager::Condition::FrequencyConditions;
} // namespace

void TimebasedData::fields(Fields& f) {
    f("level", level)("initialPlayTime", initialPlayTime);
}

void TimeBasedActionManager::Condition::fields(Fields& f) {
    f("conditionType", conditionType)("oneTimeCondition", oneTimeCondition)("frequencyCondition", frequencyCondition);
}

void TimeBasedActionManager::Job::fields(Fields& f) {
    f("condition", condition)("jobScene", jobScene)("jobKey", jobKey)("groupId", groupId);
    f("minLevel", minLevel)("maxLevel", maxLevel)("minPlayTime", minPlayTime)("levelInterval", levelInterval);
    f("connectionNeeds", connectionNeeds);
}

// The key names the job's record in the preferences. Jobs with the same jobKey and condition share
// one record, and changing either starts a new one.
std::string TimeBasedActionManager::Job::GetKey() const {
    std::string key = TAG + jobKey + enumName(condition.conditionType);
    if (condition.conditionType == Type::FREQUENCY) key += enumName(condition.frequencyCondition);
    if (condition.conditionType == Type::ONE_TIME) key += enumName(condition.oneTimeCondition);
    return key;
}

void TimeBasedActionManager::fields(Fields& f) {
    f("dataSo", dataSo)("jobs", jobs);
}

void TimeBasedActionManager::onEnable() {
    addListener(Events::ON_JOB_SCENE_CHANGE, &TimeBasedActionManager::checkJobs);
}

void TimeBasedActionManager::checkJobs(JobScene scene) {
    for (const auto& job : jobs)
        if (job && job->jobScene == scene && isDue(*job)) AddJob(job);
    CheckPendingJobs();
}

void TimeBasedActionManager::AddJob(const std::shared_ptr<Job>& job) {
    // Compares pointers, so a job still waiting from an earlier announcement is not queued twice.
    if (std::ranges::find(pendingJobs, job) == pendingJobs.end()) pendingJobs.push_back(job);
}

void TimeBasedActionManager::CheckPendingJobs() {
    if (pendingJobs.empty()) return;
    const auto job = pendingJobs.front();
    pendingJobs.pop_front();

    // The record is written before the job runs, so a job counts as done even if it never
    // finishes. Interval jobs store the level, one-time jobs store 1.
    const auto [type, oneTime, frequency] = job->condition;
    if (type == Type::FREQUENCY && frequency == Frequency::LEVEL_BASED)
        Preferences::setInt(job->GetKey(), dataSo.level);
    if (type == Type::ONE_TIME && (oneTime == OneTime::MIN_LEVEL || oneTime == OneTime::PLAY_TIME))
        Preferences::setInt(job->GetKey(), 1);
    if (job->onJobComplete) job->onJobComplete(guarded(this, [this] { CheckPendingJobs(); }));
}

bool TimeBasedActionManager::checkOneTimeCompleted(std::string_view key) const {
    return Preferences::getInt(key) == 1;
}

// Only the latest level is kept, which is enough to stop a second run on the same level.
bool TimeBasedActionManager::checkInvervalCompletedOnThatLevel(std::string_view key, int level) const {
    return Preferences::getInt(key) == level;
}

bool TimeBasedActionManager::isDue(const Job& job) const {
    const bool levelBased = job.condition.frequencyCondition == Frequency::LEVEL_BASED;
    // Such a job is due at each announcement of its scene, whatever the level, connection or
    // earlier runs.
    if (job.condition.conditionType == Type::NONE) return levelBased;
    if (job.connectionNeeds && !Device::isOnline()) return false;
    return job.condition.conditionType == Type::ONE_TIME ? isOneTimeDue(job) : levelBased && isIntervalDue(job);
}

// Conditions other than MIN_LEVEL and PLAY_TIME are never due. Play time counts whole minutes
// since initialPlayTime, so a minPlayTime of 5.5 is met at 360 seconds, not at 330.
bool TimeBasedActionManager::isOneTimeDue(const Job& job) const {
    if (checkOneTimeCompleted(job.GetKey())) return false;
    if (job.condition.oneTimeCondition == OneTime::MIN_LEVEL) return dataSo.level >= job.minLevel;
    // All the minutes played, not only those past the hour.
    const std::int64_t minutesPlayed = (Utils::timestamp() - dataSo.initialPlayTime) / 60;
    return job.condition.oneTimeCondition == OneTime::PLAY_TIME && job.minPlayTime <= float(minutesPlayed);
}

// With minLevel 3 and levelInterval 5 the job is due at levels 3, 8 and 13; a maxLevel of 13 is
// exclusive and leaves out the last.
bool TimeBasedActionManager::isIntervalDue(const Job& job) const {
    if (dataSo.level < job.minLevel || (job.maxLevel != 0 && !checkMaxLevelCondition(job))) return false;
    const std::int64_t past = std::int64_t{dataSo.level} - job.minLevel;
    // An interval of 0 means only minLevel itself, and testing for it first avoids a division by
    // zero.
    if ((job.levelInterval == 0 ? past : past % job.levelInterval) != 0) return false;
    if (checkInvervalCompletedOnThatLevel(job.GetKey(), dataSo.level)) return false;
    // Jobs are queued as the loop in checkJobs goes, so the first due job of a group in list order
    // keeps out later ones. A job already taken off the queue no longer blocks its group.
    return job.groupId == 0 ||
           std::ranges::none_of(pendingJobs, [&](const auto& queued) { return queued->groupId == job.groupId; });
}

} // namespace ys
