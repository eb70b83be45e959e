/*
 * Checks the saved-game format from both sides. FichePartie::composer must produce the one-player
 * and two-player layouts byte for byte. Partie::lire must read them back into the same fields, and
 * it must refuse each malformed file with an error number and the 1-based line where it stopped.
 * UnJoueur and DeuxJoueurs hold the expected files line by line, and ficheUnJoueur and
 * ficheDeuxJoueurs hold the matching records. unAvec and deuxAvec derive the single-line variants
 * used by the data rows. A good read gives a non-null fiche and NumeroErreur 0; a refusal gives a
 * null fiche, a line and a non-empty TexteErreur.
 */
#include "board/modele/Partie.h"

#include <QtTest>

// The saved-game file: both layouts byte for byte, the reading rule, and
// every file the reader refuses.
class TestPartie : public QObject {
    Q_OBJECT
private slots:
    void unJoueurOctetParOctet();
    void deuxJoueursOctetParOctet();
    void allerRetour_data();
    void allerRetour();
    void lecture_data();
    void lecture();
    void refus_data();
    void refus();
    void tailleBornee();
};

namespace {

// A file from its lines, each ended by CR LF, then the empty line.
QByteArray fichier(const QList<QByteArray>& lignes)
{
    // Each line gets CR LF, and a final bare CR LF closes the file, so a 15-line layout yields 16
    // line ends.
    QByteArray b;
    for (const QByteArray& l : lignes)
        b += l + "\r\n";
    return b + "\r\n";
}

// The one-player layout: 15 lines in the order ficheUnJoueur fills them. The tenth line is a
// separator, and the last holds the six wedge digits between two N.
const QList<QByteArray> UnJoueur = {
    "1", "3", "0", "Sol\xE8ne", "12", "7", "5", "2", "71",
    "===================================================1", "1467", "2667", "1-2", "3", "N010000N"};

// The two-player layout has 27 lines: the shared header, both camps' counts and score, then token
// positions, headings, squares and wedge lines for camp 1 and camp 2, split by two separators.
// Indexes 7 to 14 are the counts and scores, 21 to 24 the headings and squares, as the lecture
// rows use them.
const QList<QByteArray> DeuxJoueurs = {
    "2", "4", "0", "2", "Ilan", "Ma\xEBlle", "9", "4", "3", "1", "75", "3", "1", "2", "33",
    "===================================================1", "1467", "2667", "6277", "4172",
    "===================================================2", "1-2", "72-71", "3", "70", "N010000N", "N000001N"};

// Record that must compose to UnJoueur; PartieTerminee keeps its default and is written as the 0
// of the third line.
FichePartie ficheUnJoueur()
{
    FichePartie f;
    f.TypePartie = 1;
    f.Questionnaire = 3;
    f.Nom1 = QStringLiteral("Solène");
    f.Tours = QStringLiteral("12");
    FichePartie::Camp& c = f.camps[0];
    c.Questions = QStringLiteral("7"), c.Justes = QStringLiteral("5"), c.Fausses = QStringLiteral("2");
    c.Score = QStringLiteral("71");
    c.Top = QStringLiteral("1467"), c.Left = QStringLiteral("2667");
    c.Parcours = QStringLiteral("1-2"), c.Case = QStringLiteral("3");
    // One flag set in second position gives the N010000N line.
    c.Triangles = {0, 1, 0, 0, 0, 0};
    return f;
}

// Record matching DeuxJoueurs; JoueurQuiJoue 2 is written on the fourth line, between the finished
// flag and the names.
FichePartie ficheDeuxJoueurs()
{
    FichePartie f;
    f.TypePartie = 2;
    f.Questionnaire = 4;
    f.JoueurQuiJoue = 2;
    f.Nom1 = QStringLiteral("Ilan");
    f.Nom2 = QStringLiteral("Maëlle");
    f.Tours = QStringLiteral("9");
    FichePartie::Camp& a = f.camps[0];
    a.Questions = "4", a.Justes = "3", a.Fausses = "1", a.Score = "75";
    a.Top = "1467", a.Left = "2667", a.Parcours = "1-2", a.Case = "3";
    a.Triangles = {0, 1, 0, 0, 0, 0};
    FichePartie::Camp& b = f.camps[1];
    b.Questions = "3", b.Justes = "1", b.Fausses = "2", b.Score = "33";
    b.Top = "6277", b.Left = "4172", b.Parcours = "72-71", b.Case = "70";
    b.Triangles = {0, 0, 0, 0, 0, 1};
    return f;
}

// The two-player file with one line replaced (1-based).
QByteArray deuxAvec(int ligne, const QByteArray& valeur)
{
    // The copy keeps the shared constant intact for the other rows; ligne is 1-based, so
    // deuxAvec(4, ...) changes the player-to-play line.
    QList<QByteArray> l = DeuxJoueurs;
    l[ligne - 1] = valeur;
    return fichier(l);
}

QByteArray unAvec(int ligne, const QByteArray& valeur)
{
    QList<QByteArray> l = UnJoueur;
    l[ligne - 1] = valeur;
    return fichier(l);
}

} // namespace

void TestPartie::unJoueurOctetParOctet()
{
    const QByteArray attendu = fichier(UnJoueur);
    // The composed bytes must match exactly, trailing empty line included.
    QCOMPARE(ficheUnJoueur().composer(), attendu);
    QVERIFY(attendu.endsWith("N010000N\r\n\r\n"));
    QCOMPARE(attendu.count("\r\n"), 16);
}

void TestPartie::deuxJoueursOctetParOctet()
{
    const QByteArray attendu = fichier(DeuxJoueurs);
    QCOMPARE(ficheDeuxJoueurs().composer(), attendu);
    QCOMPARE(attendu.count("\r\n"), 28);
    // Equal counts of CR LF and of LF show that every line feed is preceded by CR.
    QCOMPARE(attendu.count('\n'), 28);
}

void TestPartie::allerRetour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nom");
    // Commas and double quotes must survive the name line unchanged; the empty row checks that an
    // empty name reads back equal to an empty QString.
    QTest::newRow("one player, comma and quote") << 1 << QStringLiteral("O'Hara, \"Jo\"");
    QTest::newRow("two players, comma and quote") << 2 << QStringLiteral("a,b \"c\" ");
    QTest::newRow("two players, euro and oe") << 2 << QStringLiteral("Œuvre €");
    QTest::newRow("empty name") << 1 << QString();
}

void TestPartie::allerRetour()
{
    QFETCH(int, type);
    QFETCH(QString, nom);
    FichePartie f = type == 1 ? ficheUnJoueur() : ficheDeuxJoueurs();
    f.Nom1 = nom;
    // Set to 1 so the finished flag, 0 in both fixtures, is also carried through the round trip.
    f.PartieTerminee = 1;
    const LecturePartie l = Partie::lire(f.composer());
    QVERIFY2(l.fiche, qPrintable(l.TexteErreur));
    const FichePartie& g = *l.fiche;
    QCOMPARE(g.Nom1, nom);
    QCOMPARE(g.Nom2, f.Nom2);
    QCOMPARE(g.PartieTerminee, 1);
    QCOMPARE(g.JoueurQuiJoue, f.JoueurQuiJoue);
    QCOMPARE(g.Tours, f.Tours);
    // The numeric fields are derived from the text fields while reading, e.g. Tours "12" gives
    // NbTours 12 and Case "3" gives NumeroCase 3.
    QCOMPARE(g.NbTours, std::int16_t(f.Tours.toInt()));
    for (int i = 0; i < type; ++i) {
        const FichePartie::Camp& a = f.camps[i];
        const FichePartie::Camp& b = g.camps[i];
        QCOMPARE(b.Questions, a.Questions);
        QCOMPARE(b.Justes, a.Justes);
        QCOMPARE(b.Fausses, a.Fausses);
        QCOMPARE(b.Score, a.Score);
        QCOMPARE(b.Top, a.Top);
        QCOMPARE(b.Left, a.Left);
        QCOMPARE(b.Parcours, a.Parcours);
        QCOMPARE(b.Case, a.Case);
        QCOMPARE(b.Triangles, a.Triangles);
        QCOMPARE(b.ReponsesJustes, a.Justes.toFloat());
        QCOMPARE(b.TopPion, a.Top.toFloat());
        QCOMPARE(b.NumeroCase, a.Case.toInt());
    }
    // Composing the read record again must reproduce the original bytes, so reading loses nothing
    // the writer puts out.
    QCOMPARE(g.composer(), f.composer());
}

// Files the reader takes, and what it makes of the lines that matter.
void TestPartie::lecture_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("nbTriangles1");
    QTest::addColumn<int>("joueur");
    QTest::addColumn<int>("tours");
    QTest::addColumn<float>("justes1");

    // Each row gives the file, then the expected wedge count of camp 1, the player to play, the
    // roll count and camp 1's right answers.
    QList<QByteArray> l = UnJoueur;
    QTest::newRow("one player") << fichier(l) << 1 << 0 << 12 << 5.0f;
    // Index 14 is the wedge line; its digits 1,1,1,0,1,1 sum to 5.
    l[14] = "N111011N";
    QTest::newRow("wedge digits are summed") << fichier(l) << 5 << 0 << 12 << 5.0f;
    l = UnJoueur;
    // The separator's text is not checked. A 7-character wedge line with a non-N first character
    // still yields 6, so only the six characters after the first are read.
    l[9] = "anything at all";
    l[14] = "x111111";
    QTest::newRow("separator and wedge ends unread") << fichier(l) << 6 << 0 << 12 << 5.0f;
    l = UnJoueur;
    // Empty roll-count and right-answer lines read as 0 rather than failing.
    l[4] = "";
    l[6] = "";
    QTest::newRow("empty values give 0") << fichier(l) << 1 << 0 << 0 << 0.0f;
    l = UnJoueur;
    // Blanks around the number are ignored, and 12.5 becomes 12, the half rounded to the even
    // neighbour.
    l[4] = " 12.5 ";
    QTest::newRow("roll count rounds to even") << fichier(l) << 1 << 0 << 12 << 5.0f;
    // A 300-byte line after the layout is neither read nor held to the 256-byte line limit.
    QTest::newRow("lines past the layout unread")
        << fichier(UnJoueur) + QByteArray(300, 'z') + "\r\n" << 1 << 0 << 12 << 5.0f;
    QByteArray sansCR = fichier(UnJoueur);
    // Bare LF line ends are accepted as well as CR LF.
    sansCR.replace("\r\n", "\n");
    QTest::newRow("line feeds alone") << sansCR << 1 << 0 << 12 << 5.0f;
    // join leaves the wedge line without any line end, and the reader still takes it.
    QByteArray sansFin = UnJoueur.join("\r\n");
    QTest::newRow("no final line end") << sansFin << 1 << 0 << 12 << 5.0f;

    QTest::newRow("two players") << fichier(DeuxJoueurs) << 1 << 2 << 9 << 3.0f;
    QTest::newRow("player 1 to play") << deuxAvec(4, "1") << 1 << 1 << 9 << 3.0f;
    QTest::newRow("counts and score at their bounds")
        << [] {
               QList<QByteArray> d = DeuxJoueurs;
               // 32767 questions and right answers and a score of 100 are taken at the bound; the
               // refusal rows show 32768 and 101 refused. Camp 2's empty counts read as 0.
               d[7] = "32767", d[8] = "32767", d[9] = "0", d[10] = "100";
               d[11] = "", d[12] = "", d[13] = "", d[14] = "";
               return fichier(d);
           }()
        << 1 << 2 << 9 << 32767.0f;
    QTest::newRow("no heading yet on the centre")
        << [] { QList<QByteArray> d = DeuxJoueurs; d[22] = ""; d[24] = "0"; return fichier(d); }() << 1 << 2 << 9
        << 3.0f;
    QTest::newRow("fork with any heading") << deuxAvec(24, "13") << 1 << 2 << 9 << 3.0f;
}

void TestPartie::lecture()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, nbTriangles1);
    QFETCH(int, joueur);
    QFETCH(int, tours);
    QFETCH(float, justes1);
    const LecturePartie l = Partie::lire(octets);
    // On failure the message shows where and why the reader stopped.
    QVERIFY2(l.fiche, qPrintable(QStringLiteral("line %1: %2").arg(l.ligne).arg(l.TexteErreur)));
    QCOMPARE(l.NumeroErreur, 0);
    QCOMPARE(l.fiche->camps[0].NbTriangles, nbTriangles1);
    QCOMPARE(l.fiche->JoueurQuiJoue, joueur);
    QCOMPARE(l.fiche->NbTours, tours);
    QCOMPARE(l.fiche->camps[0].ReponsesJustes, justes1);
}

void TestPartie::refus_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("ligne");

    // Fin marks a file that ends early, Type text that is not a number of the field's kind, and
    // Depassement values such as 256, -1, 300, 40000 or 1e39. Argument marks values that parse but
    // that the game rejects.
    const int Fin = 62, Type = 13, Depassement = 6, Argument = 5;
    QTest::newRow("empty file") << QByteArray() << Fin << 1;
    QTest::newRow("one player, one line short")
        << fichier(UnJoueur.mid(0, 14)).chopped(2) << Fin << 15;
    QTest::newRow("two players, one line short")
        << DeuxJoueurs.mid(0, 26).join("\r\n") + "\r\n" << Fin << 27;
    QTest::newRow("first line 3") << unAvec(1, "3") << Argument << 1;
    QTest::newRow("first line 0") << unAvec(1, "0") << Argument << 1;
    QTest::newRow("first line text") << unAvec(1, "un") << Type << 1;
    QTest::newRow("first line 256") << unAvec(1, "256") << Depassement << 1;
    // A hexadecimal literal is not taken as a number.
    QTest::newRow("first line hexadecimal") << unAvec(1, "&H1") << Type << 1;
    QTest::newRow("questionnaire 0") << unAvec(2, "0") << Argument << 2;
    QTest::newRow("questionnaire 7") << deuxAvec(2, "7") << Argument << 2;
    QTest::newRow("finished flag -1") << unAvec(3, "-1") << Depassement << 3;
    QTest::newRow("player code 300") << deuxAvec(4, "300") << Depassement << 4;
    QTest::newRow("roll count text") << unAvec(5, "douze") << Type << 5;
    QTest::newRow("roll count 40000") << deuxAvec(7, "40000") << Depassement << 7;
    QTest::newRow("right answers text") << deuxAvec(13, "1x") << Type << 13;
    // 1e39 lies beyond the float range and counts as Depassement; 1e30 further down fits and is
    // refused only as Argument.
    QTest::newRow("wrong answers 1e39") << unAvec(8, "1e39") << Depassement << 8;
    QTest::newRow("token top text") << unAvec(11, "haut") << Type << 11;
    // Token positions must lie on the board: 10000, a negative top and nan are all refused.
    QTest::newRow("token left off the board") << unAvec(12, "10000") << Argument << 12;
    QTest::newRow("token top negative") << deuxAvec(19, "-15") << Argument << 19;
    QTest::newRow("token left nan") << deuxAvec(20, "nan") << Type << 20;
    QTest::newRow("unknown heading") << unAvec(13, "1-3") << Argument << 13;
    QTest::newRow("square 73") << unAvec(14, "73") << Argument << 14;
    QTest::newRow("square empty") << deuxAvec(25, "") << Argument << 25;
    // Unlike the number lines, a square line with blanks is refused.
    QTest::newRow("square with blanks") << deuxAvec(24, " 3") << Argument << 24;
    // Square 20 cannot be reached with heading 1-2, so the square line carries the error.
    QTest::newRow("heading leads nowhere from the square") << unAvec(14, "20") << Argument << 14;
    QTest::newRow("no heading off a fork") << unAvec(13, "") << Argument << 14;
    QTest::newRow("wedge line short") << unAvec(15, "N01000") << Type << 15;
    QTest::newRow("wedge not a digit") << deuxAvec(27, "N0000x0N") << Type << 27;
    // Values the board could never leave or never write.
    QTest::newRow("wedge digit 2") << unAvec(15, "N000200N") << Argument << 15;
    QTest::newRow("wedge digit 9") << deuxAvec(26, "N900000N") << Argument << 26;
    QTest::newRow("finished flag 2") << deuxAvec(3, "2") << Argument << 3;
    QTest::newRow("player to play 0") << deuxAvec(4, "0") << Argument << 4;
    QTest::newRow("player to play 3") << deuxAvec(4, "3") << Argument << 4;
    QTest::newRow("questions asked negative") << unAvec(6, "-1") << Argument << 6;
    QTest::newRow("questions asked text") << deuxAvec(12, "sept") << Type << 12;
    QTest::newRow("right answers negative") << unAvec(7, "-5") << Argument << 7;
    QTest::newRow("right answers huge") << deuxAvec(9, "1e30") << Argument << 9;
    QTest::newRow("right answers 32768") << deuxAvec(13, "32768") << Argument << 13;
    QTest::newRow("wrong answers fractional") << deuxAvec(14, "2.5") << Argument << 14;
    QTest::newRow("wrong answers negative") << unAvec(8, "-2") << Argument << 8;
    QTest::newRow("score text") << deuxAvec(11, "n/a") << Type << 11;
    QTest::newRow("score 101") << unAvec(9, "101") << Argument << 9;
    QTest::newRow("score negative") << deuxAvec(15, "-3") << Argument << 15;
    // A 257-byte name line is refused; tailleBornee shows that 256 bytes are taken.
    QTest::newRow("line too long") << unAvec(4, QByteArray(257, 'a')) << Argument << 4;
}

void TestPartie::refus()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, numero);
    QFETCH(int, ligne);
    const LecturePartie l = Partie::lire(octets);
    QVERIFY(!l.fiche);
    QCOMPARE(l.NumeroErreur, numero);
    QCOMPARE(l.ligne, ligne);
    // Every refusal carries a message.
    QVERIFY(!l.TexteErreur.isEmpty());
}

void TestPartie::tailleBornee()
{
    QByteArray grand = fichier(UnJoueur);
    // Padding up to exactly TailleMaximale bytes, as one unread line after the layout, is still
    // read.
    QVERIFY(Partie::lire(grand + QByteArray(Partie::TailleMaximale - grand.size(), 'z')).fiche);
    const LecturePartie l = Partie::lire(grand + QByteArray(Partie::TailleMaximale - grand.size() + 1, 'z'));
    QVERIFY(!l.fiche);
    QCOMPARE(l.ligne, 0);
    // A name at the bound is taken.
    QVERIFY(Partie::lire(unAvec(4, QByteArray(256, 'a'))).fiche);
}

QTEST_GUILESS_MAIN(TestPartie)
#include "tst_partie.moc"
