#pragma once

namespace test {

/// What holds for as long as an object lives, a watch or a stand-in for the system, is neither copied nor moved: a copy
/// would end it twice.
class Scoped {
public:
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

protected:
    Scoped() = default;
    ~Scoped() = default;
};

}  // namespace test
