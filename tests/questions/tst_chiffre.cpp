/*
 * Tests the reading side of the question files. It covers the substring replacement helper, the
 * Dechiffreur's per-field deciphering against fixed byte tables, and the parsing of one stored
 * line into a FicheQuestion. It also covers LecteurQuestions, which reads a file or an in-memory
 * content line by line. Failures are compared through the error number carried by ErreurExecution,
 * which numeroErreur captures. A randomized test ties the fast line parser to the step-by-step
 * reader in LigneReference, field by field and error by error.
 */
#include "core/Fichiers.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"
#include "questions/modele/FichierQuestions.h"
#include "fuzz/LigneReference.h"
#include "support/QuestionsAide.h"

#include <random>

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace FichierQuestions;

namespace {
// Builds bytes from integers so that expected tables with values above 127 can be written without
// escape strings; each value is narrowed to char.
QByteArray octets(std::initializer_list<int> valeurs)
{
    QByteArray b;
    for (int v : valeurs)
        b.append(static_cast<char>(v));
    return b;
}

// A stored line from its seven raw fields.
QByteArray ligne(const QList<QByteArray>& champs)
{
    // Every field, the last one included, is followed by a tab, so seven fields give the seven
    // tabs and trailing tab that ligneLue checks on composerLigne's output.
    QByteArray l;
    for (const QByteArray& c : champs)
        l += c + '\t';
    return l;
}

// Returns the error number of the ErreurExecution the action throws, or 0 when the action returns
// normally; any other exception type is not caught and fails the test.
int numeroErreur(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ErreurExecution& e) {
        return e.NumeroErreur();
    }
    return 0;
}
} // namespace

class TestChiffre : public QObject {
    Q_OBJECT
private slots:
    void changeCaractere_data();
    void changeCaractere();
    void dechiffrement_data();
    void dechiffrement();
    void cleRepartAChaqueChamp();
    void octetDeCle255Refuse();
    void ligneLue();
    void ligneFautive_data();
    void ligneFautive();
    void lecteur();
    void lecteurFichierDouteux_data();
    void lecteurFichierDouteux();
    void commeLaLecturePasAPas();
};

void TestChiffre::changeCaractere_data()
{
    // The rows show a left-to-right scan that never rescans inserted text: "@@" with "@" replaced
    // by "@@" gives "@@@@" instead of looping, "aaa" with "aa" replaced by "b" gives "ba", and an
    // empty search string leaves the text unchanged.
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("cherche");
    QTest::addColumn<QByteArray>("remplace");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("deux arobases de suite") << QByteArray("a@@b") << QByteArray("@") << QByteArray(",") << QByteArray("a,,b");
    QTest::newRow("sans arobase") << QByteArray("abc") << QByteArray("@") << QByteArray(",") << QByteArray("abc");
    QTest::newRow("texte vide") << QByteArray() << QByteArray("@") << QByteArray(",") << QByteArray();
    QTest::newRow("recherche vide") << QByteArray("a@b") << QByteArray() << QByteArray(",") << QByteArray("a@b");
    QTest::newRow("remplacement jamais relu") << QByteArray("@@") << QByteArray("@") << QByteArray("@@")
                                              << QByteArray("@@@@");
    QTest::newRow("sans chevauchement") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b") << QByteArray("ba");
}

void TestChiffre::changeCaractere()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, cherche);
    QFETCH(QByteArray, remplace);
    QFETCH(QByteArray, attendu);
    QCOMPARE(sChangeCaractere(texte, cherche, remplace), attendu);
}

void TestChiffre::dechiffrement_data()
{
    // Each row pairs a key and an enciphered field with the expected clear bytes; the twelve-byte
    // row is longer than the key, so its expected table repeats from the start.
    QTest::addColumn<QByteArray>("cle");
    QTest::addColumn<QByteArray>("crypte");
    QTest::addColumn<QByteArray>("clair");
    QTest::newRow("passage sous zéro") << QByteArray("d") << octets({10}) << octets({166});
    QTest::newRow("champ vide") << QByteArray(CleDeCrypte) << QByteArray() << QByteArray();
    // Byte 0 under each key byte: the key "BrumeKalor" shows through, twice.
    QTest::newRow("plus long que la clé")
        << QByteArray(CleDeCrypte) << QByteArray(12, '\0')
        << octets({190, 142, 139, 147, 155, 181, 159, 148, 145, 142, 190, 142});
    QTest::newRow("texte ordinaire") << QByteArray(CleDeCrypte) << octets({147, 231, 218, 217}) << QByteArray("Quel");
    QTest::newRow("virgule chiffrée") << QByteArray(CleDeCrypte) << QByteArray(",") << octets({234});
}

void TestChiffre::dechiffrement()
{
    QFETCH(QByteArray, cle);
    QFETCH(QByteArray, crypte);
    QFETCH(QByteArray, clair);
    Dechiffreur d;
    d.cle = cle;
    d.TexteCrypte = crypte;
    // SubDeCrypte consumes TexteCrypte, which must be left empty, and fills TexteDecrypte.
    d.SubDeCrypte();
    QCOMPARE(d.TexteDecrypte, clair);
    QVERIFY(d.TexteCrypte.isEmpty());
    // chiffrer is called without a key, so the reverse check runs only on the rows that use
    // CleDeCrypte.
    if (cle == CleDeCrypte)
        QCOMPARE(chiffrer(clair), crypte);
}

void TestChiffre::cleRepartAChaqueChamp()
{
    // A long question doubles the key; the answer still starts at "B". The
    // question's enciphered comma is stored as "@" and reads as 44 - 66.
    Dechiffreur d;
    // The 26-byte question outgrows the key, so its expected bytes repeat the same table. The
    // answer field's two zero bytes then give the table's first two bytes again, which shows that
    // the key position restarts at each field.
    const QByteArray question = QByteArray(25, '\0') + '@';
    const FicheQuestion f =
        LigneQuestion(ligne({question, "Paris@ France", "a@@b", "", "d", "2", octets({0, 0})}), d);
    QCOMPARE(Texte1252::encoder(f.Question).value(),
             octets({190, 142, 139, 147, 155, 181, 159, 148, 145, 142, 190, 142, 139, 147, 155, 181, 159, 148, 145,
                     142, 190, 142, 139, 147, 155, 225}));
    QCOMPARE(f.Reponse, Texte1252::decoder(octets({190, 142})));
    // Each "@" in a proposition becomes one comma, as in the changeCaractere rows: "a@@b" gives
    // "a,,b". An empty field gives an empty string.
    QCOMPARE(f.Proposition1, QStringLiteral("Paris, France"));
    QCOMPARE(f.Proposition2, QStringLiteral("a,,b"));
    QCOMPARE(f.Proposition3, QString());
    // The number field "2" sets NumeroReponse, while Reponse comes from the seventh field,
    // deciphered separately.
    QCOMPARE(f.NumeroReponse, 2);
}

void TestChiffre::octetDeCle255Refuse()
{
    Dechiffreur d;
    // A key byte of 255 makes SubDeCrypte throw error 5 instead of deciphering. The table lookups
    // then pin two entries, one of them at the corner just below 255.
    d.cle = octets({255});
    d.TexteCrypte = "a";
    QCOMPARE(numeroErreur([&] { d.SubDeCrypte(); }), 5);
    const TableDeCrypte t;
    QCOMPARE(int(t.entree(200, 100)), 44);
    QCOMPARE(int(t.entree(255, 254)), 253);
}

void TestChiffre::ligneLue()
{
    // What the tool writes, the reader gives back, commas and accents too.
    const QByteArray question = Texte1252::encoder(QStringLiteral("Où coule l'Èbre, déjà ?")).value();
    const std::array<QByteArray, 4> props{"Espagne, nord", Texte1252::encoder(QStringLiteral("Italie €")).value(),
                                          "Grèce", "Chypre"};
    // The writer's side: the stored line must hold no plain comma and exactly seven tabs, the last
    // at its end, so the appended "suite ignorée" falls outside the record.
    const QByteArray stockee = composerLigne(question, props, 1);
    QCOMPARE(stockee.count(','), 0);
    QCOMPARE(stockee.count('\t'), 7);
    QVERIFY(stockee.endsWith('\t'));
    Dechiffreur d;
    const FicheQuestion f = LigneQuestion(stockee + "suite ignorée", d);
    QCOMPARE(f.Question, QStringLiteral("Où coule l'Èbre, déjà ?"));
    QCOMPARE(f.Proposition1, QStringLiteral("Espagne, nord"));
    QCOMPARE(f.Proposition2, QStringLiteral("Italie €"));
    QCOMPARE(f.Proposition4, QStringLiteral("Chypre"));
    QCOMPARE(f.NumeroReponse, 1);
    QCOMPARE(f.Reponse, QStringLiteral("Espagne, nord"));
}

void TestChiffre::ligneFautive_data()
{
    // With fewer than seven tabs, the empty line included, the error is 5. A number field that is
    // not an integer gives 13, and "70000" gives 6. An integer outside 1 to 4 gives 5, while a
    // leading sign or surrounding blanks are accepted.
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("erreur");
    QTest::newRow("sans septième tabulation") << QByteArray("q\ta\tb\tc\td\t1\tr") << 5;
    QTest::newRow("trois champs") << QByteArray("q\ta\tb\t") << 5;
    QTest::newRow("ligne vide") << QByteArray() << 5;
    QTest::newRow("numéro en lettres") << ligne({"q", "a", "b", "c", "d", "deux", "r"}) << 13;
    QTest::newRow("numéro vide") << ligne({"q", "a", "b", "c", "d", "", "r"}) << 13;
    QTest::newRow("numéro trop grand") << ligne({"q", "a", "b", "c", "d", "70000", "r"}) << 6;
    QTest::newRow("numéro 0") << ligne({"q", "a", "b", "c", "d", "0", "r"}) << 5;
    QTest::newRow("numéro 5") << ligne({"q", "a", "b", "c", "d", "5", "r"}) << 5;
    QTest::newRow("numéro -1") << ligne({"q", "a", "b", "c", "d", "-1", "r"}) << 5;
    QTest::newRow("numéro 4") << ligne({"q", "a", "b", "c", "d", "+4", "r"}) << 0;
    QTest::newRow("numéro entouré de blancs") << ligne({"q", "a", "b", "c", "d", " 3 ", "r"}) << 0;
}

void TestChiffre::ligneFautive()
{
    QFETCH(QByteArray, ligne);
    QFETCH(int, erreur);
    Dechiffreur d;
    QCOMPARE(numeroErreur([&] { LigneQuestion(ligne, d); }), erreur);
}

void TestChiffre::lecteur()
{
    QTemporaryDir dossier;
    LecteurQuestions l;
    // Opening a file that does not exist gives 53.
    QCOMPARE(numeroErreur([&] { l.ouvrir(dossier.filePath("Serie12.txt")); }), 53);

    QFile f(dossier.filePath("Serie12.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // CR LF ends a line and is stripped, an empty line reads as an empty array, and the last line
    // needs no terminator; one more read after it gives 62.
    f.write("un\tdeux\r\n\r\ntrois");
    f.close();
    l.ouvrir(dossier.filePath("Serie12.txt"));
    QCOMPARE(l.ligneSuivante(), QByteArray("un\tdeux"));
    QCOMPARE(l.ligneSuivante(), QByteArray());
    QCOMPARE(l.ligneSuivante(), QByteArray("trois"));
    QCOMPARE(numeroErreur([&] { l.ligneSuivante(); }), 62);
    l.fermer();
    QVERIFY(!l.ouvert());
}

void TestChiffre::lecteurFichierDouteux_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("ouverture"); // the error at opening, 0 when it opens
    // Not a file at all: unreadable, as a file that cannot be opened.
    QTest::newRow("FIFO") << "fifo" << 75;
    QTest::newRow("link to /dev/zero") << "zero" << 75;
    // One byte over TailleMaximale still opens without error; the failure comes at the first read.
    QTest::newRow("oversized") << "enorme" << 0;
    // An editor's byte-order mark would be read as the first question's
    // first enciphered bytes.
    QTest::newRow("UTF-8 byte-order mark") << "utf8" << 0;
    QTest::newRow("UTF-16 byte-order mark") << "utf16" << 0;
}

// Never a hang, never gigabytes in memory: a FIFO or a device does not open;
// a file too big opens as a damaged one whose first line is already past its
// end (the loader's "fichier endommagé").
void TestChiffre::lecteurFichierDouteux()
{
    QFETCH(QString, genre);
    QFETCH(int, ouverture);
    QTemporaryDir dossier;
    const QString f = dossier.filePath("Serie12.txt");
    // Each kind puts a different odd file at the same path before the reader opens it.
    if (genre == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(f).constData(), 0600) == 0);
    else if (genre == "zero")
        QVERIFY(QFile::link("/dev/zero", f));
    else {
        QFile o(f);
        QVERIFY(o.open(QIODevice::WriteOnly));
        if (genre == "utf8")
            o.write("\xEF\xBB\xBF" + QuestionsAide::fichier("m"));
        else if (genre == "utf16")
            o.write("\xFF\xFE" + QuestionsAide::fichier("m"));
        else
            QVERIFY(o.resize(FichierQuestions::TailleMaximale + 1));
    }
    LecteurQuestions l;
    QCOMPARE(numeroErreur([&] { l.ouvrir(f); }), ouverture);
    if (ouverture != 0)
        return;
    // Every case that opens fails its first read with 62.
    QCOMPARE(numeroErreur([&] { l.ligneSuivante(); }), 62);
    if (genre.startsWith("utf")) {
        QByteArray contenu;
        QCOMPARE(Fichiers::lire(f, FichierQuestions::TailleMaximale, contenu), Fichiers::Lecture::Ok);
        // ouvrirContenu takes bytes already read, here through Fichiers::lire bounded by
        // TailleMaximale. It still gives 62 while the mark is present, so the refusal does not
        // depend on reading from disk.
        l.ouvrirContenu(contenu);
        QCOMPARE(numeroErreur([&] { l.ligneSuivante(); }), 62);
        // Without the mark the same file reads.
        l.ouvrirContenu(contenu.mid(genre == "utf8" ? 3 : 2));
        Dechiffreur d;
        QCOMPARE(LigneQuestion(l.ligneSuivante(), d).Question, QStringLiteral("m QueB n°1, quelle réponse ?"));
    }
}

// The fast reading of a line gives exactly what the step-by-step reading
// gives, error numbers and the deciphering state included.
void TestChiffre::commeLaLecturePasAPas()
{
    // The fixed seed keeps the 20000 random lines identical on each run, so a failure can be
    // repeated.
    std::mt19937 hasard(1252);
    // The pieces aim at tabs, the comma mark, signs, digits, CR, bytes above 127, a zero byte,
    // 255, and numbers too large for the answer field.
    const QByteArray pieces[] = {"\t", "@", ",", " ", "3", "-", "+", "0", "\r", "Quel", "\xe9", "\x80", "\x81",
                                 QByteArray(1, '\0'), "\xff", "70000", "99999999999999999999"};
    for (int essai = 0; essai < 20000; ++essai) {
        QByteArray ligne;
        const int n = static_cast<int>(hasard() % 40);
        for (int i = 0; i < n; ++i)
            ligne += pieces[hasard() % std::size(pieces)];
        Dechiffreur a, b;
        // Every fiftieth trial uses a key holding byte 255, so both readers' refusal of that key
        // is compared too.
        if (essai % 50 == 0)
            a.cle = b.cle = QByteArray("Br\xffume");
        FicheQuestion fa, fb;
        const int ea = numeroErreur([&] { fa = LigneQuestion(ligne, a); });
        const int eb = numeroErreur([&] { fb = LigneReference::lire(ligne, b); });
        // The error numbers must match even when both readers fail. Fields, deciphered text and
        // key are compared only when neither reader throws.
        QCOMPARE(ea, eb);
        if (ea == 0) {
            QVERIFY2(LigneReference::egales(fa, fb), ligne.toHex().constData());
            QCOMPARE(a.TexteDecrypte, b.TexteDecrypte);
            QCOMPARE(a.cle, b.cle);
        }
    }
}

QTEST_GUILESS_MAIN(TestChiffre)
#include "tst_chiffre.moc"
