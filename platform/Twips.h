#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// The game lays everything out in twips; the screen counts in pixels.
// 15 twips make one pixel, and this is the only place that knows it.
namespace Twips {
constexpr float ParPixel = 15.0f;

inline int enPixels(float twips) { return static_cast<int>(std::lround(twips / ParPixel)); }
inline float depuisPixels(int pixels) { return static_cast<float>(pixels) * ParPixel; }
inline QRect rect(float left, float top, float width, float height)
{
    return QRect(enPixels(left), enPixels(top), enPixels(width), enPixels(height));
}
inline QPoint point(float left, float top) { return QPoint(enPixels(left), enPixels(top)); }
inline QSize taille(float width, float height) { return QSize(enPixels(width), enPixels(height)); }
} // namespace Twips
