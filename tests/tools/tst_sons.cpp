#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The sound tool runs in the build: a write it cannot make must stop the
// build, never leave an empty WAV file behind.
class TestSons : public QObject {
    Q_OBJECT
private slots:
    void neufSons();
    void echecDEcriture_data();
    void echecDEcriture();
};

namespace {
int lancer(const QString& dossier)
{
    QProcess p;
    p.start(QStringLiteral(TOLVANE_SOUND_TOOL), {dossier});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

void TestSons::neufSons()
{
    QTemporaryDir d;
    QCOMPARE(lancer(d.path()), 0);
    for (int i = 0; i < 9; ++i) {
        QFile f(d.filePath(QStringLiteral("WSon0%1.wav").arg(i)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "RIFF");
        QVERIFY(f.size() > 1000);
    }
}

void TestSons::echecDEcriture_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("a folder in place of a sound") << "dossier";
    QTest::newRow("a file in place of the folder") << "fichier";
}

void TestSons::echecDEcriture()
{
    QFETCH(QString, genre);
    QTemporaryDir d;
    QString cible = d.path();
    if (genre == "dossier") {
        QVERIFY(QDir(d.path()).mkdir("WSon03.wav"));
    } else {
        cible = d.filePath("jeu");
        QFile f(cible);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(lancer(cible), 1);
    for (const QFileInfo& i : QDir(d.path()).entryInfoList({"*.wav"}, QDir::Files))
        QVERIFY2(i.size() > 0, qPrintable(i.fileName()));
}

QTEST_GUILESS_MAIN(TestSons)
#include "tst_sons.moc"
