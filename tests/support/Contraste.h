#pragma once
#include <QColor>
#include <algorithm>
#include <cmath>

// How well a text colour reads on a background: the ratio of their relative
// luminances, from 1 (the same) to 21 (black on white). 4.5 reads well.
inline double contraste(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
