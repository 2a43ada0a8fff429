/*
 * Runs a body on a thread through Impl, a BaseThread that Thread owns and forwards to.
 * Initialize() stores either a closure or a function with its arguments, Start() launches it and
 * Entry() calls it on the new thread. After Join() the Impl stays for another start, while
 * Detach() gives it up, so that the thread and its former owner settle between them which one
 * deletes it.
 */
#include "net/thread/Thread.h"

#include <cerrno>

#include "net/thread/BaseThread.h"
#include "net/thread/FatalError.h"

class Thread::Impl final : public BaseThread {
public:
    ~Impl() override {
        // The running body uses the fields below, so they must not go before the thread has ended.
        if (IsJoinable()) Join();
    }

    void Initialize(Function function, void* context, std::uint64_t parameter, Body closure) {
        CheckNotJoinable();
        m_function = function;
        m_context = context;
        m_parameter = parameter;
        m_closure = std::move(closure);
    }

    bool HasBody() const { return m_closure || m_function; }

    bool Launch() {
        // An earlier run that ended has set the flag; left set, the end of the next run would
        // delete an Impl that the Thread still owns.
        if (!IsJoinable()) m_oneSideGone = false;
        return Start();
    }

    static void Detach(std::unique_ptr<Impl> impl) {
        impl->DoDetach();
        // Ownership is released first because leave() may delete the Impl.
        impl.release()->leave();
    }

private:
    void CheckNotJoinable() const {
        if (IsJoinable()) HandleErrnoError(__PRETTY_FUNCTION__, EINVAL);
    }

    void Entry() override {
        // A self-deleting closure is released before Run(), which deletes it; the unique_ptr would
        // otherwise delete it again. The next start then needs a new body.
        if (!m_closure) return m_function(m_context, m_parameter);
        (m_closure->IsSelfDelete() ? m_closure.release() : m_closure.get())->Run();
    }

    void OnExit() override {
        BaseThread::OnExit();
        // Last, since the object may be gone when this returns.
        leave();
    }

    // The thread leaves when it ends and the owner when it detaches, in either order; the second one cleans up.
    void leave() {
        if (m_oneSideGone.exchange(true)) delete this;
    }

    Function m_function = nullptr;
    void* m_context = nullptr;
    std::uint64_t m_parameter = 0;
    Body m_closure;
    std::atomic<bool> m_oneSideGone = false;
};

Thread::Thread() : m_impl(std::make_unique<Impl>()) {}

Thread::Thread(Function function, void* context, std::uint64_t parameter) : Thread() {
    Initialize(function, context, parameter);
}

Thread::Thread(Body closure) : Thread() {
    Initialize(std::move(closure));
}

Thread::~Thread() {
    if (IsJoinable()) Join();  // while m_impl is whole: the body may still be asking IsStopRequested()
}

void Thread::Initialize(Function function, void* context, std::uint64_t parameter) {
    m_impl->Initialize(function, context, parameter, nullptr);
}

void Thread::Initialize(Body closure) {
    m_impl->Initialize(nullptr, nullptr, 0, std::move(closure));
}

void Thread::SetStackSize(std::size_t size) {
    m_impl->SetStackSize(size);
}

bool Thread::Start() {
    if (!IsJoinable() && !m_impl->HasBody()) HandleErrnoError(__PRETTY_FUNCTION__, EINVAL);
    return m_impl->Launch();
}

bool Thread::Join() {
    return m_impl->Join();
}

bool Thread::StopAndWaitForExit() {
    return m_impl->StopAndWaitForExit();
}

bool Thread::Detach() {
    // The new Impl has no body, so the next Start() needs an Initialize() first.
    Impl::Detach(std::exchange(m_impl, std::make_unique<Impl>()));
    return true;
}

void Thread::SendStopRequest() {
    m_impl->SendStopRequest();
}

bool Thread::IsStopRequested() const {
    return m_impl->IsStopRequested();
}

bool Thread::IsAlive() const {
    return m_impl->IsAlive();
}

bool Thread::IsJoinable() const {
    return m_impl->IsJoinable();
}

pthread_t Thread::GetHandle() const {
    return m_impl->GetHandle();
}

int Thread::GetId() const {
    return m_impl->GetId();
}
