#pragma once

#include <span>
#include <string_view>

namespace kelvio {

struct EmbeddedPicture {
    std::string_view name;
    double width, height;       // Design units.
    std::string_view commands;  // A QPicture's data, through qCompress.
};

// Sorted by name. The build generates the definition from assets/svg.
std::span<const EmbeddedPicture> embeddedPictures();

}  // namespace kelvio
