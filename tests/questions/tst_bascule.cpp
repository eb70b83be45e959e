#include "questions/modele/BasculeQuestions.h"
#include "questions/modele/FichierQuestions.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace BasculeQuestions;

// The six question files are replaced all together or not at all: a failed
// rename, a failed restore or a kill at any step leaves the old set or,
// once the tool runs again, the new one; never a mix.
class TestBascule : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { injecter({}); }
    void sansAncienFichier();
    void echecDUnRenommage_data();
    void echecDUnRenommage();
    void echecDuRetour_data();
    void echecDuRetour();
    void echecDuJournalDeRetour();
    void arret_data();
    void arret();
    void journalIlLisible();
};

namespace {

QString nom(int q) { return FichierQuestions::nomFichier(q); }

// The old set: questionnaire 5 has no file yet, questionnaire 3 holds more
// bytes than any reader takes.
QByteArray ancien(int q)
{
    if (q == 3)
        return QByteArray(FichierQuestions::TailleMaximale * 2, 'a');
    return "ancien " + QByteArray::number(q);
}
constexpr int Absent = 5;

std::array<QByteArray, 6> contenus(const QByteArray& marque)
{
    std::array<QByteArray, 6> c;
    for (int q = 1; q <= 6; ++q)
        c[static_cast<size_t>(q - 1)] = marque + ' ' + QByteArray::number(q);
    return c;
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

struct Dossier {
    QTemporaryDir d;
    QString chemin(const QString& n) const { return d.filePath(n); }
    void ecrireAncien() const
    {
        for (int q = 1; q <= 6; ++q) {
            if (q == Absent)
                continue;
            QFile f(chemin(nom(q)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ancien(q));
        }
    }
    // "ancien", the given mark when all six hold it, or "mélange".
    QString jeu(const QByteArray& marque) const
    {
        bool tousAnciens = true, tousNouveaux = true;
        for (int q = 1; q <= 6; ++q) {
            const QByteArray b = lire(chemin(nom(q)));
            tousAnciens = tousAnciens && b == (q == Absent ? QByteArray("<absent>") : ancien(q));
            tousNouveaux = tousNouveaux && b == marque + ' ' + QByteArray::number(q);
        }
        return tousAnciens ? QStringLiteral("ancien") : tousNouveaux ? QString::fromLatin1(marque)
                                                                     : QStringLiteral("mélange");
    }
    // Every entry of the folder: only the question files once a run is over.
    QStringList entrees() const
    {
        return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    QStringList seulementLesFichiers(bool avecAbsent) const
    {
        QStringList n;
        for (int q = 1; q <= 6; ++q)
            if (avecAbsent || q != Absent)
                n << nom(q);
        n.sort();
        return n;
    }
};

// Fails or stops the n-th operation of a kind (counted from 1).
std::function<Injection(Operation, const QString&)> aLaNieme(Operation genre, int n, Injection quoi)
{
    auto compte = std::make_shared<int>(0);
    return [=](Operation o, const QString&) {
        return o == genre && ++*compte == n ? quoi : Injection::Continuer;
    };
}

} // namespace

void TestBascule::sansAncienFichier()
{
    Dossier d;
    Compte c;
    QVERIFY2(installer(d.d.path(), contenus("neuf"), c), qPrintable(c.erreurs.join('\n')));
    QCOMPARE(d.jeu("neuf"), QStringLiteral("neuf"));
    QCOMPARE(d.entrees(), d.seulementLesFichiers(true));
    d.ecrireAncien();
    QVERIFY(installer(d.d.path(), contenus("neuf"), c));
    QCOMPARE(d.jeu("neuf"), QStringLiteral("neuf"));
    QCOMPARE(d.entrees(), d.seulementLesFichiers(true));
}

void TestBascule::echecDUnRenommage_data()
{
    QTest::addColumn<int>("rang");
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("rename %d fails", k) << k;
}

// The old files come back, the one over the readers' bound included, the
// new file of a questionnaire that had none is removed, nothing is left over.
void TestBascule::echecDUnRenommage()
{
    QFETCH(int, rang);
    Dossier d;
    d.ecrireAncien();
    injecter(aLaNieme(Operation::Renommage, rang, Injection::Echouer));
    Compte c;
    QVERIFY(!installer(d.d.path(), contenus("neuf"), c));
    QCOMPARE(c.erreurs.size(), 1);
    QVERIFY2(c.erreurs[0].contains(nom(rang) + " : remplacement impossible"), qPrintable(c.erreurs[0]));
    QCOMPARE(d.jeu("neuf"), QStringLiteral("ancien"));
    QCOMPARE(d.entrees(), d.seulementLesFichiers(false));
    QVERIFY(!enSuspens(d.d.path()));
}

void TestBascule::echecDuRetour_data()
{
    QTest::addColumn<bool>("reconstruire");
    QTest::newRow("the next run only finishes") << false;
    QTest::newRow("the next run builds again") << true;
}

// The fourth rename fails, then putting back the second file fails: the
// folder is mixed, the journal says so, and the next run of the tool ends it.
void TestBascule::echecDuRetour()
{
    QFETCH(bool, reconstruire);
    Dossier d;
    d.ecrireAncien();
    int renommages = 0, retours = 0;
    injecter([&](Operation o, const QString&) {
        if (o == Operation::Renommage && ++renommages == 4)
            return Injection::Echouer;
        if (o == Operation::Retour && ++retours == 2)
            return Injection::Echouer;
        return Injection::Continuer;
    });
    Compte c;
    QVERIFY(!installer(d.d.path(), contenus("neuf"), c));
    QCOMPARE(c.erreurs.size(), 2);
    QVERIFY2(c.erreurs[1].contains(nom(2) + " : ancien fichier impossible à remettre"), qPrintable(c.erreurs[1]));
    QVERIFY(enSuspens(d.d.path()));
    QCOMPARE(lire(d.chemin(QString::fromLatin1(NomJournal))).left(7), QByteArray("retour\n"));
    injecter({});
    Compte suite;
    if (reconstruire) {
        QVERIFY2(installer(d.d.path(), contenus("autre"), suite), qPrintable(suite.erreurs.join('\n')));
        QCOMPARE(d.jeu("autre"), QStringLiteral("autre"));
        QCOMPARE(d.entrees(), d.seulementLesFichiers(true));
    } else {
        QVERIFY(reprendre(d.d.path(), suite));
        QCOMPARE(d.jeu("neuf"), QStringLiteral("ancien"));
        QCOMPARE(d.entrees(), d.seulementLesFichiers(false));
    }
}

// A rename fails and the journal cannot say "retour": nothing is put back
// (the new files already in place have no copy left beside them), and the
// next run completes the switch.
void TestBascule::echecDuJournalDeRetour()
{
    Dossier d;
    d.ecrireAncien();
    int journaux = 0;
    injecter([&](Operation o, const QString&) {
        if (o == Operation::Renommage && journaux == 1)
            return Injection::Echouer;
        if (o == Operation::Journal && ++journaux == 2)
            return Injection::Echouer;
        return Injection::Continuer;
    });
    Compte c;
    QVERIFY(!installer(d.d.path(), contenus("neuf"), c));
    QVERIFY(enSuspens(d.d.path()));
    QVERIFY2(c.erreurs.last().contains("la prochaine exécution de l'outil la terminera"), qPrintable(c.erreurs.last()));
    injecter({});
    Compte suite;
    QVERIFY(reprendre(d.d.path(), suite));
    QCOMPARE(d.jeu("neuf"), QStringLiteral("neuf"));
    QCOMPARE(d.entrees(), d.seulementLesFichiers(true));
}

void TestBascule::arret_data()
{
    // Every operation of a whole switch, counted once.
    Dossier d;
    d.ecrireAncien();
    int total = 0;
    injecter([&](Operation, const QString&) {
        ++total;
        return Injection::Continuer;
    });
    Compte c;
    QVERIFY(installer(d.d.path(), contenus("neuf"), c));
    injecter({});
    QVERIFY(total > 20);
    QTest::addColumn<int>("etape");
    QTest::addColumn<bool>("reconstruire");
    for (int k = 1; k <= total; ++k) {
        QTest::addRow("stop at %d, then finish", k) << k << false;
        QTest::addRow("stop at %d, then build", k) << k << true;
    }
}

// A kill at any step: without a journal the old set is whole; with one, the
// next run brings a whole set (the old or the new one); a new build after
// it installs its files. Nothing is left over.
void TestBascule::arret()
{
    QFETCH(int, etape);
    QFETCH(bool, reconstruire);
    Dossier d;
    d.ecrireAncien();
    int n = 0;
    injecter([&](Operation, const QString&) { return ++n == etape ? Injection::Arreter : Injection::Continuer; });
    Compte c;
    QVERIFY(!installer(d.d.path(), contenus("neuf"), c));
    injecter({});
    if (!enSuspens(d.d.path()))
        QCOMPARE(d.jeu("neuf"), QStringLiteral("ancien"));
    Compte suite;
    if (reconstruire) {
        QVERIFY2(installer(d.d.path(), contenus("autre"), suite), qPrintable(suite.erreurs.join('\n')));
        QCOMPARE(d.jeu("autre"), QStringLiteral("autre"));
    } else {
        QVERIFY2(reprendre(d.d.path(), suite), qPrintable(suite.erreurs.join('\n')));
        QVERIFY2(d.jeu("neuf") != QStringLiteral("mélange"), qPrintable(d.entrees().join(' ')));
    }
    QVERIFY(d.entrees() == d.seulementLesFichiers(true) || d.entrees() == d.seulementLesFichiers(false));
    QVERIFY(suite.avertissements.isEmpty());
}

// A journal that names no known step is left for a person to look at: the
// files are not touched on a guess.
void TestBascule::journalIlLisible()
{
    Dossier d;
    d.ecrireAncien();
    QFile j(d.chemin(QString::fromLatin1(NomJournal)));
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write("n'importe quoi\n");
    j.close();
    Compte c;
    QVERIFY(!installer(d.d.path(), contenus("neuf"), c));
    QVERIFY2(c.erreurs.value(0).contains("journal de bascule illisible"), qPrintable(c.erreurs.join('\n')));
    QCOMPARE(d.jeu("neuf"), QStringLiteral("ancien"));
}

QTEST_GUILESS_MAIN(TestBascule)
#include "tst_bascule.moc"
