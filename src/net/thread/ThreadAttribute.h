#pragma once

#include <pthread.h>

#include <cstddef>
#include <string>

// A name and the POSIX attributes for a thread that is about to be made.
class ThreadAttribute {
public:
    ThreadAttribute();
    ThreadAttribute(const ThreadAttribute&) = delete;
    ThreadAttribute& operator=(const ThreadAttribute&) = delete;
    ~ThreadAttribute();

    ThreadAttribute& SetName(std::string name);
    ThreadAttribute& SetStackSize(std::size_t size);
    ThreadAttribute& SetDetached(bool detached);
    // Ordinary threads have no priority to set.
    ThreadAttribute& SetPriority(int /*priority*/) { return *this; }

    const std::string& name() const { return m_name; }
    const pthread_attr_t* attributes() const { return &m_attributes; }

private:
    std::string m_name;
    pthread_attr_t m_attributes;
};
