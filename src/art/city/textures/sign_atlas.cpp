/*
 * Lays out and paints the name boards of a town in one square texture, four boards to a row. Board
 * numbers tie the two halves together: `Paint` fills boards in the order shops, adverts,
 * factories, fuel, stops, landmarks, and the lookups turn the same numbers into texture
 * coordinates. The boards before the stops are the same for any town, so their lookups are static.
 * Those for stops and landmarks depend on the layout, which must outlive the atlas and keep its
 * number of stops.
 */
#include "art/city/textures/sign_atlas.h"

#include <array>
#include <span>
#include <stdexcept>

#include "art/tools/painter.h"
#include "engine/text/paint_text.h"

namespace busline::art {
namespace {

constexpr int kSide = 1024;
constexpr Vec2 kBoard{256, 64};
constexpr size_t kAcross = 4;
// Four boards across and 1024 / 64 = 16 rows fill the texture exactly. Change this together with
// the side or the size of a board.
constexpr size_t kCapacity = 64;

struct Wording {
    std::string_view english;
    std::string_view sinhala;
    std::string_view icon;
    // Read for shops alone, so the other lists leave it at its default.
    Trade trade = Trade::Office;
};

struct Paintwork {
    Color ground;
    Color ink;
    Color accent;
};

// An entry's place in the list is its board number. Adding one moves the boards after it and takes
// a place from the stops and landmarks.
constexpr Wording kShops[]{
    {"NIMAL STORES", "නිමල් ස්ටෝර්ස්", "shopping_cart", Trade::Grocer},
    {"CITY PHARMACY", "නගර ඔසුසල", "local_pharmacy", Trade::Chemist},
    {"SUNRISE BAKERY", "හිරු බේකරිය", "cake", Trade::TeaRoom},
    {"TEA ROOM", "තේ කඩය", "local_cafe", Trade::TeaRoom},
    {"LOTUS TEXTILES", "නෙළුම් රෙදිපිළි", "local_florist", Trade::Draper},
    {"BOOK SHOP", "පොත් හල", "book", Trade::Grocer},
    {"RICE & CURRY", "බත් කඩය", "restaurant", Trade::TeaRoom},
    {"PHONE CENTRE", "දුරකථන සේවා", "smartphone", Trade::Gadgets},
    {"HARDWARE", "යකඩ බඩු", "build", Trade::Ironmonger},
    {"GOLD HOUSE", "රන් ආභරණ", "star", Trade::Office},
    {"FRESH FRUIT", "නැවුම් පලතුරු", "spa", Trade::Fruiterer},
    {"SALON KUMARI", "කුමාරි සැලෝන්", "content_cut", Trade::Office},
    {"PHOTO STUDIO", "ඡායාරූප ශාලාව", "photo_camera", Trade::Office},
    {"CYCLE REPAIRS", "පාපැදි වැඩපොළ", "directions_bike", Trade::Ironmonger},
    {"TOWN BANK", "නගර බැංකුව", "account_balance", Trade::Office},
    {"POST OFFICE", "තැපැල් කාර්යාලය", "mail", Trade::Office},
    {"SAMAN TAILORS", "සමන් ටේලර්ස්", "content_cut", Trade::Draper},
    {"WATCH HOUSE", "ඔරලෝසු සාප්පුව", "watch", Trade::Gadgets},
    {"COOL SPOT", "සිසිල් බීම", "local_drink", Trade::Fruiterer},
    {"ELECTRICALS", "විදුලි උපකරණ", "flash_on", Trade::Gadgets},
    {"SPICE GARDEN", "කුළුබඩු", "whatshot", Trade::Grocer},
    {"GUEST HOUSE", "තානායම", "hotel", Trade::TeaRoom},
    {"MUSIC CORNER", "සංගීත භාණ්ඩ", "music_note", Trade::Gadgets},
    {"VEGETABLES", "එළවළු කඩය", "shopping_basket", Trade::Fruiterer},
    {"SAREE PALACE", "සාරි මැදුර", "card_giftcard", Trade::Draper},
    {"EYE CARE", "ඇස් කණ්ණාඩි", "visibility", Trade::Chemist},
    {"GROCERY", "සිල්ලර බඩු", "store", Trade::Grocer},
    {"PRINT SHOP", "මුද්‍රණාලය", "print", Trade::Office},
};
constexpr Wording kAdverts[]{
    {"HILL MIST TEA", "කඳුකර තේ", "local_cafe"},
    {"GO BY BUS", "බසයෙන් යමු", "directions_bus"},
    {"KING COCONUT", "තැඹිලි බොමු", "wb_sunny"},
    {"VISIT THE COAST", "වෙරළට එන්න", "beach_access"},
};
constexpr Wording kFactories[]{
    {"RICE MILL", "සහල් මෝල", "grain"},
    {"COIR WORKS", "කොහු මෝල", "settings"},
    {"WAREHOUSE", "ගබඩාව", "local_shipping"},
};
constexpr Wording kFuel{"FILLING STATION", "ඉන්ධන පිරවුම්හල", "local_gas_station"};

// With 28 shops, 4 adverts and 3 factories, adverts start at 28, factories at 32, the fuel board
// is 35 and stops start at 36. That leaves 28 boards for stops and landmarks.
constexpr size_t kFirstAdvert = std::size(kShops);
constexpr size_t kFirstFactory = kFirstAdvert + std::size(kAdverts);
constexpr size_t kFuelBoard = kFirstFactory + std::size(kFactories);
constexpr size_t kFirstStop = kFuelBoard + 1;

constexpr std::array<Paintwork, 9> kPaintwork{{{Hex(0xD8302C), kWhite, Hex(0xFFE060)},
                                               {Hex(0xFCD030), Hex(0xA81818), Hex(0x202848)},
                                               {Hex(0x1860B8), kWhite, Hex(0xFFE060)},
                                               {Hex(0x188848), kWhite, Hex(0xFFF0A0)},
                                               {Hex(0xFCF6E8), Hex(0x1848A0), Hex(0xD02828)},
                                               {Hex(0x782878), kWhite, Hex(0xFFD050)},
                                               {Hex(0xF07820), kWhite, Hex(0x402010)},
                                               {Hex(0x182440), Hex(0xFFD050), kWhite},
                                               {Hex(0x10A0A8), kWhite, Hex(0x10303C)}}};
constexpr Paintwork kStopPaint{Hex(0x14489C), kWhite, Hex(0xFFD84C)};
constexpr Paintwork kLandmarkPaint{Hex(0x6C1C24), Hex(0xFFE090), kWhite};

// The top left corner in bitmap pixels, with rows counted downwards: board 5 is the second in the
// second row, at (256, 64).
Vec2 CornerOf(size_t board) { return Vec2(board % kAcross, board / kAcross) * kBoard; }

// Texture coordinates count upwards from the bottom, so the rows are turned over. The rectangle is
// one pixel smaller on each side, to keep filtering from drawing in the next board: board 5 spans
// 257 to 511 across and 897 to 959 up, divided by 1024.
Rect UvOf(size_t board) {
    const Vec2 corner = CornerOf(board);
    return {Vec2{corner.x + 1, kSide - corner.y - kBoard.y + 1} / float{kSide},
            Vec2{corner.x + kBoard.x - 1, kSide - corner.y - 1} / float{kSide}};
}

// `end` is the number after the last board of the group.
Rect AnyOf(Rng& rng, size_t first, size_t end) { return UvOf(rng.Int(static_cast<int>(first), static_cast<int>(end))); }

void PaintBoard(Bitmap& bitmap, size_t board, const Wording& wording, const Paintwork& paint) {
    const Vec2 corner = CornerOf(board);
    const auto box = [&](Vec2 min, Vec2 max) { return Rect{corner + min, corner + max}; };
    // The whole board takes the colour of the border first; the ground then covers all but 3
    // pixels around the edge.
    FillRect(bitmap, box({0, 0}, kBoard), Lerp(paint.ground, paint.ink, 0.6f));
    FillRect(bitmap, box({3, 3}, kBoard - 3.0f), paint.ground, 4);
    // Without an icon, as on landmarks, the lettering starts further left and uses the free room.
    const float left = wording.icon.empty() ? 8 : 52;
    PaintText(bitmap, wording.icon, box({8, 10}, {52, 54}), paint.accent,
              {.font = Font::Icons, .size = 40, .fit = Fit::Overflow});
    PaintText(bitmap, wording.sinhala, box({left, 0}, {248, 42}), paint.ink,
              {.font = Font::Sinhala, .weight = Weight::Bold, .size = 28, .wraps = false, .isRich = false});
    PaintText(bitmap, wording.english, box({left, 37}, {248, 62}), paint.accent,
              {.weight = Weight::Heavy, .size = 19, .wraps = false, .isRich = false});
}

}  // namespace

SignAtlas::SignAtlas(const MapLayout& layout) : layout(layout) {
    // Checked here because the lookups don't check: a board past the last row would get
    // coordinates outside the texture.
    if (kFirstStop + layout.stops.size() + layout.landmarks.size() > kCapacity) {
        throw std::runtime_error("the town has more stops and landmarks than name boards");
    }
}

// Number 30 gives 30 % 28 = 2, the third shop. The trade comes along so that the shop front can
// match its board.
SignAtlas::Shop SignAtlas::NthShop(size_t number) {
    const size_t board = number % kFirstAdvert;
    return {UvOf(board), kShops[board].trade};
}

Rect SignAtlas::AnyAdvert(Rng& rng) { return AnyOf(rng, kFirstAdvert, kFirstFactory); }
Rect SignAtlas::AnyFactory(Rng& rng) { return AnyOf(rng, kFirstFactory, kFuelBoard); }
Rect SignAtlas::FuelStation() { return UvOf(kFuelBoard); }
Rect SignAtlas::Stop(size_t index) const { return UvOf(kFirstStop + index); }
// Landmarks follow the stops: in a town of 10 stops, landmark 2 is on board 36 + 10 + 2 = 48.
Rect SignAtlas::Landmark(size_t index) const { return Stop(layout.stops.size() + index); }

// Must go through the lists in the order of the `kFirst...` constants, or the lookups would show
// the wrong names. Boards left over stay grey.
Bitmap SignAtlas::Paint() const {
    Bitmap bitmap(kSide, kSide, Grey(0.5f));
    size_t board = 0;
    for (const auto& list : std::array<std::span<const Wording>, 3>{kShops, kAdverts, kFactories}) {
        for (const Wording& wording : list) {
            // The paintwork goes round by board number, so neighbours in the list differ in
            // colour: board 10 takes scheme 1.
            PaintBoard(bitmap, board, wording, kPaintwork[board % kPaintwork.size()]);
            ++board;
        }
    }
    PaintBoard(bitmap, board++, kFuel, kPaintwork[0]);
    for (const MapLayout::Stop& stop : layout.stops) {
        PaintBoard(bitmap, board++, {stop.name.english, stop.name.sinhala, "directions_bus"}, kStopPaint);
    }
    for (const MapLayout::Landmark& landmark : layout.landmarks) {
        PaintBoard(bitmap, board++, {landmark.name.english, landmark.name.sinhala}, kLandmarkPaint);
    }
    return bitmap;
}

}  // namespace busline::art
