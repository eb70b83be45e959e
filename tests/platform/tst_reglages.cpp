#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

// The real settings store, in the test's own config folder.
class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void ecritureEtRelecture();
    void echecSignale();
};

namespace {
QString fichierIni()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "DirSav").fileName();
}
} // namespace

void TestReglages::ecritureEtRelecture()
{
    QFile::remove(fichierIni());
    {
        Services s = Services::reels();
        QVERIFY(s.reglages->ecrire("Lance", "Quest1", "12:3:75:1:0:8"));
    }
    Services s = Services::reels();
    QCOMPARE(s.reglages->lire("Lance", "Quest1"), QString("12:3:75:1:0:8"));
    QVERIFY(QFileInfo(fichierIni()).size() > 0);
}

// A store that cannot be written says so to its caller.
void TestReglages::echecSignale()
{
    const QString ini = fichierIni();
    QFile::remove(ini);
    QVERIFY(QDir().mkpath(ini)); // a folder where the file should be
    Services s = Services::reels();
    const bool ecrit = s.reglages->ecrire("Lance", "Quest1", "1:1:1:1:1:1");
    QDir(ini).removeRecursively();
    QVERIFY(!ecrit);
    // Once the way is clear again, the same store writes.
    QVERIFY(s.reglages->ecrire("Lance", "Quest1", "2:2:2:2:2:2"));
    QCOMPARE(Services::reels().reglages->lire("Lance", "Quest1"), QString("2:2:2:2:2:2"));
}

QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
