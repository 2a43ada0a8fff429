#pragma once

#include <pthread.h>

#include <cstdint>
#include <memory>

#include "net/thread/Closure.h"

// A thread that runs a closure or a plain function. It goes through the states of BaseThread, and is joined when it is
// destroyed.
class Thread {
public:
    using Function = void (*)(void* context, std::uint64_t parameter);
    using Body = std::unique_ptr<Closure<void>>;

    Thread();
    Thread(Function function, void* context, std::uint64_t parameter);
    explicit Thread(Body closure);
    virtual ~Thread();

    // Replace the body. Fatal while the thread is joinable.
    void Initialize(Function function, void* context, std::uint64_t parameter);
    void Initialize(Body closure);
    void SetStackSize(std::size_t size);

    // Fatal without a body.
    bool Start();
    bool Join();
    bool StopAndWaitForExit();
    // The thread runs on by itself, and this object is as new.
    bool Detach();

    void SendStopRequest();
    bool IsStopRequested() const;
    bool IsAlive() const;
    bool IsJoinable() const;
    pthread_t GetHandle() const;
    int GetId() const;

private:
    class Impl;

    virtual void Entry() {}

    std::unique_ptr<Impl> m_impl;
};
