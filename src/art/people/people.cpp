/*
 * Builds people from a table of looks, each as a body and four separate limbs that can swing about
 * their pivots. Everything is modelled at one common height and scaled through a single transform.
 * Limbs are modelled for the side of positive x, with their pivot at the origin, and mirrored for
 * the other side. The result is cached by look, and a standing figure is merged from the same
 * parts.
 */
#include "art/people/people.h"

#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

enum class Dress { Trousers, Shorts, Sarong, Sari, Frock };
enum class Hair { Short, Bun, Plaits, Cap, SunHat };
enum class Load { None, Satchel, Bag, Parasol };

// Colours are plain 0xRRGGBB numbers that go through `Hex` when painted.
struct Look {
    Dress dress;
    Hair hair;
    Load load;
    float height;
    uint32_t top;
    uint32_t bottom;
    uint32_t accent;  ///< Border, tie, hat and whatever is carried.
    uint32_t skin;
    uint32_t hairColor = 0x1A1512;
};

// The array's size is fixed by the header. A row too many does not compile, but a missing one does
// and would leave a person of height zero.
constexpr std::array<Look, kPersonLookCount> kLooks{{
    {Dress::Sarong, Hair::Short, Load::None, 1.74f, 0xF6F3EA, 0x2358A8, 0xF2C94C, 0xA86B40},
    {Dress::Sari, Hair::Bun, Load::None, 1.64f, 0xF2B632, 0xD6245A, 0xF7D060, 0xB87A4C},
    {Dress::Shorts, Hair::Short, Load::Satchel, 1.32f, 0xFFFFFF, 0x1F3A8A, 0xD8342C, 0xB57A4E},
    {Dress::Frock, Hair::Plaits, Load::Satchel, 1.36f, 0xFFFFFF, 0xFFFFFF, 0x1F6FC4, 0xA86B40},
    {Dress::Trousers, Hair::Short, Load::Bag, 1.78f, 0x8FC4EE, 0x2B3040, 0x5A3418, 0x96603A},
    {Dress::Sari, Hair::Bun, Load::Parasol, 1.62f, 0xFFFFFF, 0x0FA396, 0xF06AA0, 0xC48A5A},
    {Dress::Trousers, Hair::Cap, Load::None, 1.76f, 0xE5482D, 0x3A5F96, 0xF4F4F4, 0x8A5532},
    {Dress::Frock, Hair::Bun, Load::Bag, 1.66f, 0xFFD34E, 0x7A3FB0, 0xE86A2A, 0xB87A4C},
    {Dress::Sarong, Hair::Short, Load::Bag, 1.68f, 0xE8DDBF, 0x8E2A2A, 0xD9B26A, 0x8A5532, 0xD5D5D5},
    {Dress::Shorts, Hair::SunHat, Load::Satchel, 1.82f, 0x23B9A4, 0xCDB88A, 0xEFD9A0, 0xEBB892, 0xA9743C},
    {Dress::Sari, Hair::Bun, Load::Bag, 1.6f, 0x8E1F5A, 0xF58A1F, 0x8E1F5A, 0x96603A},
    {Dress::Trousers, Hair::Plaits, Load::None, 1.66f, 0xF27FB2, 0x28406E, 0xFFFFFF, 0xC48A5A},
    {Dress::Sarong, Hair::Cap, Load::None, 1.72f, 0x3FA55A, 0xF0E6CC, 0xC0392B, 0x7A4A2C},
    {Dress::Frock, Hair::SunHat, Load::None, 1.7f, 0xFF7059, 0xFF7059, 0xFFF3D0, 0xE6AE86, 0x6A3A1A},
    {Dress::Trousers, Hair::Short, Load::Satchel, 1.6f, 0xFFFFFF, 0xF4F4F4, 0x7A1F2E, 0xA86B40},
    {Dress::Sari, Hair::Bun, Load::Parasol, 1.56f, 0xF4F1E8, 0xE6E0F5, 0x3A4FB0, 0xA86B40, 0xC9C9C9},
}};

// Everyone is drawn 1.7 m tall and then scaled.
constexpr float kDrawnHeight = 1.7f;
constexpr Vec3 kShoulder{0.215f, 1.34f, 0};
// Legs are modelled from this point, so a height above the ground turns into that height minus
// 0.86 there.
constexpr Vec3 kHip{0.085f, 0.86f, 0};
constexpr Vec3 kHead{0, 1.565f, 0.01f};

bool WearsLongSkirt(const Look& look) { return look.dress == Dress::Sarong || look.dress == Dress::Sari; }

/// A band of the trunk or a skirt, through (half width, height) points.
void AddBand(MeshBuilder& mesh, uint32_t color, std::initializer_list<Vec2> profile, float depth = 0.66f) {
    // Squeezes the round band from front to back, as a body is wider than it is deep.
    const auto flattened = mesh.At(Vec3{0}, kNoRotation, {1, 1, depth});
    mesh.Paint(Hex(color)).Lathe(std::span(profile.begin(), profile.size()), 6);
}

void AddClothes(MeshBuilder& mesh, const Look& look) {
    AddBand(mesh, look.top, {{0.19f, 0.92f}, {0.185f, 1.08f}, {0.235f, 1.37f}, {0.04f, 1.44f}});
    if (WearsLongSkirt(look)) {
        // The border ends at height 0.24 with half width 0.223, exactly where the skirt above it
        // begins, so the two meet without a step.
        AddBand(mesh, look.accent, {{0.225f, 0.14f}, {0.223f, 0.24f}}, 0.9f);
        // The waist ends at 1.02 with a half width of 0.14. The top is about 0.187 wide there and
        // hides the edge.
        AddBand(mesh, look.bottom, {{0.223f, 0.24f}, {0.215f, 0.84f}, {0.14f, 1.02f}}, 0.9f);
    } else if (look.dress == Dress::Frock) {
        AddBand(mesh, look.bottom, {{0.29f, 0.48f}, {0.215f, 0.88f}, {0.15f, 1.02f}}, 0.85f);
    } else {
        // Just the hips; the cloth of the legs belongs to the limbs, so that it moves with them.
        AddBand(mesh, look.bottom, {{0.2f, 0.76f}, {0.188f, 0.93f}});
    }
    if (look.dress == Dress::Sari) {
        // The sash rises from the waist across the chest, passes over the shoulder at negative x
        // and hangs down the back to 0.7.
        mesh.Paint(Hex(look.bottom))
            .Pipe({{0.11f, 0.94f, 0.08f},
                   {0, 1.18f, 0.135f},
                   {-0.11f, 1.37f, 0.12f},
                   {-0.14f, 1.42f, -0.06f},
                   {-0.12f, 1.28f, -0.16f},
                   {-0.12f, 0.7f, -0.19f}},
                  0.075f, 3);
    } else if (look.load == Load::Satchel && look.top == 0xFFFFFF) {
        // The tie needs a satchel and a top of exactly 0xFFFFFF, so the satchel look with the
        // 0x23B9A4 shirt has none.
        mesh.Paint(Hex(look.accent)).Triangle({0.035f, 1.12f, 0.135f}, {0, 1.39f, 0.155f}, {-0.035f, 1.12f, 0.135f});
    }
}

void AddHead(MeshBuilder& mesh, const Look& look) {
    const auto at = mesh.At(kHead);
    // The neck starts at 1.565 - 0.17 = 1.395, below the top's upper edge at 1.44, so no gap shows
    // at the collar.
    mesh.Paint(Hex(look.skin))
        .Lathe(std::array<Vec2, 4>{{{0.045f, -0.17f}, {0.055f, -0.12f}, {0.112f, -0.06f}, {0.115f, 0.07f}}}, 6);
    mesh.Paint(Hex(0x16110E)).Mirrored([&] {
        mesh.Quad({0.056f, -0.005f, 0.086f}, {0.056f, 0.025f, 0.086f}, {0.03f, 0.025f, 0.101f},
                  {0.03f, -0.005f, 0.101f});
    });
    // This paint also serves the bun and the plaits below; the two hats set their own.
    mesh.Paint(Hex(look.hairColor));
    {
        // Tilting the front up bares the forehead and brings the hair down at the back.
        const auto tilted = mesh.At({0, 0.015f, -0.005f}, Euler(-24, 0, 0));
        mesh.Lathe(std::array<Vec2, 3>{{{0.135f, 0}, {0.118f, 0.095f}, {0, 0.135f}}}, 6);
    }
    switch (look.hair) {
        case Hair::Short: break;
        case Hair::Bun: mesh.Ellipsoid({0, -0.02f, -0.145f}, Vec3{0.075f}, 4); break;
        case Hair::Plaits:
            mesh.Mirrored([&] { mesh.Pipe({{0.08f, 0.02f, -0.08f}, {0.11f, -0.34f, -0.16f}}, 0.035f, 3); });
            break;
        case Hair::Cap:
            mesh.Paint(Hex(look.accent)).Lathe(std::array<Vec2, 3>{{{0.15f, 0.06f}, {0.125f, 0.14f}, {0, 0.165f}}}, 6);
            mesh.Box({0, 0.068f, 0.15f}, {0.15f, 0.014f, 0.12f});
            break;
        case Hair::SunHat:
            // The profile starts on the axis beneath the brim, which gives the hat an underside.
            mesh.Paint(Hex(look.accent))
                .Lathe(std::array<Vec2, 5>{{{0, 0.07f}, {0.25f, 0.05f}, {0.135f, 0.09f}, {0.115f, 0.17f}, {0, 0.18f}}},
                       7);
            break;
    }
}

// Draws what moves with the body. A bag is added by `AddArm`, so that it swings with the hand.
void AddLoad(MeshBuilder& mesh, const Look& look) {
    mesh.Paint(Hex(look.accent));
    if (look.load == Load::Satchel) mesh.Box({0, 1.16f, -0.19f}, {0.28f, 0.36f, 0.14f});
    if (look.load != Load::Parasol) return;
    // The foot of the stick has to meet the raised hand: shoulder plus hand offset in `AddArm` is
    // (0.24, 1.14, 0.29), right beside this point. Change both together.
    const auto held = mesh.At({0.24f, 1.12f, 0.26f}, Euler(-14, 0, 10));
    mesh.Lathe(std::array<Vec2, 4>{{{0, 0.82f}, {0.48f, 0.72f}, {0.28f, 0.87f}, {0, 0.93f}}}, 7, Shading::Flat);
    mesh.Paint(Hex(0x30281F)).Pipe({Vec3{0}, {0, 0.85f, 0}}, 0.012f, 3);
}

void AddLimb(MeshBuilder& mesh, Color color, Vec3 from, Vec3 to, Vec2 radii) {
    // A lathe grows along y. The quarter turn lays that axis along forward, which `LookRotation`
    // then points at `to`, so the two ends must differ.
    const auto along = mesh.At(from, LookRotation(to - from) * Euler(90, 0, 0));
    mesh.Paint(color).Lathe(std::array<Vec2, 2>{{{radii[0], 0}, {radii[1], Distance(from, to)}}}, 4);
}

void AddArm(MeshBuilder& mesh, const Look& look, bool isCarrying) {
    const Vec3 elbow{0.035f, -0.26f, -0.01f};
    const Vec3 hand =
        isCarrying && look.load == Load::Parasol ? Vec3{0.025f, -0.2f, 0.29f} : Vec3{0.045f, -0.58f, 0.04f};
    AddLimb(mesh, Hex(look.top), {-0.03f, 0.05f, 0}, elbow, {0.066f, 0.062f});
    // Begins slightly above the elbow, so that the forearm overlaps the sleeve.
    AddLimb(mesh, Hex(look.skin), elbow + kUp * 0.02f, hand, {0.05f, 0.038f});
    // The bag is 0.27 high and centred 0.13 below the hand, so the hand is at its upper edge.
    if (isCarrying && look.load == Load::Bag)
        mesh.Paint(Hex(look.accent)).Box(hand - kUp * 0.13f, {0.1f, 0.27f, 0.32f});
}

void AddLeg(MeshBuilder& mesh, const Look& look) {
    const Vec3 knee{0, -0.38f, 0.01f};
    const Vec3 ankle{0, 0.05f - kHip.y, 0};
    const bool hasTrousers = look.dress == Dress::Trousers;
    // Skirts and frocks hide the thigh, so it is left out. The knee is at 0.86 - 0.38 = 0.48, just
    // the height of the frock's hem, and the shin starts 0.04 above that.
    if (hasTrousers || look.dress == Dress::Shorts) AddLimb(mesh, Hex(look.bottom), Vec3{0}, knee, {0.112f, 0.088f});
    AddLimb(mesh, Hex(hasTrousers ? look.bottom : look.skin), knee + kUp * 0.04f, ankle,
            hasTrousers ? Vec2{0.088f, 0.068f} : Vec2{0.068f, 0.048f});
    // Half the shoe's height above the ground, so that the sole is at 0.
    mesh.Paint(Hex(0x33261E)).Box({0, 0.03f - kHip.y, 0.04f}, {0.1f, 0.06f, 0.22f});
}

PersonArt Build(const Look& look) {
    const float scale = look.height / kDrawnHeight;
    const auto model = [&](float side, const std::function<void(MeshBuilder&)>& add) {
        MeshBuilder mesh;
        // A `side` of -1 mirrors the part in x while the scale brings it to the person's height.
        const auto scaled = mesh.At(Vec3{0}, kNoRotation, Vec3{side, 1, 1} * scale);
        add(mesh);
        return Model{{mesh.Build(), MattPaint()}};
    };
    PersonArt person;
    person.height = look.height;
    person.shadow = ContactShadow({Vec2{-0.17f}, Vec2{0.17f}}, 0.3f);
    person.body = model(1, [&](MeshBuilder& mesh) {
        AddClothes(mesh, look);
        AddHead(mesh, look);
        AddLoad(mesh, look);
    });
    // The limbs are stored as left arm, right arm, left leg, right leg.
    for (const int isRight : {0, 1}) {
        const float side = isRight ? 1 : -1;
        const Vec3 toSide = Vec3{side, 1, 1} * scale;
        // The arm with the parasol keeps still, because the parasol itself is part of the body and
        // would not follow it.
        const float armSwing = isRight && look.load == Load::Parasol ? 0 : 24;
        // The pivot is mirrored and scaled like the mesh: at a height of 1.36 the scale is 0.8,
        // which puts the shoulders at x = 0.172 to either side and y = 1.072.
        person.limbs.at(isRight) = {model(side, [&](MeshBuilder& mesh) { AddArm(mesh, look, isRight); }),
                                    kShoulder * toSide, armSwing * side};
        // The sign is opposite to the arm's, so the arm and leg of one side swing against each
        // other. Long skirts allow a swing of 11 where other dress has 26.
        person.limbs.at(2 + isRight) = {model(side, [&](MeshBuilder& mesh) { AddLeg(mesh, look); }), kHip * toSide,
                                        (WearsLongSkirt(look) ? -11 : -26) * side};
    }
    return person;
}

}  // namespace

const PersonArt& Person(int look) {
    // Accepts any number. The cast turns a negative look into a large one before the remainder:
    // with 16 looks, 17 gives 1 and -1 gives 15.
    const size_t index = static_cast<size_t>(look) % kLooks.size();
    // The pointer returned here is temporary, so the reference stays valid through the copy that
    // the cache keeps.
    return *Cached(fmt::format("person {}", index),
                   [index] { return std::make_shared<const PersonArt>(Build(kLooks[index])); });
}

Model StandingPerson(int look) {
    // Copies the body, as the cached person is shared and must not change. The limbs are then
    // added at their pivots without any swing, and the shadow is left out.
    Model whole = Person(look).body;
    for (const LimbArt& limb : Person(look).limbs) Merge(whole, limb.model, {limb.pivot});
    return whole;
}

}  // namespace busline::art
