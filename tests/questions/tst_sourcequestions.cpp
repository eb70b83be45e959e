#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>

// Guards the question source against later edits: counts, the spread of the
// right answer's number, uniqueness, the lengths that fit the windows, no line
// that hands a player another line's answer, no two files with the same run of
// right-answer numbers.
namespace {
const QStringList Niveaux{"junior", "moyen", "difficile"};
const QStringList Codes{"QueB", "QueR", "QueJ", "QueM", "QueV", "QueO"};

struct Question {
    QString texte;
    QStringList propositions;
    int numero = 0;
    QString lieu;
    QString niveau;
    QString fichier; // "junior/QueB"
    QString bonne() const { return propositions.value(numero - 1); }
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
        q.niveau = niveau;
        q.fichier = niveau + '/' + code;
        questions << q;
    }
    return questions;
}
QList<Question> banque(QStringList& fautes)
{
    QList<Question> toutes;
    for (const QString& niveau : Niveaux)
        for (const QString& code : Codes)
            toutes << lire(niveau, code, fautes);
    return toutes;
}

struct Mot {
    QString brut;
    QString cle; // lower case, accents dropped
};

QString sansAccents(const QString& texte)
{
    QString sortie;
    for (QChar c : texte.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            sortie += c;
    return sortie;
}

QList<Mot> mots(const QString& texte)
{
    QList<Mot> sortie;
    QString courant;
    const auto finir = [&] {
        if (!courant.isEmpty())
            sortie << Mot{courant, sansAccents(courant).toLower()};
        courant.clear();
    };
    for (QChar c : texte) {
        if (c.isLetterOrNumber())
            courant += c;
        else
            finir();
    }
    finir();
    return sortie;
}

// Small words that tell nothing: "La forêt tropicale" is looked for as
// "forêt tropicale", also when written "de la forêt tropicale".
bool estArticle(const QString& cle)
{
    static const QSet<QString> articles{"le", "la", "les", "l", "un", "une", "des", "du",
                                        "de", "d", "au", "aux", "a", "en", "et"};
    return articles.contains(cle);
}

QStringList clesPleines(const QList<Mot>& liste)
{
    QStringList cles;
    for (const Mot& m : liste)
        if (!estArticle(m.cle))
            cles << m.cle;
    return cles;
}

// One level's words: which stand in lower case somewhere (so are no names),
// and in how many questions each capitalised word stands.
struct Lexique {
    QSet<QString> minuscules;
    QHash<QString, int> questionsAvecNom;
};

Lexique lexique(const QList<Question>& niveau)
{
    Lexique lex;
    for (const Question& q : niveau) {
        for (const QString& texte : QStringList{q.texte} + q.propositions)
            for (const Mot& m : mots(texte))
                if (m.brut.at(0).isLower())
                    lex.minuscules << m.cle;
        QSet<QString> noms;
        const QList<Mot> liste = mots(q.texte);
        for (qsizetype i = 1; i < liste.size(); ++i)
            if (liste[i].brut.at(0).isUpper())
                noms << liste[i].cle;
        for (const QString& nom : noms)
            ++lex.questionsAvecNom[nom];
    }
    return lex;
}

// One line as the guard reads it, cut into words once.
struct Lue {
    QList<Mot> question;
    QStringList clesQuestion; // small words aside
    QStringList reponse;      // right answer's words, small words aside
    bool reponseEnMajuscule = false;
};

Lue lue(const Question& q)
{
    Lue l;
    l.question = mots(q.texte);
    l.clesQuestion = clesPleines(l.question);
    const QList<Mot> reponse = mots(q.bonne());
    l.reponse = clesPleines(reponse);
    for (const Mot& m : reponse)
        if (l.reponse.size() == 1 && m.cle == l.reponse.first())
            l.reponseEnMajuscule = m.brut.at(0).isUpper();
    return l;
}

// Does the right answer of `a` stand in the question of `b`? Answers of two
// words or more are looked for whole, small words aside; a one-word answer only
// when it is a name, written with its capital in the other question. A name
// standing in three questions or more of the level (France, Paris) frames the
// bank and points at no one line.
bool donneLaReponse(const Lue& a, const Lue& b, const Lexique& lex)
{
    if (a.reponse.size() >= 2) {
        for (qsizetype i = 0; i + a.reponse.size() <= b.clesQuestion.size(); ++i)
            if (b.clesQuestion.mid(i, a.reponse.size()) == a.reponse)
                return true;
        return false;
    }
    if (a.reponse.isEmpty() || !a.reponseEnMajuscule)
        return false;
    const QString nom = a.reponse.first();
    if (lex.minuscules.contains(nom) || lex.questionsAvecNom.value(nom) >= 3)
        return false;
    for (qsizetype i = 1; i < b.question.size(); ++i)
        if (b.question[i].cle == nom && b.question[i].brut.at(0).isUpper())
            return true;
    return false;
}

// Reviewed pairs, kept beside the source: "answer place|right answer|other
// place|why". An entry whose answer changed no longer excuses anything.
QSet<QString> exceptionsRevues(QStringList& fautes)
{
    QSet<QString> paires;
    QFile f(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/questions/exceptions-revues.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        fautes << "missing exceptions-revues.txt";
        return paires;
    }
    int numeroLigne = 0;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        ++numeroLigne;
        const QString ligne = QString::fromUtf8(brute).trimmed();
        if (ligne.isEmpty() || ligne.startsWith('#'))
            continue;
        const QStringList champs = ligne.split('|');
        if (champs.size() != 4 || champs[3].trimmed().isEmpty()) {
            fautes << QStringLiteral("exceptions-revues.txt:%1 needs four fields, the last saying why").arg(numeroLigne);
            continue;
        }
        paires << champs[0].trimmed() + '|' + champs[1].trimmed() + '|' + champs[2].trimmed();
    }
    return paires;
}
} // namespace

class TestSourceQuestions : public QObject {
    Q_OBJECT
private slots:
    void banqueComplete();
    void regleDeReponseDonnee_data();
    void regleDeReponseDonnee();
    void aucuneReponseDonneeAilleurs();
    void suitesDeReponsesDistinctes();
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

void TestSourceQuestions::regleDeReponseDonnee_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("autre");
    QTest::addColumn<QStringList>("ailleurs"); // more questions of the level
    QTest::addColumn<bool>("donnee");

    QTest::newRow("long answer, small words aside")
        << "La forêt tropicale" << "Quel fleuve traverse la plus vaste forêt tropicale du monde ?" << QStringList{} << true;
    QTest::newRow("long answer, accents and capitals aside")
        << "Le mur de Berlin" << "En quelle année le Mur de berlin a-t-il été construit ?" << QStringList{} << true;
    QTest::newRow("long answer, words apart")
        << "La forêt tropicale" << "Quelle forêt borde la côte tropicale ?" << QStringList{} << false;
    QTest::newRow("name")
        << "Mario" << "Quelle princesse Mario doit-il souvent délivrer ?" << QStringList{} << true;
    QTest::newRow("word written small elsewhere is no name")
        << "Trois" << "Qui a écrit « Les Trois Mousquetaires » ?" << QStringList{"Combien de trois en trois ?"} << false;
    QTest::newRow("name framing the level")
        << "Paris" << "Quel fleuve traverse Paris ?"
        << QStringList{"Quel musée de Paris est le plus grand ?", "Quelle gare de Paris dessert Lille ?"} << false;
    QTest::newRow("name in two questions")
        << "Paris" << "Quel fleuve traverse Paris ?" << QStringList{"Quel musée de Paris est le plus grand ?"} << true;
}

void TestSourceQuestions::regleDeReponseDonnee()
{
    QFETCH(QString, reponse);
    QFETCH(QString, autre);
    QFETCH(QStringList, ailleurs);
    QFETCH(bool, donnee);
    QList<Question> niveau;
    for (const QString& texte : QStringList{"Quelle est la réponse ?", autre} + ailleurs)
        niveau << Question{texte, {"x", "y", "z", "w"}, 1, {}, {}, {}};
    niveau[0].propositions[0] = reponse;
    QCOMPARE(donneLaReponse(lue(niveau[0]), lue(niveau[1]), lexique(niveau)), donnee);
}

void TestSourceQuestions::aucuneReponseDonneeAilleurs()
{
    QStringList fautes;
    const QList<Question> toutes = banque(fautes);
    QSet<QString> excusees = exceptionsRevues(fautes);
    const QSet<QString> revues = excusees;
    for (const QString& niveau : Niveaux) {
        QList<Question> duNiveau;
        for (const Question& q : toutes)
            if (q.niveau == niveau)
                duNiveau << q;
        const Lexique lex = lexique(duNiveau);
        QList<Lue> lues;
        for (const Question& q : duNiveau)
            lues << lue(q);
        for (qsizetype i = 0; i < duNiveau.size(); ++i) {
            for (qsizetype j = 0; j < duNiveau.size(); ++j) {
                if (i == j || !donneLaReponse(lues[i], lues[j], lex))
                    continue;
                const Question& a = duNiveau[i];
                const Question& b = duNiveau[j];
                const QString paire = a.lieu + '|' + a.bonne() + '|' + b.lieu;
                if (revues.contains(paire))
                    excusees.remove(paire);
                else
                    fautes << paire + "|  (the question of " + b.lieu + " holds the right answer of " + a.lieu + ")";
            }
        }
    }
    for (const QString& reste : excusees)
        fautes << "exceptions-revues.txt: nothing left to excuse for " + reste;
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
}

// Files sharing their run of right-answer numbers would let a player who
// learned one order answer the other blind.
void TestSourceQuestions::suitesDeReponsesDistinctes()
{
    QStringList fautes;
    QHash<QString, QString> fichierParSuite;
    QHash<QString, QString> suiteParFichier;
    QStringList ordre;
    for (const Question& q : banque(fautes)) {
        if (!suiteParFichier.contains(q.fichier))
            ordre << q.fichier;
        suiteParFichier[q.fichier] += QString::number(q.numero);
    }
    QCOMPARE(ordre.size(), Niveaux.size() * Codes.size());
    for (const QString& fichier : ordre) {
        const QString suite = suiteParFichier.value(fichier);
        if (fichierParSuite.contains(suite))
            fautes << fichier + " has the same right-answer numbers, in the same order, as " + fichierParSuite.value(suite);
        fichierParSuite.insert(suite, fichier);
    }
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
}

QTEST_GUILESS_MAIN(TestSourceQuestions)
#include "tst_sourcequestions.moc"
