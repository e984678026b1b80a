#pragma once

#include "art/tools/mesh_builder.h"

/// Shapes from which cars and trains are made. All are symmetrical about x = 0.
namespace busline::art {

inline constexpr Color kBlackTrim = Hex(0x1C1E23);
inline constexpr Color kBrightTrim = Hex(0xC9D0D8);

/// A cut across a body.
struct Station {
    float z;
    float halfWidth;
    float bottom;
    float top;
};

/// A closed body through stations listed from rear to front, its upper edges cut back by `shoulder`.
void AddHull(MeshBuilder& mesh, std::initializer_list<Station> stations, float shoulder);

/// A level rectangle.
struct Deck {
    float height;
    float halfWidth;
    float rear;
    float front;
};

/// Tapered walls with windows all round, under a slightly domed roof.
void AddCabin(MeshBuilder& mesh, const Deck& sill, const Deck& roof, int sideWindows);

/// An upright rectangle at `center`, facing forward (1) or backward (-1).
void AddEndPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, float facing);
/// Likewise on the right side; `size` is its length and height.
void AddSidePanel(MeshBuilder& mesh, Vec3 center, Vec2 size);
/// Makes the vertices added since `first` look like glass, lighter toward the top of their quads.
void Glaze(MeshBuilder& mesh, size_t first);

}  // namespace busline::art
