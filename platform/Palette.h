#pragma once
#include <QColor>

// The one palette of the game: every window and every picture takes its
// colours from here.
namespace Palette {
// Colours written the game's way, &HBBGGRR.
inline QColor bgr(unsigned int bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

inline QColor bleuNuit() { return bgr(0x800000); }      // frame and set-up frames
inline QColor boutonJeu() { return bgr(0x008080); }     // face of the game buttons
inline QColor boutonClair() { return bgr(0xE3DFE0); }   // face of the light buttons
inline QColor blanc() { return QColor(255, 255, 255); }
inline QColor jaune() { return bgr(0x00FFFF); }
inline QColor grisClair() { return bgr(0xC0C0C0); }
inline QColor grisFonce() { return bgr(0x404040); }
inline QColor rougeSombre() { return bgr(0x000080); }

// The question window's verdict: right in blue, wrong in dark red; the
// countdown and a time-out in orange-brown.
inline QColor verdictBleu() { return bgr(0xC00000); }
inline QColor verdictRouge() { return bgr(0x0000C0); }
inline QColor brunOrange() { return bgr(0x0040C0); }

// Caption bar of child windows and the skins' wood and cream tones.
inline QColor titreHaut() { return QColor(0x2B, 0x3F, 0x8C); }
inline QColor titreBas() { return QColor(0x16, 0x22, 0x5C); }
inline QColor titreTexte() { return QColor(0xF6, 0xEE, 0xD8); }
inline QColor bordureFenetre() { return QColor(0x0D, 0x14, 0x3A); }
inline QColor creme() { return QColor(0xF6, 0xEE, 0xD8); }
inline QColor sable() { return QColor(0xE8, 0xD5, 0xA9); }
inline QColor bois() { return QColor(0x7A, 0x4E, 0x2A); }
inline QColor boisFonce() { return QColor(0x4A, 0x2C, 0x15); }
inline QColor encre() { return QColor(0x1E, 0x1E, 0x2E); }

// The six categories, in the internal order B R J M V O.
inline QColor categorieBleu() { return QColor(0x1F, 0x6F, 0xD1); }
inline QColor categorieRose() { return QColor(0xE0, 0x5A, 0x9E); }
inline QColor categorieJaune() { return QColor(0xF2, 0xC2, 0x1B); }
inline QColor categorieMarron() { return QColor(0x8B, 0x55, 0x2B); }
inline QColor categorieVert() { return QColor(0x2E, 0xA0, 0x4B); }
inline QColor categorieOrange() { return QColor(0xF0, 0x7D, 0x1A); }
inline QColor categorie(int k)
{
    switch (k) {
    case 0: return categorieBleu();
    case 1: return categorieRose();
    case 2: return categorieJaune();
    case 3: return categorieMarron();
    case 4: return categorieVert();
    default: return categorieOrange();
    }
}
// The two tokens.
inline QColor pionRouge() { return QColor(0xC8, 0x2A, 0x2A); }
inline QColor pionBleu() { return QColor(0x1E, 0x4F, 0xB8); }
} // namespace Palette
