#pragma once

// Base of a class with one instance, made on first use and kept until the process ends:
//
//     class SoundController : public Singleton<SoundController> {
//         friend Singleton;
//         SoundController();
//
// The instance is never destroyed, so it stays usable from other threads and from exit handlers. A constructor must not
// ask for its own instance, directly or through another one. The three accessors are the same; scripts know a class by
// one of them.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        static T* const instance = made() = new T;
        return instance;
    }
    static T* GetInstance() { return getInstance(); }
    static T* sharedInstance() { return getInstance(); }
    // The instance, or null while nothing has asked for it. Main thread only.
    static T* ifMade() { return made(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static T*& made() {
        static T* instance = nullptr;
        return instance;
    }
};
