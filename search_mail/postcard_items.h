#pragma once

#include "search_mail/postcard_layout.h"

#include <QPointF>
#include <array>

// Drawing, dragging and resizing items on the layout frame, in twips of the
// frame (single precision).

// Whether a point lies in the drawing area, strictly between the ends of the
// first guide line and between the first and the last horizontal line.
bool Dm_In_Drawing_Area(float x, float y);
// The rubber band after a move to (x, y): its height and width reach the
// point when it lies below and right of the band's corner; the band never
// flips.
DmRect Dm_Band_Grow(const DmRect& band, float x, float y);

// The item dragged to the point (x, y inside the item) by its grab point:
// moved by the distance from the grab point, then its top raised to the first
// horizontal line (210) and its left to the first vertical line (60). There
// is no limit right or down.
DmRect Dm_Drag(const DmRect& place, float x, float y, const QPointF& grab);

// The eight resize handles, 75 twips square: 0 top left, 1 top middle, 2 top
// right, 3 middle left, 4 middle right, 5 bottom left, 6 bottom middle, 7
// bottom right. Their top-left corners put their centres on those points.
inline constexpr int kDmHandleCount = 8;
inline constexpr float kDmHandleSize = 75;
std::array<QPointF, kDmHandleCount> Dm_Handle_Places(const DmRect& place);

// The item resized by handle k dragged to (px, py) on the frame. The fixed
// edges are the handles' places when they were last shown: handle 1's top
// (T1), 6's top (B6), 3's left (L3) and 4's left (R4). Top and left follow the
// point where the handle moves them; a height or width is taken only when it
// is above 10 twips.
//
//   handle  top  left  height    width
//   0       py   px    B6 - py   R4 - px
//   1       py   -     B6 - py   -
//   2       py   -     B6 - py   px - L3
//   3       -    px    -         R4 - px
//   4       -    -     -         px - L3
//   5       -    px    py - T1   R4 - px
//   6       -    -     py - T1   -
//   7       -    -     py - T1   px - L3
DmRect Dm_Handle_Resize(int handle, const DmRect& place, float px, float py,
                        const std::array<QPointF, kDmHandleCount>& handles);
