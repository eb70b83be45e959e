#include "core/EnteteWav.h"
#include "support/Wav.h"

#include <QtTest>

using EnteteWav::Verdict;
using namespace Wav;

// What a sound file must be before the sound system gets it.
class TestEnteteWav : public QObject {
    Q_OBJECT
private slots:
    void verdict_data();
    void verdict();
};

Q_DECLARE_METATYPE(EnteteWav::Verdict)

void TestEnteteWav::verdict_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<Verdict>("attendu");
    const QByteArray fmt16 = morceau("fmt ", format(1, 1, 22050, 16));
    const QByteArray data = morceau("data", QByteArray(200, '\x10'));

    QTest::newRow("16-bit mono") << son() << Verdict::Jouable;
    QTest::newRow("8-bit stereo") << riff({morceau("fmt ", format(1, 2, 44100, 8)), data}) << Verdict::Jouable;
    QTest::newRow("32-bit float") << riff({morceau("fmt ", format(3, 1, 48000, 32)), data}) << Verdict::Jouable;
    QByteArray etendu = format(0xFFFE, 2, 44100, 16) + u16(22) + u16(16) + u32(3) + u16(1) + QByteArray(14, '\0');
    QTest::newRow("extensible PCM") << riff({morceau("fmt ", etendu), data}) << Verdict::Jouable;
    QTest::newRow("other chunks around") << riff({morceau("LIST", "abc"), fmt16, morceau("fact", "1234"), data})
                                         << Verdict::Jouable;
    QTest::newRow("odd chunk padded") << riff({morceau("junk", "x"), fmt16, data}) << Verdict::Jouable;
    QTest::newRow("bytes after the data") << son() + "trailing" << Verdict::Jouable;

    QTest::newRow("empty") << QByteArray() << Verdict::PasRiff;
    QTest::newRow("text") << QByteArray("RIFF but not really a sound at all") << Verdict::PasRiff;
    QTest::newRow("big-endian RIFX") << QByteArray(son()).replace(0, 4, "RIFX") << Verdict::PasRiff;
    QTest::newRow("not WAVE") << QByteArray(son()).replace(8, 4, "AVI ") << Verdict::PasRiff;
    QTest::newRow("cut at 100 bytes") << son().left(100) << Verdict::MorceauHorsFichier;
    QTest::newRow("cut in the header") << son().left(30) << Verdict::MorceauHorsFichier;
    QTest::newRow("header only") << son().left(12) << Verdict::FormatAbsent;
    QTest::newRow("chunk of 4 GB") << riff({fmt16}) + "data" + u32(0xFFFFFFFF) << Verdict::MorceauHorsFichier;
    QTest::newRow("data before fmt") << riff({data, fmt16}) << Verdict::FormatAbsent;
    QTest::newRow("no data") << riff({fmt16}) << Verdict::DonneesAbsentes;
    QTest::newRow("empty data") << riff({fmt16, morceau("data", {})}) << Verdict::DonneesAbsentes;
    QTest::newRow("data shorter than one frame")
        << riff({morceau("fmt ", format(1, 2, 22050, 16)), morceau("data", "ab")}) << Verdict::DonneesAbsentes;
    QTest::newRow("24-bit") << riff({morceau("fmt ", format(1, 1, 22050, 24)), data}) << Verdict::FormatRefuse;
    QTest::newRow("ADPCM") << riff({morceau("fmt ", format(2, 1, 22050, 4)), data}) << Verdict::FormatRefuse;
    QTest::newRow("64-bit float") << riff({morceau("fmt ", format(3, 1, 22050, 64)), data}) << Verdict::FormatRefuse;
    QTest::newRow("no channel") << riff({morceau("fmt ", format(1, 0, 22050, 16)), data}) << Verdict::FormatRefuse;
    QTest::newRow("rate 0") << riff({morceau("fmt ", format(1, 1, 0, 16)), data}) << Verdict::FormatRefuse;
    QByteArray bloc = format(1, 1, 22050, 16);
    bloc[12] = 3;
    QTest::newRow("frame size wrong") << riff({morceau("fmt ", bloc), data}) << Verdict::FormatRefuse;
    QTest::newRow("fmt too short") << riff({morceau("fmt ", format(1, 1, 22050, 16).left(14)), data})
                                   << Verdict::FormatRefuse;
    QTest::newRow("extensible too short") << riff({morceau("fmt ", format(0xFFFE, 1, 22050, 16)), data})
                                          << Verdict::FormatRefuse;
}

void TestEnteteWav::verdict()
{
    QFETCH(QByteArray, octets);
    QFETCH(Verdict, attendu);
    QCOMPARE(EnteteWav::verifier(octets), attendu);
}

QTEST_GUILESS_MAIN(TestEnteteWav)
#include "tst_entetewav.moc"
