/*
 * Drains the queue of tables either on the calling thread, through SyncRun, or on a worker,
 * through Start, Run and RunContinue in that order. The worker and RunContinue meet under the
 * mutex, and whichever comes second posts the end events.
 */
#include "data/tables/LoadingConfigManager.h"

#include <utility>

#include "data/tables/BaseConfigManager.h"
#include "net/Net.h"

namespace {

void reportEnd() {
    postAfterRequests(Event::ReleaseCover);
    postAfterRequests(Event::TablesLoaded);
}

}  // namespace

void LoadingConfigManager::SyncRun() {
    while (!m_queue.empty()) loadNext();
}

void LoadingConfigManager::Start() {
    // An earlier worker is joined before its thread object is set up again.
    Uninit();
    m_worker.Initialize(NewPermanentClosure(this, &LoadingConfigManager::Routine));
}

void LoadingConfigManager::Run() {
    // Cleared before the thread starts, so that it cannot overwrite the worker's own true.
    m_workerEnded = false;
    m_worker.Start();
}

void LoadingConfigManager::RunContinue() {
    postAfterRequests(Event::HoldCover);
    const std::lock_guard lock(m_mutex);
    if (m_workerEnded) {
        reportEnd();
    } else {
        m_workerReportsEnd = true;
    }
}

void LoadingConfigManager::Uninit() {
    if (m_worker.IsJoinable()) m_worker.StopAndWaitForExit();
}

void LoadingConfigManager::loadNext() {
    BaseConfigManager* manager = m_queue.front();
    m_queue.pop();
    manager->loadingConfig();
}

// A stop request is noticed only between two tables, so a table already begun is finished first.
void LoadingConfigManager::Routine() {
    while (!m_worker.IsStopRequested() && !m_queue.empty()) loadNext();

    const std::lock_guard lock(m_mutex);
    // The exchange also clears the request, so a later run does not report on the strength of this
    // one.
    if (std::exchange(m_workerReportsEnd, false)) reportEnd();
    m_workerEnded = true;
}
