#pragma once

#include <cstdint>

#include "content/ContentOperation.h"

namespace tankyard {

// How many bytes a content key still needs from the network: 0 when its package is on the
// device, else the package's size.
class ContentSizeOperation final : public ContentOperation {
public:
    // 0 until the operation has succeeded.
    int64_t Result() const { return result_; }

    void Succeed(int64_t bytes) {
        result_ = bytes;
        MarkSucceeded();
    }

private:
    int64_t result_ = 0;
};

}  // namespace tankyard
