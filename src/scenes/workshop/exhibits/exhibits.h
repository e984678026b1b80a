#pragma once

#include <span>

#include "scenes/workshop/stand.h"

namespace busline::workshop {

/// One entry of the workshop's list. It is built afresh, alone on the test ground, each time that it is opened.
struct Exhibit {
    const char* title;
    const char* icon;
    const char* hint;
    void (*build)(const Stand&);
};

std::span<const Exhibit> DrivingExhibits();
std::span<const Exhibit> CameraExhibits();
std::span<const Exhibit> ContentExhibits();
std::span<const Exhibit> ToolExhibits();
std::span<const Exhibit> InterfaceExhibits();

}  // namespace busline::workshop
