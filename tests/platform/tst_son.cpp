#include "platform/SonQt.h"
#include "support/Wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// The real sound service with the files a user's folder can hold: a sound
// that cannot be played is skipped at once, and the game never waits on the
// sound system, during the run or at its end.
class TestSon : public QObject {
    Q_OBJECT
private slots:
    void fichierInjouable_data();
    void fichierInjouable();
    void effetEnChargementMisDeCote();
};

namespace {
void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}
} // namespace

void TestSon::fichierInjouable_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("refuse"); // checked and refused (not merely absent or unreadable)
    QTest::newRow("empty") << "vide" << true;
    QTest::newRow("cut at 100 bytes") << "coupe" << true;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("text") << "texte" << true;
    QTest::newRow("absent") << "absent" << false;
}

// Each bad file, then a good one: the bad one never reaches the sound
// system (a FIFO there would block its loader, and the end of the run with
// it), the good one still plays.
void TestSon::fichierInjouable()
{
    QFETCH(QString, genre);
    QFETCH(bool, refuse);
    QTemporaryDir dossier;
    const QString mauvais = dossier.filePath("WSon05.wav");
    if (genre == "vide")
        ecrire(mauvais, {});
    else if (genre == "coupe")
        ecrire(mauvais, Wav::son().left(100));
    else if (genre == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(mauvais).constData(), 0600) == 0);
    else if (genre == "zero")
        QVERIFY(QFile::link("/dev/zero", mauvais));
    else if (genre == "texte")
        ecrire(mauvais, "RIFF....WAVE, not a sound\n");
    const QString bon = dossier.filePath("WSon01.wav");
    ecrire(bon, Wav::son());

    SonQt son;
    QElapsedTimer montre;
    montre.start();
    son.jouer(mauvais);
    QVERIFY(!son.joue());
    QCOMPARE(son.refuses(), refuse ? 1 : 0);
    son.jouer(bon);
    QVERIFY(son.joue());
    son.jouer(mauvais); // cuts the good one
    QVERIFY(!son.joue());
    QVERIFY(montre.elapsed() < 5000);
}

// A sound cut while it still loads is set aside, not destroyed (its
// destructor would wait for the loader), and freed once loaded.
void TestSon::effetEnChargementMisDeCote()
{
    QTemporaryDir dossier;
    ecrire(dossier.filePath("a.wav"), Wav::son(1));
    ecrire(dossier.filePath("b.wav"), Wav::son(3));
    SonQt son;
    son.jouer(dossier.filePath("a.wav"));
    son.jouer(dossier.filePath("b.wav"));
    QVERIFY(son.enAttente() <= 1);
    QTRY_COMPARE_WITH_TIMEOUT(son.enAttente(), 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(son.pret(), 20000); // the copy decodes
    // The same bytes again: played from the copy already made.
    son.jouer(dossier.filePath("a.wav"));
    QVERIFY(son.joue());
    QTRY_VERIFY_WITH_TIMEOUT(son.pret(), 20000);
}

QTEST_MAIN(TestSon)
#include "tst_son.moc"
