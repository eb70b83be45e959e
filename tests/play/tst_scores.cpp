#include "core/Fichiers.h"
#include "platform/ErreurExecution.h"
#include "play/modele/Scores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>

Q_DECLARE_METATYPE(Fichiers::Etape)

namespace {

// A record as the end screen writes it.
QString fiche(int score, const QString& nom = QStringLiteral("Aubrel"), int serie = 2)
{
    return Scores::FicheScore(QString::number(score), QStringLiteral("12/03/15"), QStringLiteral("14:22"), nom,
                              serie);
}

QStringList fiches(const QList<int>& scores)
{
    QStringList l;
    int n = 0;
    for (int s : scores)
        l.append(fiche(s, QStringLiteral("J%1").arg(++n)));
    return l;
}

QByteArray fichier(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += l.toLatin1() + "\r\n";
    return b;
}

} // namespace

// The best-scores file: its record, the ranking and the operations on the
// file, including the folder that cannot be written.
class TestScores : public QObject {
    Q_OBJECT
private slots:
    void init();
    void format_data();
    void format();
    void classement_data();
    void classement();
    void rangs_data();
    void rangs();
    void lectureEtElagage_data();
    void lectureEtElagage();
    void qualification_data();
    void qualification();
    void ajoutPuisLecture();
    void ajoutApresLigneSansFin();
    void fichierGeantLuJusquaLaLimite();
    void fichierLongLuEnEntier();
    void elagageOctetParOctet();
    void dossierProtege_data();
    void dossierProtege();
    void effacement();
    void causes_data();
    void causes();

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    QString chemin_;
};

void TestScores::init()
{
    dossier_ = std::make_unique<QTemporaryDir>();
    chemin_ = dossier_->filePath(QString::fromLatin1(Scores::NomFichier));
}

void TestScores::format_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("example") << "85" << "Aubrel" << "85   12/03/15  14:22  Aubrel       85    2";
    QTest::newRow("100, two blanks") << "100" << "Aubrel" << "100  12/03/15  14:22  Aubrel       100   2";
    QTest::newRow("7, four blanks") << "7" << "Aubrel" << "7    12/03/15  14:22  Aubrel       7     2";
    QTest::newRow("name of 13") << "60" << "Abcdefghijklm" << "60   12/03/15  14:22  Abcdefghijklm60    2";
    QTest::newRow("long name written whole") << "60" << "Abcdefghijklmnop"
                                             << "60   12/03/15  14:22  Abcdefghijklmnop60    2";
}

void TestScores::format()
{
    QFETCH(QString, score);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    const QString f = Scores::FicheScore(score, QStringLiteral("12/03/15"), QStringLiteral("14:22"), nom, 2);
    QCOMPARE(f, attendu);
    if (nom.size() <= 13)
        QCOMPARE(f.size(), 42);
    QCOMPARE(Scores::scoreLigne(f), score.toInt());
    QCOMPARE(Scores::serieLigne(f), QChar('2'));
}

void TestScores::classement_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("attendu"); // the entries' texts, rank 1 first
    QTest::addColumn<int>("nonNumeriques");
    const QString a = fiche(70, "Ana"), b = fiche(90, "Bo"), c = fiche(70, "Cyd");
    QTest::newRow("70 90 70: ties in file order")
        << QStringList{a, b, c} << QStringList{"001  " + b.mid(5), "002  " + a.mid(5), "003  " + c.mid(5)} << 0;
    QTest::newRow("zero and blanks never ranked")
        << QStringList{fiche(0, "Zed"), "     12/03/15", a, "0    x"} << QStringList{"001  " + a.mid(5)} << 1;
    QTest::newRow("not a number, negative read as positive")
        << QStringList{"abc  12/03/15  14:22  X", "-40  12/03/15  14:22  Neg          -40   1", a}
        << QStringList{"001  " + a.mid(5), "002  12/03/15  14:22  Neg          -40   1"} << 1;
    const QString virgule = fiche(55, "Li, \"Lo\"");
    QTest::newRow("comma and quote stay in the line") << QStringList{virgule} << QStringList{"001  " + virgule.mid(5)}
                                                      << 0;
    QTest::newRow("empty") << QStringList{} << QStringList{} << 0;
}

void TestScores::classement()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, attendu);
    QFETCH(int, nonNumeriques);
    int vus = 0;
    const auto entrees = Scores::ClassementScores(lignes, [&](const QString&) { ++vus; });
    QStringList textes;
    for (const auto& e : entrees)
        textes.append(e.texte);
    QCOMPARE(textes, attendu);
    QCOMPARE(vus, nonNumeriques);
}

void TestScores::rangs_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("prefixe");
    QTest::newRow("7") << 7 << "007  ";
    QTest::newRow("45") << 45 << "045  ";
    QTest::newRow("100") << 100 << "100  ";
    QTest::newRow("1234") << 1234 << "1234  ";
}

void TestScores::rangs()
{
    QFETCH(int, rang);
    QFETCH(QString, prefixe);
    QCOMPARE(Scores::LigneClassement(rang, fiche(50)), prefixe + fiche(50).mid(5));
}

void TestScores::lectureEtElagage_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<int>("gardees"); // -1: not rewritten
    QTest::newRow("60 lines, left alone") << 60 << 0 << -1;
    QTest::newRow("61 lines, best 60") << 61 << 0 << 60;
    QTest::newRow("70 lines, 5 zero") << 70 << 5 << 60;
    QTest::newRow("62 lines, 5 zero") << 62 << 5 << 57;
}

// What the best-scores window does on opening: read, rank, trim over 60.
void TestScores::lectureEtElagage()
{
    QFETCH(int, lignes);
    QFETCH(int, zeros);
    QFETCH(int, gardees);
    QList<int> scores;
    for (int i = 0; i < lignes; ++i)
        scores.append(i < zeros ? 0 : 1 + (i * 37) % 99); // mixed order, some ties
    const QStringList avant = fiches(scores);
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichier(avant));
    f.close();

    const auto lues = Scores::LectureScores(chemin_);
    QVERIFY(lues);
    QCOMPARE(*lues, avant);
    const auto entrees = Scores::ClassementScores(*lues);
    QCOMPARE(entrees.size(), lignes - zeros);
    if (lues->size() > Scores::NbGardes)
        Scores::ElagageScores(chemin_, entrees);

    const auto apres = Scores::LectureScores(chemin_);
    QVERIFY(apres);
    if (gardees < 0) {
        QCOMPARE(*apres, avant);
        return;
    }
    QCOMPARE(apres->size(), gardees);
    for (int i = 0; i < gardees; ++i)
        QCOMPARE(apres->at(i), entrees[i].ligne); // rank order, lines unchanged
    // The lines dropped score no more than the last kept.
    if (entrees.size() > gardees)
        QVERIFY(entrees[gardees].score <= entrees[gardees - 1].score);
}

void TestScores::qualification_data()
{
    QTest::addColumn<QList<int>>("fichier"); // empty list with absent = true: no file
    QTest::addColumn<bool>("absent");
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("qualifie");
    QList<int> vingtNeuf, trente, trenteEgaux;
    for (int i = 0; i < 29; ++i)
        vingtNeuf.append(90);
    for (int i = 0; i < 30; ++i)
        trente.append(90 - i); // 30th scores 61
    trente.append(0);
    for (int i = 0; i < 35; ++i)
        trenteEgaux.append(i < 25 ? 95 : 60); // ties across the 30th
    QTest::newRow("no file") << QList<int>{} << true << 1.0 << true;
    QTest::newRow("empty file") << QList<int>{} << false << 1.0 << true;
    QTest::newRow("29 ranked, any score") << vingtNeuf << false << 1.0 << true;
    QTest::newRow("30 ranked, equal to 30th") << trente << false << 61.0 << true;
    QTest::newRow("30 ranked, one below") << trente << false << 60.0 << false;
    QTest::newRow("30 ranked, a fraction below") << trente << false << 60.5 << false;
    QTest::newRow("tie at the 30th, equal") << trenteEgaux << false << 60.0 << true;
    QTest::newRow("tie at the 30th, below") << trenteEgaux << false << 59.0 << false;
    QList<int> zerosSeuls(40, 0);
    QTest::newRow("only zero lines") << zerosSeuls << false << 1.0 << true;
}

void TestScores::qualification()
{
    QFETCH(QList<int>, fichier);
    QFETCH(bool, absent);
    QFETCH(double, score);
    QFETCH(bool, qualifie);
    if (!absent) {
        QFile f(chemin_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(::fichier(fiches(fichier)));
    }
    QCOMPARE(Scores::QualificationScore(chemin_, score), qualifie);
}

void TestScores::ajoutPuisLecture()
{
    QVERIFY(!Scores::LectureScores(chemin_));
    Scores::AjoutScore(chemin_, fiche(63, QStringLiteral("Maëlle"), 3));
    Scores::AjoutScore(chemin_, fiche(80, QStringLiteral("Ilan"), 1));
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Windows-1252, CR LF, the last line included.
    QCOMPARE(f.readAll(), QByteArray("63   12/03/15  14:22  Ma\xEBlle       63    3\r\n"
                                     "80   12/03/15  14:22  Ilan         80    1\r\n"));
    const auto lues = Scores::LectureScores(chemin_);
    QVERIFY(lues);
    QCOMPARE(lues->size(), 2);
    QCOMPARE(lues->at(0), fiche(63, QStringLiteral("Maëlle"), 3));
}

void TestScores::ajoutApresLigneSansFin()
{
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fiche(40).toLatin1()); // no line end
    f.close();
    Scores::AjoutScore(chemin_, fiche(50));
    QCOMPARE(*Scores::LectureScores(chemin_), (QStringList{fiche(40), fiche(50)}));
}

void TestScores::fichierGeantLuJusquaLaLimite()
{
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray ligne = fiche(50).toLatin1() + "\r\n";
    for (int i = 0; i < Scores::MaxLignes + 5; ++i)
        f.write(ligne);
    f.close();
    bool complet = true;
    const auto lues = Scores::LectureScores(chemin_, &complet);
    QVERIFY(lues);
    QCOMPARE(lues->size(), Scores::MaxLignes);
    QCOMPARE(lues->last(), fiche(50));
    QVERIFY(!complet);

    // Too many bytes, in fewer lines: read as far as the bound, not whole either.
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray longue = fiche(50).toLatin1() + QByteArray(1000, 'x') + "\r\n";
    while (f.size() <= Scores::MaxOctets)
        f.write(longue);
    f.close();
    QVERIFY(Scores::LectureScores(chemin_, &complet));
    QVERIFY(!complet);

    // A directory or a FIFO in its place is a damaged file, not a hang.
    QVERIFY(QFile::remove(chemin_));
    QVERIFY(QDir().mkdir(chemin_));
    QVERIFY_THROWS_EXCEPTION(ErreurExecution, Scores::LectureScores(chemin_));
}

// 3,000 lines, the 26 best at the very end: read whole, they are the first
// 26 of the trimmed file.
void TestScores::fichierLongLuEnEntier()
{
    QStringList l;
    for (int i = 0; i < 2974; ++i)
        l.append(fiche(10 + i % 80, QStringLiteral("J%1").arg(i)));
    for (int i = 0; i < 26; ++i)
        l.append(fiche(100, QStringLiteral("Cent%1").arg(i)));
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichier(l));
    f.close();
    bool complet = false;
    const auto lues = Scores::LectureScores(chemin_, &complet);
    QVERIFY(complet);
    QCOMPARE(*lues, l);
    Scores::ElagageScores(chemin_, Scores::ClassementScores(*lues));
    const auto apres = Scores::LectureScores(chemin_);
    QCOMPARE(apres->size(), Scores::NbGardes);
    QCOMPARE(apres->mid(0, 26), l.mid(2974));
    QVERIFY(Scores::QualificationScore(chemin_, 100));
    QVERIFY(Scores::QualificationScore(chemin_, 89)); // the 30th
    QVERIFY(!Scores::QualificationScore(chemin_, 88));
}

// The trimmed file byte for byte: the score padded again in its column, each
// line ended by CR LF, the last one too, and nothing after it.
void TestScores::elagageOctetParOctet()
{
    QStringList l;
    for (int s = 1; s <= 60; ++s)
        l.append(fiche(s, QStringLiteral("J%1").arg(s)));
    const QString decale = QStringLiteral(" 99  12/03/15  14:22  Zed          99    3");
    l.insert(30, decale);
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichier(l));
    f.close();
    Scores::ElagageScores(chemin_, Scores::ClassementScores(*Scores::LectureScores(chemin_)));
    QByteArray attendu = "99   12/03/15  14:22  Zed          99    3\r\n";
    for (int s = 60; s >= 2; --s)
        attendu += fiche(s, QStringLiteral("J%1").arg(s)).toLatin1() + "\r\n";
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), attendu);
    f.close();

    // Nothing ranked: an empty file, not a blank line.
    Scores::ElagageScores(chemin_, {});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray());
}

void TestScores::dossierProtege_data()
{
    QTest::addColumn<bool>("manquant");
    QTest::addColumn<bool>("disquePlein");
    QTest::newRow("read-only folder") << false << false;
    QTest::newRow("missing folder") << true << false;
    QTest::newRow("disk full") << false << true;
}

// The append and the rewrite fail with a clear error and leave the old file whole.
void TestScores::dossierProtege()
{
    QFETCH(bool, manquant);
    QFETCH(bool, disquePlein);
    const QByteArray ancien = fichier(fiches({80, 70}));
    QString chemin = chemin_;
    if (manquant) {
        chemin = dossier_->filePath(QStringLiteral("absent/bestscor.ret"));
    } else {
        QFile f(chemin_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ancien);
        f.close();
    }
    if (disquePlein) {
        Fichiers::injecterEchec([](Fichiers::Etape e) { return e == Fichiers::Etape::Ecriture; });
    } else if (!manquant) {
        QFile::setPermissions(dossier_->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(dossier_->path()).isWritable() || QFile(dossier_->filePath("t")).open(QIODevice::WriteOnly))
            QSKIP("running with rights that ignore folder permissions");
    }
    for (int operation = 0; operation < 2; ++operation) {
        try {
            if (operation == 0)
                Scores::AjoutScore(chemin, fiche(90));
            else
                Scores::ElagageScores(chemin, Scores::ClassementScores(fiches({80, 70})));
            QFAIL("the write should have failed");
        } catch (const ErreurExecution& e) {
            QVERIFY(!e.TexteErreur().isEmpty());
            QVERIFY(e.NumeroErreur() == 61 || e.NumeroErreur() == 70 || e.NumeroErreur() == 75 ||
                    e.NumeroErreur() == 76);
            if (manquant)
                QCOMPARE(e.NumeroErreur(), 76);
        }
    }
    Fichiers::injecterEchec({});
    QFile::setPermissions(dossier_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!manquant) {
        QFile f(chemin_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), ancien);
    }
}

void TestScores::effacement()
{
    Scores::AjoutScore(chemin_, fiche(80));
    Scores::EffacementScores(chemin_);
    QVERIFY(!QFile::exists(chemin_));
    QVERIFY(!Scores::LectureScores(chemin_));
    try {
        Scores::EffacementScores(chemin_);
        QFAIL("deleting a missing file should fail");
    } catch (const ErreurExecution& e) {
        QCOMPARE(e.NumeroErreur(), int(ErreurExecution::FichierIntrouvable));
    }
}

void TestScores::causes_data()
{
    using E = Fichiers::Etape;
    QTest::addColumn<QString>("operation");
    QTest::addColumn<E>("etape");
    QTest::addColumn<int>("errno_"); // 0: the file is made read-only instead
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    const QString es = QStringLiteral("Erreur d'entrée/sortie de périphérique");
    const QString refus = QStringLiteral("Permission refusée");
    QTest::newRow("list, I/O error on read") << "lecture" << E::LectureDonnees << EIO << 57 << es;
    QTest::newRow("list, refused on open") << "lecture" << E::OuvertureLecture << EACCES << 70 << refus;
    QTest::newRow("qualification, I/O error") << "qualification" << E::LectureDonnees << EIO << 57 << es;
    QTest::newRow("append, I/O error reading back") << "ajout" << E::LectureDonnees << EIO << 57 << es;
    QTest::newRow("erase, I/O error") << "effacement" << E::Suppression << EIO << 57 << es;
    QTest::newRow("erase, refused") << "effacement" << E::Suppression << EPERM << 70 << refus;
    QTest::newRow("append to a read-only file") << "ajout" << E::Ouverture << 0 << 70 << refus;
    QTest::newRow("trim a read-only file") << "elagage" << E::Ouverture << 0 << 70 << refus;
}

// Every failure on the file names the system's cause, and the file stays as
// it was.
void TestScores::causes()
{
    QFETCH(QString, operation);
    QFETCH(Fichiers::Etape, etape);
    QFETCH(int, errno_);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    const QByteArray ancien = fichier(fiches({80, 70}));
    {
        QFile f(chemin_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ancien);
    }
    if (errno_)
        Fichiers::injecterErreur([&](Fichiers::Etape e) { return e == etape ? errno_ : 0; });
    else
        QVERIFY(::chmod(QFile::encodeName(chemin_).constData(), 0444) == 0);
    int vu = 0;
    QString vuTexte;
    try {
        if (operation == QLatin1String("lecture"))
            Scores::LectureScores(chemin_);
        else if (operation == QLatin1String("qualification"))
            Scores::QualificationScore(chemin_, 50);
        else if (operation == QLatin1String("ajout"))
            Scores::AjoutScore(chemin_, fiche(90));
        else if (operation == QLatin1String("elagage"))
            Scores::ElagageScores(chemin_, Scores::ClassementScores(fiches({90})));
        else
            Scores::EffacementScores(chemin_);
    } catch (const ErreurExecution& e) {
        vu = e.NumeroErreur();
        vuTexte = e.TexteErreur();
    }
    Fichiers::injecterErreur({});
    ::chmod(QFile::encodeName(chemin_).constData(), 0644);
    QCOMPARE(vu, numero);
    QCOMPARE(vuTexte, texte);
    QFile f(chemin_);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), ancien);
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QString::fromLatin1(Scores::NomFichier)});
}

QTEST_GUILESS_MAIN(TestScores)
#include "tst_scores.moc"
