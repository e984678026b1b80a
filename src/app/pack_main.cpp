/*
 * Packs the content of one folder into another, handing the packer the map texture painter; an
 * exception prints one line and returns 1.
 */
#include <fmt/format.h>

#include "art/map_textures.h"
#include "engine/content/packer.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Usage: busline-pack SOURCE-FOLDER TARGET-FOLDER");
    busline::PackContent(argv[1], argv[2], busline::art::PaintMapTextures);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
