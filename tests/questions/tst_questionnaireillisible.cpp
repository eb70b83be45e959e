/*
 * Checks that read failures keep the system's cause: lecteur has
 * FichierQuestions::LecteurQuestions::ouvrir meet an injected errno at one file step and compares
 * the ErreurExecution it throws, and chargement runs the loader on a fake clock with EIO on the
 * data read, then checks the message box and the shared error state.
 */
#include "core/Fichiers.h"
#include "platform/ErreurExecution.h"
#include "questions/Frm3Charge.h"
#include "questions/modele/FichierQuestions.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/QuestionsAide.h"

#include <QtTest>
#include <cerrno>

// Registers the enum with Qt's meta-type system so it can be a data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Fichiers::Etape)

// A questionnaire the disk cannot read: the loader's message and its report
// name the system's cause, not a vague access error.
class TestQuestionnaireIllisible : public QObject {
    Q_OBJECT
private slots:
    // Clears the injected fault after every test function, including one that stopped on a failed
    // check.
    void cleanup() { Fichiers::injecterErreur({}); }
    void lecteur_data();
    void lecteur();
    void chargement();
};

void TestQuestionnaireIllisible::lecteur_data()
{
    QTest::addColumn<Fichiers::Etape>("etape");
    QTest::addColumn<int>("errno_");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    const QString es = QStringLiteral("Erreur d'entrée/sortie de périphérique");
    // EIO gives 57 whether it strikes the open or the read, EACCES 70 and ENOENT 53.
    QTest::newRow("I/O error on read") << Fichiers::Etape::LectureDonnees << EIO << 57 << es;
    QTest::newRow("I/O error on open") << Fichiers::Etape::OuvertureLecture << EIO << 57 << es;
    QTest::newRow("refused on open") << Fichiers::Etape::OuvertureLecture << EACCES << 70
                                     << QStringLiteral("Permission refusée");
    QTest::newRow("gone on open") << Fichiers::Etape::OuvertureLecture << ENOENT << 53
                                  << QStringLiteral("Fichier introuvable");
}

void TestQuestionnaireIllisible::lecteur()
{
    QFETCH(Fichiers::Etape, etape);
    QFETCH(int, errno_);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Serie11.txt"));
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QuestionsAide::fichier(QStringLiteral("Junior")));
    }
    Fichiers::injecterErreur([&](Fichiers::Etape e) { return e == etape ? errno_ : 0; });
    FichierQuestions::LecteurQuestions lecteur;
    int vu = 0;
    QString vuTexte;
    // vu stays 0 if nothing is thrown, and the comparison then fails.
    try {
        lecteur.ouvrir(chemin);
    } catch (const ErreurExecution& e) {
        vu = e.NumeroErreur();
        vuTexte = e.TexteErreur();
    }
    QCOMPARE(vu, numero);
    QCOMPARE(vuTexte, texte);
}

void TestQuestionnaireIllisible::chargement()
{
    Banc banc;
    banc.ecrireFichier(QStringLiteral("Serie12.txt"), QuestionsAide::fichier(QStringLiteral("Moyen")));
    EtatPartage& E = banc.E();
    E.DossierProgramme = QDir(banc.dossier.path()).absolutePath() + QLatin1Char('/');
    E.SautLigne = QStringLiteral("\r\n");
    E.TitreProgramme = QStringLiteral("Tolvane");
    E.Questionnaire = 2;
    E.TypePartie = 1;
    banc.prog->modale1().Show();
    banc.d.messages->prevoir(ServiceMessages::OK);
    // Only the data read fails; the open goes through.
    Fichiers::injecterErreur([](Fichiers::Etape e) { return e == Fichiers::Etape::LectureDonnees ? EIO : 0; });
    banc.prog->frm3Charge().Load();
    // 90 ms reaches the first tick, where the read begins.
    banc.horloge->advance(90);
    Fichiers::injecterErreur({});

    QCOMPARE(banc.d.messages->boites().size(), 1);
    QCOMPARE(banc.d.messages->boites().first().texte,
             QStringLiteral("Erreur d'entrée/sortie de périphérique.\r\nErreur interne 131 - 57.            "));
    QCOMPARE(int(banc.E().NumeroInterne), 131);
    QCOMPARE(banc.E().NumeroErreur, 57.0f);
    QCOMPARE(banc.E().TexteErreur, QStringLiteral("Erreur d'entrée/sortie de périphérique"));
    QCOMPARE(int(banc.E().QuestionnaireCharge), 0);
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestQuestionnaireIllisible)
#include "tst_questionnaireillisible.moc"
