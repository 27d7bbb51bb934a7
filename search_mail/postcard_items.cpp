/*
 * Computes rectangles for drawing, moving and resizing without keeping any state: the caller
 * passes the current place and stores the result. Dm_Handle_Places and Dm_Handle_Resize belong
 * together, since the array from the first supplies the fixed edges for the second.
 */
#include "search_mail/postcard_items.h"

#include <algorithm>

namespace {

// 210 + 150 * 53 = 8160, the last horizontal line.
constexpr float kLastRowY = kDmGridTop + kDmGridStep * (kDmGridRows - 1);
constexpr float kMinimumSide = 10;

}  // namespace

bool Dm_In_Drawing_Area(float x, float y)
{
    return kDmGridLeft < x && x < kDmGridRight && kDmGridTop < y && y < kLastRowY;
}

DmRect Dm_Band_Grow(const DmRect& band, float x, float y)
{
    DmRect grown = band;
    // A point above or left of the corner leaves that side at its last size.
    if (band.top < y)
        grown.height = y - band.top;
    if (band.left < x)
        grown.width = x - band.left;
    return grown;
}

DmRect Dm_Drag(const DmRect& place, float x, float y, const QPointF& grab)
{
    DmRect moved = place;
    // With top 300, grab 50 and y -100 the sum is 150, which is raised to 210.
    moved.top = std::max(place.top + y - static_cast<float>(grab.y()), static_cast<float>(kDmGridTop));
    moved.left = std::max(place.left + x - static_cast<float>(grab.x()), static_cast<float>(kDmGridLeft));
    return moved;
}

std::array<QPointF, kDmHandleCount> Dm_Handle_Places(const DmRect& place)
{
    const float half = kDmHandleSize / 2;
    const float left = place.left - half;
    const float centre = place.left + place.width / 2 - half;
    const float right = place.left + place.width - half;
    const float top = place.top - half;
    const float middle = place.top + place.height / 2 - half;
    const float bottom = place.top + place.height - half;
    return {QPointF(left, top),     QPointF(centre, top),  QPointF(right, top),     QPointF(left, middle),
            QPointF(right, middle), QPointF(left, bottom), QPointF(centre, bottom), QPointF(right, bottom)};
}

DmRect Dm_Handle_Resize(int handle, const DmRect& place, float px, float py,
                        const std::array<QPointF, kDmHandleCount>& handles)
{
    // These are handle corners, 37.5 less than the item's edges: top 300 and height 600 give b6 =
    // 862.5, so py = 400 yields height 462.5.
    const auto t1 = static_cast<float>(handles[1].y());
    const auto b6 = static_cast<float>(handles[6].y());
    const auto l3 = static_cast<float>(handles[3].x());
    const auto r4 = static_cast<float>(handles[4].x());
    // Handles 3 and 4 set neither vertical flag, and 1 and 6 neither horizontal one; a corner
    // handle sets one of each.
    const bool moves_top = handle <= 2;
    const bool moves_bottom = handle >= 5;
    const bool moves_left = handle == 0 || handle == 3 || handle == 5;
    const bool moves_right = handle == 2 || handle == 4 || handle == 7;

    DmRect resized = place;
    // Keeps the old size when the new one is 10 or less, negative values included; the top or left
    // has already moved by then.
    const auto take = [](float& side, float value) {
        if (value > kMinimumSide)
            side = value;
    };
    if (moves_top) {
        resized.top = py;
        take(resized.height, b6 - py);
    }
    if (moves_bottom)
        take(resized.height, py - t1);
    if (moves_left) {
        resized.left = px;
        take(resized.width, r4 - px);
    }
    if (moves_right)
        take(resized.width, px - l3);
    return resized;
}
