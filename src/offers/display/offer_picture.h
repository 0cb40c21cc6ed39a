#pragma once

#include <memory>

namespace vexo {

class TPngImage;

// A picture of the offers. It never changes once it is loaded, so items share it; null stands for none.
using TOfferPicture = std::shared_ptr<const TPngImage>;

} // namespace vexo
