#pragma once

#include "imaging/blur/image_data.h"

#include <vector>

namespace vexo {

// The weights from the outermost tap in to the centre; with their mirror image they add up to 1. A size below 1 asks
// for as many taps as matter in eight bits.
std::vector<float> MakeGaussianKernel(int kernelSize, double radius);

// Both are 32-bit, and may be the same. Needs SSE2. False when the progress routine gave up.
bool ImageDataGaussianBlur(TImageData& source, TImageData& target, int kernelSize, double radius,
                           const TImageProgress& progress = {});

bool CanUseSSEBlur();

} // namespace vexo
