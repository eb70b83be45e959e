// Synthesises the game's nine short sounds as 16-bit mono WAV files.
#include "core/Fichiers.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Frequence = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Note {
    double frequence; // Hz; 0 is a rest
    double duree;     // seconds
    double volume = 0.5;
};

// A soft bell-like tone: a few harmonics under a quick attack and an
// exponential decay, so that nothing clicks or drones.
void ajouterNote(std::vector<float>& echantillons, const Note& n, double timbre)
{
    const int total = static_cast<int>(n.duree * Frequence);
    for (int i = 0; i < total; ++i) {
        const double t = double(i) / Frequence;
        double v = 0;
        if (n.frequence > 0) {
            const double attaque = std::min(1.0, t / 0.006);
            const double declin = std::exp(-t * timbre);
            const double fin = std::min(1.0, (n.duree - t) / 0.01);
            v = (std::sin(2 * Pi * n.frequence * t) + 0.35 * std::sin(4 * Pi * n.frequence * t) +
                 0.12 * std::sin(6 * Pi * n.frequence * t)) /
                1.47 * attaque * declin * fin * n.volume;
        }
        echantillons.push_back(static_cast<float>(v));
    }
}

// A short burst of filtered noise: dice on wood.
void ajouterBruit(std::vector<float>& echantillons, double duree, double volume, unsigned graine)
{
    const int total = static_cast<int>(duree * Frequence);
    double filtre = 0;
    for (int i = 0; i < total; ++i) {
        graine = graine * 1103515245u + 12345u;
        const double bruit = ((graine >> 16) & 0x7FFF) / 16383.5 - 1.0;
        filtre = filtre * 0.6 + bruit * 0.4;
        const double t = double(i) / Frequence;
        const double enveloppe = std::exp(-std::fmod(t, 0.09) * 45) * std::min(1.0, (duree - t) / 0.02);
        echantillons.push_back(static_cast<float>(filtre * enveloppe * volume));
    }
}

QByteArray wav(const std::vector<float>& echantillons)
{
    QByteArray donnees;
    for (float e : echantillons) {
        const qint16 v = static_cast<qint16>(std::lround(std::clamp(e, -1.0f, 1.0f) * 30000));
        char octets[2];
        qToLittleEndian(v, octets);
        donnees.append(octets, 2);
    }
    QByteArray f;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); f.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); f.append(b, 2); };
    f.append("RIFF");
    u32(36 + donnees.size());
    f.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(Frequence);
    u32(Frequence * 2);
    u16(2);
    u16(16);
    f.append("data");
    u32(donnees.size());
    f.append(donnees);
    return f;
}

std::vector<float> melodie(const std::vector<Note>& notes, double timbre)
{
    std::vector<float> e;
    for (const Note& n : notes)
        ajouterNote(e, n, timbre);
    return e;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tolvane-sons <program-folder>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dossier.path()));
        return 1;
    }

    std::vector<std::vector<float>> sons(9);
    // 00: answers revealed: a light rising pair.
    sons[0] = melodie({{784, 0.07, 0.4}, {1175, 0.12, 0.4}}, 14);
    // 01: a token step, a blinking arrow: a short wooden tick.
    sons[1] = melodie({{1568, 0.05, 0.35}}, 60);
    // 02: a white square: two soft falling notes, roll again.
    sons[2] = melodie({{659, 0.1, 0.4}, {523, 0.16, 0.4}}, 10);
    // 03: a coloured square: a clear three-note call to the question.
    sons[3] = melodie({{523, 0.08}, {659, 0.08}, {784, 0.18}}, 9);
    // 04: a right answer, the centre: a bright fanfare.
    sons[4] = melodie({{523, 0.09}, {659, 0.09}, {784, 0.09}, {1047, 0.3}}, 5);
    // 05: the die is thrown: dice rolling on wood.
    ajouterBruit(sons[5], 0.45, 0.55, 7);
    // 06: start of a game, end of a quiz: a warm arpeggio.
    sons[6] = melodie({{392, 0.1}, {523, 0.1}, {659, 0.1}, {784, 0.1}, {1047, 0.35}}, 4);
    // 07: time is up: three quick low beeps.
    sons[7] = melodie({{440, 0.09, 0.45}, {0, 0.05}, {440, 0.09, 0.45}, {0, 0.05}, {330, 0.22, 0.45}}, 8);
    // 08: a wrong answer: a low descending pair.
    sons[8] = melodie({{294, 0.14, 0.45}, {220, 0.3, 0.45}}, 6);

    // Every file is written whole or not at all; any failure fails the build.
    int echecs = 0;
    for (int i = 0; i < 9; ++i) {
        const QString chemin = dossier.filePath(QStringLiteral("WSon0%1.wav").arg(i));
        QString raison;
        if (!Fichiers::essayerEcrireAtomique(chemin, wav(sons[static_cast<size_t>(i)]), &raison)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(chemin), qPrintable(raison));
            ++echecs;
        }
    }
    return echecs == 0 ? 0 : 1;
}
