#pragma once

#include "base/ArenaGrade.h"
#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"

/// The grade that the player had before the server lowered it, and the one that they have now.
class GradeDownStruc : public engine::Object {
public:
    static GradeDownStruc* create() { return engine::make<GradeDownStruc>(); }

    ArenaGrade getPreGrade() const { return m_preGrade; }
    void setPreGrade(ArenaGrade grade) { m_preGrade = grade; }
    ArenaGrade getNowGrade() const { return m_nowGrade; }
    void setNowGrade(ArenaGrade grade) { m_nowGrade = grade; }

private:
    ArenaGrade m_preGrade = 0;
    ArenaGrade m_nowGrade = 0;
};
