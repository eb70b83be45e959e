#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>

// Guards the question source against later edits: counts, the spread of the
// right answer's number, uniqueness and the lengths that fit the windows.
namespace {
const QStringList Niveaux{"junior", "moyen", "difficile"};
const QStringList Codes{"QueB", "QueR", "QueJ", "QueM", "QueV", "QueO"};

struct Question {
    QString texte;
    QStringList propositions;
    int numero = 0;
    QString lieu;
};

QList<Question> lire(const QString& niveau, const QString& code, QStringList& fautes)
{
    QList<Question> questions;
    const QString chemin = QStringLiteral(TOLVANE_SOURCE_DIR "/resources/questions/%1/%2.txt").arg(niveau, code);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        fautes << "missing " + chemin;
        return questions;
    }
    int numeroLigne = 0;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        ++numeroLigne;
        const QString ligne = QString::fromUtf8(brute).trimmed();
        if (ligne.isEmpty() || ligne.startsWith('#'))
            continue;
        const QString lieu = QStringLiteral("%1/%2:%3").arg(niveau, code).arg(numeroLigne);
        const QStringList champs = ligne.split('|');
        if (champs.size() != 6) {
            fautes << lieu + " has " + QString::number(champs.size()) + " fields";
            continue;
        }
        Question q;
        q.texte = champs[0].trimmed();
        for (int i = 1; i <= 4; ++i)
            q.propositions << champs[i].trimmed();
        q.numero = champs[5].trimmed().toInt();
        q.lieu = lieu;
        questions << q;
    }
    return questions;
}
} // namespace

class TestSourceQuestions : public QObject {
    Q_OBJECT
private slots:
    void banqueComplete();
};

void TestSourceQuestions::banqueComplete()
{
    QStringList fautes;
    QHash<QString, QString> vues; // normalised question -> place
    int total = 0;
    for (const QString& niveau : Niveaux) {
        for (const QString& code : Codes) {
            const QList<Question> questions = lire(niveau, code, fautes);
            total += questions.size();
            if (questions.size() != 75)
                fautes << QStringLiteral("%1/%2 holds %3 questions, not 75").arg(niveau, code).arg(questions.size());
            int parNumero[5] = {};
            for (const Question& q : questions) {
                if (q.numero < 1 || q.numero > 4) {
                    fautes << q.lieu + ": right answer number outside 1..4";
                    continue;
                }
                ++parNumero[q.numero];
                if (q.texte.size() > 130)
                    fautes << q.lieu + ": question longer than 130 characters";
                if (q.texte.isEmpty())
                    fautes << q.lieu + ": empty question";
                QSet<QString> distinctes;
                for (const QString& p : q.propositions) {
                    if (p.size() > 40)
                        fautes << q.lieu + ": proposal longer than 40 characters: " + p;
                    if (p.isEmpty())
                        fautes << q.lieu + ": empty proposal";
                    distinctes << p.toLower();
                }
                if (distinctes.size() != 4)
                    fautes << q.lieu + ": two proposals are the same";
                for (QChar c : q.texte + q.propositions.join(QString()))
                    if (c == QChar(0xA0) || c == '@' || c == '\t')
                        fautes << q.lieu + ": forbidden character " + QString(c);
                const QString cle = q.texte.toLower().simplified();
                if (vues.contains(cle))
                    fautes << q.lieu + ": same question as " + vues.value(cle);
                vues.insert(cle, q.lieu);
            }
            // Every answer number keeps between 20 % and 30 % of a file.
            for (int n = 1; n <= 4 && questions.size() == 75; ++n)
                if (parNumero[n] < 15 || parNumero[n] > 22)
                    fautes << QStringLiteral("%1/%2: answer %3 is right %4 times out of 75")
                                  .arg(niveau, code)
                                  .arg(n)
                                  .arg(parNumero[n]);
        }
    }
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
    QCOMPARE(total, 1350);
}

QTEST_GUILESS_MAIN(TestSourceQuestions)
#include "tst_sourcequestions.moc"
