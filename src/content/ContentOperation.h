#pragma once

#include <algorithm>
#include <cmath>

namespace tankyard {

// An asynchronous operation of the content delivery. It runs until it is done, then stays
// succeeded or failed. Its completion fraction is always a finite number from 0 to 1.
//
// Callers hold operations as shared pointers to const and only read them; the delivery that
// started an operation is the only one that moves it on.
class ContentOperation {
public:
    enum class Status { Running, Succeeded, Failed };

    virtual ~ContentOperation() = default;

    bool IsDone() const { return status_ != Status::Running; }
    Status GetStatus() const { return status_; }
    float PercentComplete() const { return percentComplete_; }

    // Anything that is not a number counts as no progress.
    void SetPercentComplete(float fraction) {
        percentComplete_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    }
    void Fail() { status_ = Status::Failed; }

protected:
    void MarkSucceeded() {
        percentComplete_ = 1.0f;
        status_ = Status::Succeeded;
    }

private:
    Status status_ = Status::Running;
    float percentComplete_ = 0.0f;
};

// The progress of something the delivery waits for, such as one package's download.
class ContentProgressOperation final : public ContentOperation {
public:
    void Succeed() { MarkSucceeded(); }
};

}  // namespace tankyard
