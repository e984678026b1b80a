/*
 * Declares three services whose requests end up in the call record they inherit; the dependency
 * check and the social start also answer, one frame later.
 */
#pragma once

#include "engine/core/operation.h"
#include "kits/services/service.h"

// The services that only listen.
namespace busline {

class Analytics final : public Service {
public:
    static Analytics& Get() { return Engine::Get<Analytics>(); }

    void Initialize(const std::string& key) { Record("initialize " + key); }
};

class CrashReporting final : public Service {
public:
    static constexpr int kAvailable = 0;

    static CrashReporting& Get() { return Engine::Get<CrashReporting>(); }

    // Read when the answer is delivered, not when the check is asked for, so a change made in
    // between still counts.
    int dependencyStatus = kAvailable;  ///< What the check will find.

    Operation<int> CheckDependencies();
    void ReportUncaughtExceptionsAsFatal() { Record("report uncaught exceptions as fatal"); }
};

class Social final : public Service {
public:
    static Social& Get() { return Engine::Get<Social>(); }

    bool IsInitialized() const { return isInitialized; }
    Operation<> Initialize();
    void ActivateApp() { Record("activate"); }

private:
    bool isInitialized = false;
};

}  // namespace busline
