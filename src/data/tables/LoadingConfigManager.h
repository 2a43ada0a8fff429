#pragma once

#include <queue>

#include "base/Singleton.h"
#include "net/thread/Mutex.h"
#include "net/thread/Thread.h"

class BaseConfigManager;

/// A queue of tables to load, worked off on the calling thread or on a worker. No table may be read, and none queued,
/// while the worker runs.
class LoadingConfigManager : public Singleton<LoadingConfigManager> {
public:
    static LoadingConfigManager* SharedConfigManager() { return getInstance(); }
    ~LoadingConfigManager() { Uninit(); }

    void AddAsyncResourceLoader(BaseConfigManager* manager) { m_queue.push(manager); }
    void SyncRun();

    /// Prepares the worker, which Run() then starts.
    void Start();
    void Run();
    /// Holds the waiting cover until the worker has ended, and then has TablesLoaded posted.
    void RunContinue();
    /// Stops the worker and waits for it.
    void Uninit();

private:
    void loadNext();
    void Routine();

    std::queue<BaseConfigManager*> m_queue;
    SimpleMutex m_mutex;  ///< sees to it that either the worker or RunContinue reports the end, never both
    bool m_workerReportsEnd = false;
    bool m_workerEnded = false;
    Thread m_worker;
};
