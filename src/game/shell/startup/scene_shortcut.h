#pragma once

#include "engine/core/core.h"

namespace busline {

/// Opens a scene as soon as the endpoints document has come or been given up on, skipping the usual road to it.
class SceneShortcut : public Component {
public:
    std::string target;

private:
    void OnStart() override { Start(Open()); }
    Routine Open() const;
};

}  // namespace busline
