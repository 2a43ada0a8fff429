#include "net/thread/BaseThread.h"

#include <cerrno>

#include "net/thread/FatalError.h"
#include "net/thread/ThisThread.h"
#include "net/thread/ThreadAttribute.h"

namespace {

thread_local BaseThread* currentThread = nullptr;

}  // namespace

BaseThread::~BaseThread() {
    if (IsJoinable()) Join();
}

bool BaseThread::Start() {
    if (IsJoinable()) HandleErrnoError(__PRETTY_FUNCTION__, EINVAL);
    m_id = kStarting;
    m_stopRequested = false;

    ThreadAttribute attribute;
    if (m_stackSize != 0) attribute.SetStackSize(m_stackSize);
    const int error = pthread_create(&m_handle, attribute.attributes(), StaticEntry, this);
    if (error == EAGAIN) {
        forgetThread();
        return false;
    }
    CheckErrnoError(__PRETTY_FUNCTION__, error);
    return true;
}

bool BaseThread::Join() {
    CheckErrnoError(__PRETTY_FUNCTION__, IsJoinable() ? pthread_join(m_handle, nullptr) : ESRCH);
    forgetThread();
    return true;
}

bool BaseThread::StopAndWaitForExit() {
    if (!IsJoinable()) return false;
    SendStopRequest();
    return Join();
}

int BaseThread::GetId() const {
    while (m_id == kStarting) ThisThread::Sleep(1);
    return m_id;
}

BaseThread* BaseThread::GetCurrent() {
    return currentThread;
}

bool BaseThread::DoDetach() {
    GetId();  // or a thread that is still starting would record its id after it has been forgotten
    CheckErrnoError(__PRETTY_FUNCTION__, IsJoinable() ? pthread_detach(m_handle) : ESRCH);
    forgetThread();
    return true;
}

void* BaseThread::StaticEntry(void* thread) {
    // ThisThread::Exit() unwinds the stack, so a destructor sees every way out.
    struct Running {
        BaseThread* thread;
        ~Running() {
            thread->m_alive = false;
            thread->OnExit();
        }
    } const running{static_cast<BaseThread*>(thread)};

    currentThread = running.thread;
    running.thread->m_alive = true;
    running.thread->m_id = ThisThread::GetId();
    running.thread->Entry();
    return nullptr;
}

void BaseThread::forgetThread() {
    m_handle = {};
    m_id = kNoThread;
}
