#pragma once
// Where a picture shows: a plate's top or a floating screen's face. It holds one child per
// picture of the list, named after it, and shows only the one set last.
#include <string>

#include "engine/scene/component.h"

namespace tenfold {

class PictureFace final : public engine::Component {
public:
    // Shows the child named `picture` and hides the others; an unknown name shows none.
    void Show(const std::string& picture);
    const std::string& shown() const { return shown_; }

private:
    std::string shown_;
};

} // namespace tenfold
