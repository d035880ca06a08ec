// gtest/internal/custom/gtest-port.h -- GoogleTest's port hook for the Windows build. The toolchain's win32
// thread model has no std::mutex, which GoogleTest's Notification is built on; this one waits on an atomic
// flag instead. GoogleTest uses it only to start threads of its own helpers, which these tests never make.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
public:
    Notification() : notified_(false) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    void Notify() { notified_.store(true); }
    void WaitForNotification() {
        while (!notified_.load()) {
        }
    }

private:
    std::atomic<bool> notified_;
};

}  // namespace internal
}  // namespace testing
