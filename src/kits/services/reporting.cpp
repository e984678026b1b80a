/*
 * Each call returns a fresh operation and gives a copy to the delayed answer, which completes it
 * next frame.
 */
#include "kits/services/reporting.h"

namespace busline {

Operation<int> CrashReporting::CheckDependencies() {
    Record("check dependencies");
    const Operation<int> check;
    Later(this, [this, check] { check.Succeed(dependencyStatus); });
    return check;
}

Operation<> Social::Initialize() {
    Record("initialize");
    const Operation<> start;
    Later(this, [this, start] {
        // Set first, so whoever `Succeed` wakes finds `IsInitialized` true.
        isInitialized = true;
        start.Succeed();
    });
    return start;
}

}  // namespace busline
