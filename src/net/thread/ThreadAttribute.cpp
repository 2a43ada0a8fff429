/*
 * Wraps a pthread_attr_t from initialisation to destruction; the setters that change it abort on
 * failure, and each setter returns the object for chaining.
 */
#include "net/thread/ThreadAttribute.h"

#include "net/thread/FatalError.h"

ThreadAttribute::ThreadAttribute() {
    CheckErrnoError(__PRETTY_FUNCTION__, pthread_attr_init(&m_attributes));
}

ThreadAttribute::~ThreadAttribute() {
    pthread_attr_destroy(&m_attributes);
}

ThreadAttribute& ThreadAttribute::SetName(std::string name) {
    m_name = std::move(name);
    return *this;
}

ThreadAttribute& ThreadAttribute::SetStackSize(std::size_t size) {
    // pthread_attr_setstacksize() refuses sizes below PTHREAD_STACK_MIN, which makes such a size
    // fatal here.
    CheckErrnoError(__PRETTY_FUNCTION__, pthread_attr_setstacksize(&m_attributes, size));
    return *this;
}

ThreadAttribute& ThreadAttribute::SetDetached(bool detached) {
    const int state = detached ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE;
    CheckErrnoError(__PRETTY_FUNCTION__, pthread_attr_setdetachstate(&m_attributes, state));
    return *this;
}
