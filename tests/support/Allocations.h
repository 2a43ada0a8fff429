#pragma once

#include <cstddef>

#include "tests/support/Scoped.h"

// The largest single allocation that the program makes with operator new, on any thread, while a watch lives. A program
// that uses it gets an operator new and delete that count and keep their meaning. One watch at a time.
class AllocationWatch : test::Scoped {
public:
    AllocationWatch();
    ~AllocationWatch();

    std::size_t largest() const;
};
