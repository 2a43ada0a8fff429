#pragma once

#include <memory>

/// A number that a memory editor cannot find by its value: it is stored scrambled, and moves with every write.
class MaskedInt {
public:
    int get() const { return m_cell ? *m_cell ^ kMask : 0; }
    void set(int value) { m_cell = std::make_unique<int>(value ^ kMask); }

private:
    static constexpr int kMask = 0x5A3C96E1;

    std::unique_ptr<int> m_cell;
};
