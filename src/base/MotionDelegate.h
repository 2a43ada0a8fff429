#pragma once

/// How the device is turned, as a quaternion.
struct Attitude {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;
};

/// The device's attitude. This platform reports none, so it is always zero.
class MotionDelegate {
public:
    void startUpdate() {}
    void stopUpdate() {}
    Attitude getNowQuaternion() const { return {}; }
};
