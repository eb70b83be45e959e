/*
 * Tests the tool that builds the six game question files from per-level category source files. It
 * covers parsing and refusing source lines, the per-question storage checks, and the mixing of
 * three levels into one file. It also covers writing and verifying the files, the command-line
 * tool's exit codes, and the cleanup after an interrupted run. Source trees come from the
 * QuestionsAide generators. Written files are read back through the game's own reader and
 * deciphering, so each check compares what the game would actually see. A failing build must leave
 * the previous six files untouched.
 */
#include "core/Fichiers.h"
#include "core/Texte1252.h"
#include "support/QuestionsAide.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace FabriqueQuestions;

namespace {
// One category file of 75 good questions, whose line 3 (after the two
// header lines) is replaced by the given source line.
QByteArray categorieAvec(const QByteArray& ligneSource)
{
    // The first category of a generated "junior" level is rendered as source text. Index 2 is its
    // first question line, which messages report as "ligne 3".
    QList<QuestionSource> qs = QuestionsAide::niveau(QStringLiteral("junior"))[0];
    QByteArray texte = QuestionsAide::source(qs);
    QList<QByteArray> lignes = texte.split('\n');
    lignes[2] = ligneSource; // the first question
    return lignes.join('\n');
}

// A whole source folder of generated questions.
void ecrireSource(const QString& dossier, const QStringList& manquants = {})
{
    // Each level in Niveaux gets a subfolder with six category files named by Categories::code. A
    // relative name listed in manquants is skipped, which lets a test leave one category missing.
    for (const char* n : Niveaux) {
        const QString niveau = QString::fromLatin1(n);
        QDir().mkpath(QDir(dossier).filePath(niveau));
        const Niveau v = QuestionsAide::niveau(niveau);
        for (int k = 0; k < 6; ++k) {
            const QString nom = niveau + QLatin1Char('/') + Categories::code(k) + QStringLiteral(".txt");
            if (manquants.contains(nom))
                continue;
            QFile f(QDir(dossier).filePath(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QuestionsAide::source(v[static_cast<size_t>(k)]));
        }
    }
}

QList<FicheQuestion> relire(const QString& chemin)
{
    // Reads exactly NombreLignes lines with one Dechiffreur shared across them. A read or parse
    // error throws out of this helper and fails the calling test.
    QList<FicheQuestion> fiches;
    FichierQuestions::LecteurQuestions l;
    FichierQuestions::Dechiffreur d;
    l.ouvrir(chemin);
    for (int i = 0; i < FichierQuestions::NombreLignes; ++i)
        fiches.append(FichierQuestions::LigneQuestion(l.ligneSuivante(), d));
    return fiches;
}

void ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}
} // namespace

class TestFabrique : public QObject {
    Q_OBJECT
private slots:
    void refus_data();
    void refus();
    void placeDuCaractereChiffre();
    void fichierSource();
    void allerRetour();
    void melanges();
    void construction();
    void categorieManquante();
    void echecEnCoursGardeLAncienJeu();
    void controle_data();
    void controle();
    void outil();
    void restesDUnArret_data();
    void restesDUnArret();
};

void TestFabrique::refus_data()
{
    // Each row replaces the first question, and the single error must contain every listed
    // fragment. The fragments cover the offending character with its code point and position, the
    // field count, the allowed answer numbers and an empty proposition.
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("hors Windows-1252") << QStringLiteral("Quel bonhomme ☃ ?|a|b|c|d|1")
                                       << QStringList{"« ☃ » (U+2603)", "position 15", "Windows-1252"};
    QTest::newRow("espace fine insécable") << QStringLiteral("Quel\u202Fjour ?|a|b|c|d|1")
                                           << QStringList{"espace fine insécable", "position 5"};
    QTest::newRow("tabulation") << QStringLiteral("Quel jour ?|a\tb|b|c|d|1")
                                << QStringList{"tabulation (U+0009)", "position 2 de la proposition 1"};
    QTest::newRow("arobase") << QStringLiteral("Quel courriel ?|a@b|b|c|d|1")
                             << QStringList{"« @ »", "position 2 de la proposition 1"};
    QTest::newRow("cinq champs") << QStringLiteral("Quel jour ?|a|b|c|1") << QStringList{"5 champs au lieu de 6"};
    QTest::newRow("barre dans un texte") << QStringLiteral("Quel jour ?|a|b|c|d|e|1")
                                         << QStringList{"7 champs au lieu de 6"};
    QTest::newRow("numéro 5") << QStringLiteral("Quel jour ?|a|b|c|d|5") << QStringList{"« 5 »", "1, 2, 3 ou 4"};
    QTest::newRow("numéro absent") << QStringLiteral("Quel jour ?|a|b|c|d|") << QStringList{"1, 2, 3 ou 4"};
    // The rows after this one use characters that are valid in Windows-1252 but that encipher, at
    // their position, into a byte the stored line cannot hold.
    QTest::newRow("proposition vide") << QStringLiteral("Quel jour ?|a||c|d|1")
                                      << QStringList{"proposition 2 est vide"};
    // Under the key "BrumeKalor": œ at position 4 gives byte 9, a no-break
    // space there gives 13, È at position 1 gives 10, þ there gives 64.
    QTest::newRow("œ chiffré en tabulation") << QStringLiteral("Tonœil ?|a|b|c|d|1")
                                             << QStringList{"« œ » (U+0153) en position 4 de la question", "octet 9",
                                                            "reformulez"};
    QTest::newRow("insécable chiffrée en retour") << QStringLiteral("Qui\u00A0? Lui.|a|b|c|d|1")
                                                  << QStringList{"espace insécable (U+00A0) en position 4", "octet 13"};
    QTest::newRow("È chiffré en saut de ligne") << QStringLiteral("Ève est qui ?|a|b|c|d|1")
                                                << QStringList{"« È » (U+00C8) en position 1", "octet 10"};
    QTest::newRow("þ chiffré en arobase") << QStringLiteral("þorn ?|a|b|c|d|1")
                                          << QStringList{"« þ » (U+00FE) en position 1", "octet 64"};
    // "Ève" fails here only as the right answer, because that text is also stored enciphered as
    // the answer field; placeDuCaractereChiffre shows it passing as a wrong proposition.
    QTest::newRow("bonne réponse chiffrée") << QStringLiteral("Qui ?|a|Ève|c|d|2")
                                            << QStringList{"position 1 de la proposition 2 (la bonne réponse", "octet 10"};
}

void TestFabrique::refus()
{
    QFETCH(QString, ligne);
    QFETCH(QStringList, attendus);
    Rapport r;
    // The path is only a label: the message must start with it and the line number, quote the
    // question text, then carry each expected fragment.
    lireSource(categorieAvec(ligne.toUtf8()), QStringLiteral("moyen/QueJ.txt"), r);
    QCOMPARE(r.erreurs.size(), 1);
    const QString message = r.erreurs.first();
    QVERIFY2(message.startsWith(QStringLiteral("moyen/QueJ.txt, ligne 3")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("(« %1").arg(ligne.section(QLatin1Char('|'), 0, 0))), qPrintable(message));
    for (const QString& attendu : attendus)
        QVERIFY2(message.contains(attendu), qPrintable(message));
}

void TestFabrique::placeDuCaractereChiffre()
{
    // The same letters pass once moved, and a wrong proposal is stored plain.
    Rapport r;
    // "Ton œil" moves the œ from position 4 to position 5, and "Ève" is proposition 2 while answer
    // 1 is the right one, so no line is refused.
    lireSource(categorieAvec(QStringLiteral("Ton œil ?|a|Ève|c|d|1").toUtf8()), QStringLiteral("x.txt"), r);
    QVERIFY2(r.ok(), qPrintable(r.erreurs.join('\n')));
}

void TestFabrique::fichierSource()
{
    // BOM, CR LF, comments, blank lines and blanks around fields.
    QByteArray texte = "\xEF\xBB\xBF# Histoire\r\n\r\n";
    // Blanks around fields are trimmed, and a comma inside a proposition stays part of it ("Lui,
    // là").
    texte += "  Qui ?  |  Lui, là | Elle |Eux| Nous |  3 \r\n";
    // Questions 2 to 75 bring the count to exactly 75; fewer or more is an error.
    for (int n = 2; n <= 75; ++n)
        texte += QByteArray("Q") + QByteArray::number(n) + " ?|a|b|c|d|1\r\n";
    // A comment line is skipped even when indented.
    texte += "   # fin\r\n";
    Rapport r;
    const QList<QuestionSource> qs = lireSource(texte, QStringLiteral("junior/QueJ.txt"), r);
    QVERIFY2(r.ok(), qPrintable(r.erreurs.join('\n')));
    QCOMPARE(qs.size(), 75);
    QCOMPARE(qs[0].question, QStringLiteral("Qui ?"));
    QCOMPARE(qs[0].propositions[0], QStringLiteral("Lui, là"));
    QCOMPARE(qs[0].propositions[3], QStringLiteral("Nous"));
    QCOMPARE(qs[0].numeroReponse, 3);
    QCOMPARE(qs[0].origine, QStringLiteral("junior/QueJ.txt, ligne 3"));

    // One question too many; long texts only warn.
    Rapport trop;
    // The first "j" category is cut to 74 questions, then a 75th with a 131-character question and
    // a 41-character proposition, then a 76th. The count is the only error, and the two long texts
    // only add warnings.
    texte = QuestionsAide::source(QuestionsAide::niveau(QStringLiteral("j"))[0].mid(0, 74));
    texte += QString(QString(131, QLatin1Char('x')) + "|a|" + QString(41, QLatin1Char('y')) + "|c|d|1\n").toUtf8();
    texte += "Q|a|b|c|d|1\n";
    lireSource(texte, QStringLiteral("junior/QueB.txt"), trop);
    QCOMPARE(trop.erreurs, QStringList{"junior/QueB.txt : 76 questions au lieu de 75."});
    QCOMPARE(trop.avertissements.size(), 2);
    QVERIFY(trop.avertissements[0].contains("131 caractères"));
    QVERIFY(trop.avertissements[1].contains("proposition 2 de 41 caractères"));
    Rapport invalide;
    // Raw 0xE9 bytes are not valid UTF-8, and the line is refused with its number.
    lireSource(categorieAvec("Qui \xE9t\xE9 ?|a|b|c|d|1"), QStringLiteral("junior/QueB.txt"), invalide);
    QCOMPARE(invalide.erreurs.size(), 1);
    QVERIFY(invalide.erreurs[0].contains("ligne 3 : texte qui n'est pas en UTF-8"));
}

void TestFabrique::allerRetour()
{
    // Every generated question, awkward ones included, comes back whole
    // through the game's reader.
    Niveau v = QuestionsAide::niveau(QStringLiteral("Série"));
    auto& b = v[0];
    // Guillemets, dashes, curly quotes, commas and letters from the upper range of Windows-1252
    // must survive the trip.
    b[0].question = QStringLiteral("«Où», «quand» : l'Œuvre « d'été » ?");
    b[0].propositions = {QStringLiteral("1, 2, 3"), QStringLiteral("‰ – ‘’ “”"), QStringLiteral("Ÿ ž š"),
                         QStringLiteral("¿¡ ñ")};
    b[0].numeroReponse = 3;
    // defautsStockage must find nothing for every question, the edited one included, before the
    // file is composed.
    for (const auto& cat : v)
        for (const auto& q : cat)
            QVERIFY2(defautsStockage(q).isEmpty(), qPrintable(defautsStockage(q).join('\n')));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Serie11.txt"));
    // composerFichier writes all six categories; verifierFichier must accept the result before it
    // is read back.
    ecrire(chemin, composerFichier(v));
    Rapport r;
    verifierFichier(chemin, r);
    QVERIFY2(r.ok(), qPrintable(r.erreurs.join('\n')));
    const QList<FicheQuestion> fiches = relire(chemin);
    for (int k = 0; k < 6; ++k)
        for (int n = 0; n < 75; ++n) {
            const QuestionSource& q = v[static_cast<size_t>(k)][n];
            // Lines follow the categories in order, 75 each, so category k question n is at index
            // k * 75 + n.
            const FicheQuestion& f = fiches[k * 75 + n];
            QCOMPARE(f.Question, q.question);
            QCOMPARE(f.Proposition1, q.propositions[0]);
            QCOMPARE(f.Proposition2, q.propositions[1]);
            QCOMPARE(f.Proposition3, q.propositions[2]);
            QCOMPARE(f.Proposition4, q.propositions[3]);
            QCOMPARE(int(f.NumeroReponse), q.numeroReponse);
            // Reponse must equal the proposition named by the number.
            QCOMPARE(f.Reponse, q.propositions[static_cast<size_t>(q.numeroReponse - 1)]);
        }
}

void TestFabrique::melanges()
{
    const std::array<Niveau, 3> niveaux{QuestionsAide::niveau("J"), QuestionsAide::niveau("M"),
                                        QuestionsAide::niveau("D")};
    struct Cas {
        int rang, k, ligne;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, 0, 1, "J QueB n°1,"},  {0, 0, 2, "M QueB n°1,"},   {0, 0, 3, "D QueB n°1,"},
        {0, 0, 4, "J QueB n°2,"},  {0, 5, 75, "D QueO n°25,"}, {1, 1, 1, "J QueR n°26,"},
        {1, 1, 75, "D QueR n°50,"}, {2, 3, 74, "M QueM n°75,"}, {2, 4, 1, "J QueV n°51,"},
    };
    for (const Cas& c : cas) {
        const Niveau m = melange(niveaux, c.rang);
        QCOMPARE(m[static_cast<size_t>(c.k)].size(), 75);
        QVERIFY2(m[static_cast<size_t>(c.k)][c.ligne - 1].question.startsWith(QString::fromUtf8(c.attendu)),
                 qPrintable(m[static_cast<size_t>(c.k)][c.ligne - 1].question));
    }
}

void TestFabrique::construction()
{
    QTemporaryDir source, sortie;
    ecrireSource(source.path());
    Rapport r;
    QVERIFY2(construire(source.path(), sortie.filePath("jeu"), r), qPrintable(r.erreurs.join('\n')));
    QVERIFY(verifierDossier(sortie.filePath("jeu"), r));
    QFile f(sortie.filePath("jeu/Serie12.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    // All 450 line ends are CR LF with no lone LF; the last line ends with its tab, and no plain
    // comma appears.
    QCOMPARE(contenu.count("\r\n"), 450);
    QCOMPARE(contenu.count('\n'), 450);
    QVERIFY(contenu.endsWith("\t\r\n"));
    QVERIFY(!contenu.contains(','));
    const QList<FicheQuestion> moyen = relire(sortie.filePath("jeu/Serie12.txt"));
    // The expected texts show Serie12 holding moyen questions in category order, and SerieP3 a mix
    // where index 152, the third line of the third category, is difficile question 51.
    QCOMPARE(moyen[75].Question, QStringLiteral("moyen QueR n°1, quelle réponse ?"));
    QCOMPARE(moyen[449].Question, QStringLiteral("moyen QueO n°75, quelle réponse ?"));
    const QList<FicheQuestion> p3 = relire(sortie.filePath("jeu/SerieP3.txt"));
    QCOMPARE(p3[150 + 2].Question, QStringLiteral("difficile QueJ n°51, quelle réponse ?"));
    QCOMPARE(relire(sortie.filePath("jeu/Serie13.txt"))[0].Question, QStringLiteral("difficile QueB n°1, quelle réponse ?"));
}

void TestFabrique::categorieManquante()
{
    QTemporaryDir source, sortie;
    ecrireSource(source.path(), {QStringLiteral("moyen/QueJ.txt")});
    Rapport r;
    // One missing category fails the whole build with a single error, and no file is written to
    // the output.
    QVERIFY(!construire(source.path(), sortie.path(), r));
    QCOMPARE(r.erreurs.size(), 1);
    QVERIFY2(r.erreurs[0].startsWith("moyen/QueJ.txt : fichier manquant"), qPrintable(r.erreurs[0]));
    QVERIFY(QDir(sortie.path()).entryList(QDir::Files).isEmpty());
}

// A failure on the fourth file: the six old files stay as they were, with no
// temporary left beside them, and the report says nothing was written.
void TestFabrique::echecEnCoursGardeLAncienJeu()
{
    QTemporaryDir source, sortie;
    ecrireSource(source.path());
    QStringList noms;
    for (int q = 1; q <= 6; ++q) {
        noms << FichierQuestions::nomFichier(q);
        ecrire(sortie.filePath(noms.last()), "ancien " + QByteArray::number(q));
    }
    int ouvertures = 0;
    // The hook makes the fourth Vidage step fail. It is cleared right after construire so that the
    // later build and other tests run without it.
    Fichiers::injecterEchec([&](Fichiers::Etape e) { return e == Fichiers::Etape::Vidage && ++ouvertures == 4; });
    Rapport r;
    const bool construit = construire(source.path(), sortie.path(), r);
    Fichiers::injecterEchec({});
    QVERIFY(!construit);
    QCOMPARE(r.erreurs.size(), 1);
    QVERIFY2(r.erreurs[0].contains("SerieP1.txt : écriture impossible"), qPrintable(r.erreurs[0]));
    noms.sort();
    // Hidden entries are listed too, so a leftover temporary whose name starts with a dot would
    // fail the comparison.
    QCOMPARE(QDir(sortie.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), noms);
    for (int q = 1; q <= 6; ++q) {
        QFile f(sortie.filePath(FichierQuestions::nomFichier(q)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), "ancien " + QByteArray::number(q));
    }
    // Once the disk is back, the same build replaces all six.
    QVERIFY(construire(source.path(), sortie.path(), r = Rapport()));
    QVERIFY(verifierDossier(sortie.path(), r));
}

void TestFabrique::controle_data()
{
    // Each row expects the exact error list in order. The rows cover wrong line counts, a missing
    // last tab, answer numbers outside 1 to 4, a leading byte-order mark and an answer that
    // differs from the numbered proposition. The missing-tab row also expects the game's own error
    // 5.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("449 lignes") << QuestionsAide::fichierTronque("c", 449)
                                << QStringList{"Serie11.txt : 449 lignes au lieu de 450."};
    QTest::newRow("451 lignes") << QuestionsAide::fichier("c") + QuestionsAide::fichierTronque("c", 1)
                                << QStringList{"Serie11.txt : 451 lignes au lieu de 450."};
    QTest::newRow("tabulation manquante")
        << QuestionsAide::fichierAvecLigne("c", 3, "q\ta\tb\tc\td\t1\tr")
        << QStringList{"Serie11.txt, ligne 3 : 6 tabulations au lieu de 7, la dernière en fin de ligne.",
                       "Serie11.txt, ligne 3 : illisible par le jeu, erreur 5, Argument ou appel de procédure incorrect."};
    QTest::newRow("numéro hors limites")
        << QuestionsAide::fichierAvecLigne("c", 10, FichierQuestions::composerLigne("q", {"a", "b", "c", "d"}, 1).replace("\t1\t", "\t5\t"))
        << QStringList{"Serie11.txt, ligne 10 : illisible par le jeu, erreur 5, Numéro de bonne réponse 5 hors de 1 à 4."};
    QTest::newRow("numéro 0")
        << QuestionsAide::fichierAvecLigne("c", 1, FichierQuestions::composerLigne("q", {"a", "b", "c", "d"}, 1).replace("\t1\t", "\t0\t"))
        << QStringList{"Serie11.txt, ligne 1 : illisible par le jeu, erreur 5, Numéro de bonne réponse 0 hors de 1 à 4."};
    QTest::newRow("marque d'ordre des octets")
        << QByteArray("\xEF\xBB\xBF") + QuestionsAide::fichier("c")
        << QStringList{"Serie11.txt : commence par une marque d'ordre des octets (BOM) ; le jeu refuse ce fichier, "
                       "reconstruisez-le avec l'outil."};
    QTest::newRow("réponse d'une autre proposition")
        << QuestionsAide::fichierAvecLigne("c", 450, FichierQuestions::composerLigne("q", {"a", "b", "c", "d"}, 2).replace("\t2\t", "\t3\t"))
        << QStringList{"Serie11.txt, ligne 450 : la réponse « b » n'est pas la proposition 3 « c »."};
}

void TestFabrique::controle()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendus);
    QTemporaryDir dossier;
    ecrire(dossier.filePath("Serie11.txt"), contenu);
    Rapport r;
    verifierFichier(dossier.filePath("Serie11.txt"), r);
    QCOMPARE(r.erreurs, attendus);
}

void TestFabrique::outil()
{
    // The build runs the tool: its exit code is what stops a bad build.
    QTemporaryDir source, sortie;
    ecrireSource(source.path());
    QProcess p;
    // Each run of the tool gets 60 seconds; both build and check must exit with 0 on good sources.
    p.start(QStringLiteral(TOLVANE_QUESTION_TOOL), {"build", source.path(), sortie.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    p.start(QStringLiteral(TOLVANE_QUESTION_TOOL), {"check", sortie.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);

    QFile f(QDir(source.path()).filePath("difficile/QueV.txt"));
    QVERIFY(f.open(QIODevice::Append));
    f.write(QStringLiteral("Tonœil ?|a|b|c|d|1\n").toUtf8());
    f.close();
    p.start(QStringLiteral(TOLVANE_QUESTION_TOOL), {"build", source.path(), sortie.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    const QString erreurs = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(erreurs.contains("difficile/QueV.txt, ligne 78 (« Tonœil ? ») : « œ » (U+0153) en position 4"),
             qPrintable(erreurs));
    QVERIFY(erreurs.contains("difficile/QueV.txt : 76 questions au lieu de 75."));

    // A three-line SerieP2 makes check exit with 1 and name the line count.
    ecrire(QDir(sortie.path()).filePath("SerieP2.txt"), QuestionsAide::fichierTronque("c", 3));
    p.start(QStringLiteral(TOLVANE_QUESTION_TOOL), {"check", sortie.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("SerieP2.txt : 3 lignes au lieu de 450."));
}

void TestFabrique::restesDUnArret_data()
{
    QTest::addColumn<bool>("controle"); // the next run is a check, not a build
    QTest::newRow("next build") << false;
    QTest::newRow("next check") << true;
}

// A builder killed in a write leaves the writer's temporaries beside the new
// files and the journal: its next run removes them and says so, and touches
// nothing else.
void TestFabrique::restesDUnArret()
{
    QFETCH(bool, controle);
    QTemporaryDir source, sortie;
    ecrireSource(source.path());
    Rapport r;
    QVERIFY(construire(source.path(), sortie.path(), r));
    const QDir d(sortie.path());
    // The restes follow the temporary-name pattern: a question file name with ".nouveau." or the
    // journal's base name, six characters, then ".tmp". Each entry of autres breaks one part of
    // that pattern (no ".nouveau", an unknown base, five characters) and must survive.
    const QStringList restes{"Serie11.txt.nouveau.ab12CD.tmp", "SerieP3.txt.nouveau.000000.tmp",
                             "Questionnaires.bascule.Zz9Zz9.tmp"};
    const QStringList autres{"Serie11.txt.ab12CD.tmp", "notes.nouveau.ab12CD.tmp", "Serie11.txt.nouveau.ab12C.tmp"};
    for (const QString& nom : restes + autres)
        ecrire(d.filePath(nom), "reste");
    // A FIFO whose name fits the pattern must be left in place, not opened or removed.
    QVERIFY(::mkfifo(QFile::encodeName(d.filePath("Serie12.txt.nouveau.fifo00.tmp")).constData(), 0600) == 0);

    r = Rapport();
    if (controle)
        QVERIFY(verifierDossier(sortie.path(), r));
    else
        QVERIFY2(construire(source.path(), sortie.path(), r), qPrintable(r.erreurs.join('\n')));
    for (const QString& nom : restes) {
        QVERIFY2(!d.exists(nom), qPrintable(nom));
        QVERIFY(r.avertissements.contains(d.filePath(nom) + " : reste d'une écriture interrompue, supprimé."));
    }
    // Exactly one warning per removed leftover, and no other warning.
    QCOMPARE(r.avertissements.size(), restes.size());
    for (const QString& nom : autres)
        QVERIFY2(d.exists(nom), qPrintable(nom));
    QVERIFY(QFileInfo(d.filePath("Serie12.txt.nouveau.fifo00.tmp")).exists());
    // A second check finds nothing left to warn about.
    QVERIFY(verifierDossier(sortie.path(), r = Rapport()));
    QVERIFY(r.avertissements.isEmpty());
}

QTEST_GUILESS_MAIN(TestFabrique)
#include "tst_fabrique.moc"
