/*
 * Tests the ten-line options file and the question positions kept in a settings store.
 * FichierOptions::lire parses a byte buffer by line position. It either fills all ten fields or
 * resets every one of them to its default. lireFichier and ecrireFichier add the file on disk
 * under DossierProgramme, with its type and size checks and its failure reporting, and composer
 * produces the exact CRLF text that lire reads back. PositionsReglages reads and writes
 * colon-separated rows under "Lance/QuestN" keys of an in-memory ReglagesMemoire, whose enEchec
 * flag makes writing fail.
 */
#include "core/EtatPartage.h"
#include "core/Fichiers.h"
#include "platform/Doublures.h"
#include "platform/ErreurExecution.h"
#include "shell/modele/Options.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Ends every line, the last included, with CRLF: {"a", "b"} gives "a\r\nb\r\n", and an empty list
// gives an empty buffer.
QByteArray fichier(const QList<QByteArray>& lignes)
{
    QByteArray f;
    for (const QByteArray& l : lignes)
        f += l + "\r\n";
    return f;
}

// A well-formed file whose every value differs from its default, so a test can tell a read value
// from a reset one; index 0 is Quest, 6 is Duree, 9 is Vitesse.
const QList<QByteArray> Correct{"Quest=3", "SonYN=0", "NomJ1=Ana", "NomJ2=Bo", "NomJ3=Cyd",
                                "Minut=0", "Duree=300", "ArretQG=1", "Aide=2", "Vitesse=1"};

// Copies Correct and replaces the line at a zero-based index, so each case spoils exactly one
// line.
QList<QByteArray> avec(int ligne, const QByteArray& texte)
{
    QList<QByteArray> l = Correct;
    l[ligne] = texte;
    return l;
}

// True only when all ten fields hold their defaults; the DelaiPion of 350 is also what Vitesse=3
// gives.
bool estParDefaut(const EtatPartage& e)
{
    return e.Questionnaire == 2 && e.SonYN == 1 && e.NomJ1 == "Aubrel" && e.NomJ2 == "Selka" &&
           e.NomJ3 == "Tomsy" && e.Minut == 1 && e.Duree == 120 && e.ArretQG == 0 && e.Aide == 1 &&
           e.DelaiPion == 350;
}
} // namespace

// Each _data slot fills the table whose rows the slot of the same name runs once each.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void lectureEnEchec_data();
    void lectureEnEchec();
    void lectureParPosition_data();
    void lectureParPosition();
    void ecritureExacte();
    void nomsRelusALIdentique_data();
    void nomsRelusALIdentique();

    void fichierRelu();
    void fichierDouteux_data();
    void fichierDouteux();
    void disquePleinGardeLAncienFichier();

    void positionsLues_data();
    void positionsLues();
    void positionsEcritesRameneesA1();
    void positionsMagasinEnEchec();
};

namespace {
// A program folder of its own, as DossierProgramme holds it.
struct Dossier {
    // Removed with its contents when the Dossier goes out of scope, so each test starts on an
    // empty folder.
    QTemporaryDir d;
    QString chemin(const QString& nom) const { return d.filePath(nom); }
    // The trailing slash matters, as the tests expect the options file to be found at
    // chemin("option.ret").
    void programme(EtatPartage& e) const { e.DossierProgramme = d.path() + QLatin1Char('/'); }
};
} // namespace

// Round trip through disk: relu gets only the folder, so the accented name and Duree 300 can only
// come from the written file.
void TestOptions::fichierRelu()
{
    Dossier dossier;
    EtatPartage e;
    dossier.programme(e);
    FichierOptions::defauts(e);
    e.NomJ2 = "Zoé";
    e.Duree = 300;
    FichierOptions::ecrireFichier(e);
    EtatPartage relu;
    dossier.programme(relu);
    QVERIFY(FichierOptions::lireFichier(relu));
    QCOMPARE(relu.NomJ2, QString("Zoé"));
    QCOMPARE(int(relu.Duree), 300);
}

void TestOptions::fichierDouteux_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("absent") << "absent";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "dossier";
    QTest::newRow("oversized") << "enorme";
}

// Never a hang, never 2 GB in memory: anything but a small regular file
// gives the ten defaults.
void TestOptions::fichierDouteux()
{
    QFETCH(QString, genre);
    Dossier dossier;
    const QString f = dossier.chemin("option.ret");
    if (genre == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(f).constData(), 0600) == 0);
    else if (genre == "zero")
        QVERIFY(QFile::link("/dev/zero", f));
    else if (genre == "dossier")
        QVERIFY(QDir().mkdir(f));
    else if (genre == "enorme") {
        QFile o(f);
        QVERIFY(o.open(QIODevice::WriteOnly));
        o.write(fichier(Correct));
        // The ten valid lines plus TailleMaximale blanks put the size past the limit, so the file
        // is refused on its size even though its lines parse.
        o.write(QByteArray(FichierOptions::TailleMaximale, ' '));
    }
    EtatPartage e;
    dossier.programme(e);
    // A non-default value that the failed read must overwrite, proving the reset actually happens.
    e.NomJ1 = "avant";
    QVERIFY(!FichierOptions::lireFichier(e));
    QVERIFY(estParDefaut(e));
}

void TestOptions::disquePleinGardeLAncienFichier()
{
    Dossier dossier;
    const QByteArray ancien = fichier(Correct);
    {
        QFile o(dossier.chemin("option.ret"));
        QVERIFY(o.open(QIODevice::WriteOnly));
        o.write(ancien);
    }
    EtatPartage e;
    dossier.programme(e);
    FichierOptions::defauts(e);
    // Makes the Vidage step of the file layer fail, as a full disk would during the write.
    Fichiers::injecterEchec([](Fichiers::Etape etape) { return etape == Fichiers::Etape::Vidage; });
    bool signale = false;
    try {
        FichierOptions::ecrireFichier(e);
    } catch (const ErreurExecution& erreur) {
        signale = erreur.NumeroErreur() == 61;
    }
    // Cleared before any QVERIFY, since a failed check returns from the slot and would leave the
    // failure injected for later tests.
    Fichiers::injecterEchec({});
    QVERIFY(signale);
    QFile relu(dossier.chemin("option.ret"));
    QVERIFY(relu.open(QIODevice::ReadOnly));
    // The previous content is still there byte for byte, so the failed write neither truncated nor
    // replaced the file.
    QCOMPARE(relu.readAll(), ancien);
}

void TestOptions::lectureEnEchec_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("nine lines") << fichier(Correct.mid(0, 9));
    QTest::newRow("Vitesse=x") << fichier(avec(9, "Vitesse=x"));
    QTest::newRow("Quest without digit") << fichier(avec(0, "Quest="));
    QTest::newRow("short name line") << fichier(avec(3, "NomJ2"));
    QTest::newRow("Duree not a number") << fichier(avec(6, "Duree=deux"));
    // 70000 exceeds the 65535 that 16 bits hold, so the read fails instead of wrapping the value.
    QTest::newRow("Duree beyond 16 bits") << fichier(avec(6, "Duree=70000"));
    QTest::newRow("short Duree line") << fichier(avec(6, "Duree"));
    // The one-digit lines other than the first and the last.
    QTest::newRow("SonYN without digit") << fichier(avec(1, "SonYN="));
    QTest::newRow("SonYN letter") << fichier(avec(1, "SonYN=o"));
    QTest::newRow("Minut empty line") << fichier(avec(5, ""));
    // Fails although "Quest=12" is accepted, because here the last character is a blank, not a
    // digit.
    QTest::newRow("Minut trailing blank") << fichier(avec(5, "Minut=1 "));
    QTest::newRow("ArretQG without digit") << fichier(avec(7, "ArretQG="));
    QTest::newRow("ArretQG sign") << fichier(avec(7, "ArretQG=-"));
    QTest::newRow("Aide empty line") << fichier(avec(8, ""));
    QTest::newRow("Aide letter") << fichier(avec(8, "Aide=deux"));
    // Seven bytes holding NUL, 0xFF and a CRLF, repeated 40 times into 280 bytes.
    QTest::newRow("binary noise") << QByteArray("\x00\xff\r\n\x01\x02\x03", 7).repeated(40);
}

void TestOptions::lectureEnEchec()
{
    QFETCH(QByteArray, contenu);
    EtatPartage e;
    e.NomJ1 = "avant";
    // lire works on the buffer alone, with no folder set.
    QVERIFY(!FichierOptions::lire(e, contenu));
    QVERIFY(estParDefaut(e)); // even the fields read before the failure
}

void TestOptions::lectureParPosition_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("questionnaire");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("delai");
    QTest::addColumn<QString>("nom2");
    QTest::newRow("well formed") << fichier(Correct) << 3 << 300 << 250 << "Bo";
    // Keys are not checked: each value is taken from its line's position, so misspelt keys read
    // the same as Correct.
    QTest::newRow("misspelt keys") << fichier({"Qeust=3", "SnoYN=0", "NomX1=Ana", "NomX2=Bo", "NomX3=Cyd", "Mniut=0",
                                               "Dueer=300", "AretQG=1", "Adie=2", "Vitsese=1"})
                                   << 3 << 300 << 250 << "Bo";
    // Quest=12 is read as 2, its last digit.
    QTest::newRow("only the last digit counts") << fichier(avec(0, "Quest=12")) << 2 << 300 << 250 << "Bo";
    QTest::newRow("leading zero") << fichier(avec(6, "Duree=0120")) << 3 << 120 << 250 << "Bo";
    // Vitesse=1, as in Correct, gives a DelaiPion of 250, while Vitesse=3 gives 350.
    QTest::newRow("Vitesse=3 is slow") << fichier(avec(9, "Vitesse=3")) << 3 << 300 << 350 << "Bo";
    QTest::newRow("empty name") << fichier(avec(3, "NomJ2=")) << 3 << 300 << 250 << "";
    // A zero or negative Duree falls back to 120 alone, without failing the read or resetting the
    // other fields.
    QTest::newRow("Duree=0 takes its default") << fichier(avec(6, "Duree=0")) << 3 << 120 << 250 << "Bo";
    QTest::newRow("Duree=-60 takes its default") << fichier(avec(6, "Duree=-60")) << 3 << 120 << 250 << "Bo";
    QTest::newRow("Duree=1 kept") << fichier(avec(6, "Duree=1")) << 3 << 1 << 250 << "Bo";
    // Quest has no range check on read: 7 is stored as it is.
    QTest::newRow("Quest=7 kept as read") << fichier(avec(0, "Quest=7")) << 7 << 300 << 250 << "Bo";
    QTest::newRow("lines after the tenth ignored") << fichier(Correct + QList<QByteArray>{"junk"}) << 3 << 300 << 250 << "Bo";
    // CR alone, LF alone, CRLF or a mix of them all end a line, and the last line needs no
    // terminator.
    QTest::newRow("lines ended by CR alone") << QByteArray(Correct.join('\r') + '\r') << 3 << 300 << 250 << "Bo";
    QTest::newRow("lines ended by LF alone") << QByteArray(Correct.join('\n') + '\n') << 3 << 300 << 250 << "Bo";
    QTest::newRow("mixed ends, none after the last") << QByteArray("Quest=3\rSonYN=0\r\nNomJ1=Ana\nNomJ2=Bo\rNomJ3=Cyd\r"
                                                                   "Minut=0\nDuree=300\r\nArretQG=1\rAide=2\rVitesse=1")
                                                    << 3 << 300 << 250 << "Bo";
}

void TestOptions::lectureParPosition()
{
    QFETCH(QByteArray, contenu);
    EtatPartage e;
    QVERIFY(FichierOptions::lire(e, contenu));
    QTEST(int(e.Questionnaire), "questionnaire");
    QTEST(int(e.Duree), "duree");
    QTEST(int(e.DelaiPion), "delai");
    QTEST(e.NomJ2, "nom2");
}

void TestOptions::ecritureExacte()
{
    EtatPartage e;
    FichierOptions::defauts(e);
    e.Aide = 7;
    // A DelaiPion of 250 is composed as Vitesse=1, and 300 as Vitesse=2.
    e.DelaiPion = 250;
    QCOMPARE(FichierOptions::composer(e), QByteArray("Quest=2\r\nSonYN=1\r\nNomJ1=Aubrel\r\nNomJ2=Selka\r\n"
                                                     "NomJ3=Tomsy\r\nMinut=1\r\nDuree=120\r\nArretQG=0\r\n"
                                                     "Aide=2\r\nVitesse=1\r\n"));
    e.DelaiPion = 300;
    QVERIFY(FichierOptions::composer(e).endsWith("Vitesse=2\r\n"));
}

void TestOptions::nomsRelusALIdentique_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("comma") << "Jo, Li";
    QTest::newRow("double quote") << "\"Zed\"";
    QTest::newRow("leading blanks") << "   Max";
    QTest::newRow("accents") << "Hélène";
    QTest::newRow("markup") << "<b>x";
}

void TestOptions::nomsRelusALIdentique()
{
    QFETCH(QString, nom);
    EtatPartage e;
    FichierOptions::defauts(e);
    // Commas, quotes, leading blanks, accents and markup must all come back unchanged through
    // composer and then lire.
    e.NomJ1 = e.NomJ3 = nom;
    EtatPartage relu;
    QVERIFY(FichierOptions::lire(relu, FichierOptions::composer(e)));
    QCOMPARE(relu.NomJ1, nom);
    QCOMPARE(relu.NomJ3, nom);
}

void TestOptions::positionsLues_data()
{
    QTest::addColumn<QStringList>("cles"); // Quest1..Quest6, empty = absent
    QTest::addColumn<bool>("reussie");
    // ligne1 is PositionsQuestions[1], the row read from Quest1, and ligne2 is row [2], read from
    // Quest2.
    QTest::addColumn<QList<int>>("ligne1");
    QTest::addColumn<QList<int>>("ligne2");
    const QString six = "1:2:3:4:5:6";
    // Only three pieces: the read fails, and the row keeps the first two fives with its preset 1s
    // after them.
    QTest::newRow("5:5:5 alone") << QStringList{"5:5:5"} << false << QList<int>{5, 5, 1, 1, 1, 1}
                                 << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("zero kept after a clean read")
        << QStringList{"0:3:4:5:6:7", six, six, six, six, six} << true << QList<int>{0, 3, 4, 5, 6, 7}
        << QList<int>{1, 2, 3, 4, 5, 6};
    // The same zero row with the other keys absent: after a failed read the zero is turned into 1.
    QTest::newRow("zero becomes 1 after a failure")
        << QStringList{"0:3:4:5:6:7"} << false << QList<int>{1, 3, 4, 5, 6, 7} << QList<int>{1, 1, 1, 1, 1, 1};
    // No range check on read: -4 and 80 are kept, whereas on write 76 is brought back to 1.
    QTest::newRow("negative and above 75 kept")
        << QStringList{"-4:80:4:5:6:7", six, six, six, six, six} << true << QList<int>{-4, 80, 4, 5, 6, 7}
        << QList<int>{1, 2, 3, 4, 5, 6};
    // A seventh piece fails the read, leaving the sixth value at 1 while the first five are
    // stored.
    QTest::newRow("a seventh piece spoils the sixth")
        << QStringList{"9:9:9:9:9:9:9", six} << false << QList<int>{9, 9, 9, 9, 9, 1} << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("empty piece") << QStringList{"9::9:9:9:9"} << false << QList<int>{9, 1, 1, 1, 1, 1}
                                 << QList<int>{1, 1, 1, 1, 1, 1};
    // Quest1 is read in full before 40000 fails on Quest2, whose row keeps its preset 1s.
    QTest::newRow("beyond 16 bits") << QStringList{six, "40000:1:1:1:1:1"} << false << QList<int>{1, 2, 3, 4, 5, 6}
                                    << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("garbage") << QStringList{"a:b"} << false << QList<int>{1, 1, 1, 1, 1, 1}
                             << QList<int>{1, 1, 1, 1, 1, 1};
}

void TestOptions::positionsLues()
{
    QFETCH(QStringList, cles);
    ReglagesMemoire reglages;
    // q starts at 1 so that cles[0] is stored as Lance/Quest1; an empty entry leaves its key
    // absent.
    for (int q = 1; q <= cles.size(); ++q)
        if (!cles[q - 1].isEmpty())
            reglages.valeurs.insert(QStringLiteral("Lance/Quest%1").arg(q), cles[q - 1]);
    EtatPartage e;
    // Every row starts at 1, so any value the read leaves untouched shows as 1 in the expected
    // lists.
    for (auto& rangee : e.PositionsQuestions)
        rangee.fill(1);
    QTEST(PositionsReglages::lire(e, reglages), "reussie");
    QFETCH(QList<int>, ligne1);
    QFETCH(QList<int>, ligne2);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(int(e.PositionsQuestions[1][k]), ligne1[k]);
        QCOMPARE(int(e.PositionsQuestions[2][k]), ligne2[k]);
    }
}

void TestOptions::positionsEcritesRameneesA1()
{
    ReglagesMemoire reglages;
    EtatPartage e;
    for (auto& rangee : e.PositionsQuestions)
        rangee.fill(1);
    // 76 is above 75 and is written as 1, while 0, 12 and 75 are written unchanged.
    e.PositionsQuestions[1] = {12, 3, 75, 76, 0, 8};
    PositionsReglages::ecrire(e, reglages);
    // Only row [1] was changed; Quest6 is written from its unchanged all-1 row.
    QCOMPARE(reglages.valeurs.value("Lance/Quest1"), QString("12:3:75:1:0:8"));
    QCOMPARE(reglages.valeurs.value("Lance/Quest6"), QString("1:1:1:1:1:1"));
    QCOMPARE(int(e.PositionsQuestions[1][3]), 1); // in memory too
}

void TestOptions::positionsMagasinEnEchec()
{
    ReglagesMemoire reglages;
    // Makes the in-memory store refuse any write.
    reglages.enEchec = true;
    EtatPartage e;
    try {
        PositionsReglages::ecrire(e, reglages);
        // Reached only if ecrire returns without throwing; the expected error number is 75.
        QFAIL("a store that cannot be written went unnoticed");
    } catch (const ErreurExecution& erreur) {
        QCOMPARE(erreur.NumeroErreur(), 75);
    }
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
