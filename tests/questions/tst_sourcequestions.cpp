/*
 * Reads the question bank's source files, one per level and category under resources/questions,
 * each non-comment line split on '|' into question, four proposals and the right answer's number.
 * banqueComplete and suitesDeReponsesDistinctes check each file on its own and against the others.
 * regleDeReponseDonnee runs ReponsesDonnees::paires and ReponsesDonnees::fautes on made-up lines,
 * and aucuneReponseDonneeAilleurs runs the same rule on the whole bank with the reviewed
 * exceptions and frame words. melangesCommeLOutil checks that the rule's mixed questionnaires hold
 * the same questions as FabriqueQuestions::melange.
 */
#include "questions/modele/FabriqueQuestions.h"
#include "support/ReponsesDonnees.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>
#include <functional>

using ReponsesDonnees::Question;

// Guards the question source against later edits: counts, the spread of the
// right answer's number, uniqueness, the lengths that fit the windows, no line
// that hands a player another line's answer, no two files with the same run of
// right-answer numbers.
namespace {
// Order matters: melangesCommeLOutil uses a level's and a code's index in these lists to place
// each question, and the lowercase names are the folder and file names in the path.
const QStringList Niveaux{"junior", "moyen", "difficile"};
const QStringList Codes{"QueB", "QueR", "QueJ", "QueM", "QueV", "QueO"};

// Reads one source file; q.lieu gives the level, code and line number counted over every raw line,
// blank and comment ones included, so it points at the real line. A missing file adds one fault
// and yields an empty list; a line without exactly six fields adds a fault and is skipped without
// taking a rank.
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
    // trimmed() also drops the '\r' that a CRLF line keeps after the split on '\n'.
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
        // toInt() gives 0 for a non-number, which banqueComplete then reports as outside 1..4.
        q.numero = champs[5].trimmed().toInt();
        q.lieu = lieu;
        q.niveau = niveau;
        q.fichier = niveau + '/' + code;
        q.rang = static_cast<int>(questions.size());
        questions << q;
    }
    return questions;
}
// Concatenates all eighteen files in Niveaux then Codes order; melangesCommeLOutil looks questions
// up in this list by the positions ReponsesDonnees::questionnaires returns.
QList<Question> banque(QStringList& fautes)
{
    QList<Question> toutes;
    for (const QString& niveau : Niveaux)
        for (const QString& code : Codes)
            toutes << lire(niveau, code, fautes);
    return toutes;
}

// The lines of a reviewed file beside the source, comments and blanks left
// out, each split on '|' and handed over with its line number.
void lignesRevues(const char* nom, QStringList& fautes,
                  const std::function<void(int numeroLigne, const QStringList& champs)>& prendre)
{
    // A missing file adds one fault and calls prendre for nothing.
    QFile f(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/questions/") + QLatin1String(nom));
    if (!f.open(QIODevice::ReadOnly)) {
        fautes << QStringLiteral("missing %1").arg(QLatin1String(nom));
        return;
    }
    int numeroLigne = 0;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        ++numeroLigne;
        const QString ligne = QString::fromUtf8(brute).trimmed();
        if (!ligne.isEmpty() && !ligne.startsWith('#'))
            prendre(numeroLigne, ligne.split('|'));
    }
}

// Reviewed pairs: "answer place|right answer|other place|why". An entry
// whose answer changed no longer excuses anything.
QStringList exceptionsRevues(QStringList& fautes)
{
    QStringList paires;
    lignesRevues("exceptions-revues.txt", fautes, [&](int numeroLigne, const QStringList& champs) {
        if (champs.size() != 4 || champs[3].trimmed().isEmpty()) {
            fautes << QStringLiteral("exceptions-revues.txt:%1 needs four fields, the last saying why").arg(numeroLigne);
            return;
        }
        // The key keeps the first three fields, trimmed, and drops the why, the same form as the
        // first three fields of the faults in regleDeReponseDonnee_data.
        const QString paire = champs[0].trimmed() + '|' + champs[1].trimmed() + '|' + champs[2].trimmed();
        // A duplicate is reported and still kept, so the list can hold it twice.
        if (paires.contains(paire))
            fautes << QStringLiteral("exceptions-revues.txt:%1 lists its pair twice").arg(numeroLigne);
        paires << paire;
    });
    return paires;
}

// Reviewed frame words, one a line: "word|why it points at no line".
QStringList motsCadres(QStringList& fautes)
{
    QStringList mots;
    lignesRevues("mots-cadres.txt", fautes, [&](int numeroLigne, const QStringList& champs) {
        // Exactly two fields, a first one without a space and a non-empty reason; anything else is
        // reported and left out.
        if (champs.size() != 2 || champs[0].trimmed().contains(' ') || champs[1].trimmed().isEmpty()) {
            fautes << QStringLiteral("mots-cadres.txt:%1 needs one word, then why").arg(numeroLigne);
            return;
        }
        mots << champs[0].trimmed();
    });
    return mots;
}

// A made-up line "place|question|proposal 1|...|proposal 4|N"; as in the
// bank, the file's first line is a comment, so line 2 is question 1.
Question ligneInventee(const QString& texte)
{
    const QStringList champs = texte.split('|');
    Question q;
    q.lieu = champs.value(0);
    q.texte = champs.value(1);
    // Fields 2 to 5 are the proposals and field 6 the number, 0 if absent or not numeric.
    q.propositions = champs.mid(2, 4);
    q.numero = champs.value(6).toInt();
    q.fichier = q.lieu.section(':', 0, 0);
    q.niveau = q.fichier.section('/', 0, 0);
    // Example: "junior/QueB:3|..." gives fichier junior/QueB, niveau junior and rang 3 − 2 = 1.
    q.rang = q.lieu.section(':', 1).toInt() - 2;
    return q;
}

// A fault as the rows write it: the pair and the kind of link, without the word.
QString enBref(const QString& faute)
{
    // Greedy: everything from the first " « " to the last " » " becomes one space, so "a « b » c"
    // reads "a c".
    static const QRegularExpression mot(QStringLiteral(" « .* » "));
    return QString(faute).replace(mot, QStringLiteral(" "));
}
} // namespace

class TestSourceQuestions : public QObject {
    Q_OBJECT
private slots:
    void banqueComplete();
    void regleDeReponseDonnee_data();
    void regleDeReponseDonnee();
    void aucuneReponseDonneeAilleurs();
    void melangesCommeLOutil();
    void suitesDeReponsesDistinctes();
};

void TestSourceQuestions::banqueComplete()
{
    QStringList fautes;
    // insert() replaces the place, so a third copy of a question is reported against the second.
    QHash<QString, QString> vues; // normalised question -> place
    int total = 0;
    for (const QString& niveau : Niveaux) {
        for (const QString& code : Codes) {
            const QList<Question> questions = lire(niveau, code, fautes);
            total += questions.size();
            if (questions.size() != 75)
                fautes << QStringLiteral("%1/%2 holds %3 questions, not 75").arg(niveau, code).arg(questions.size());
            // Indexed by answer number 1 to 4; slot 0 stays unused.
            int parNumero[5] = {};
            for (const Question& q : questions) {
                // A number outside 1..4 skips every other check of that question, its duplicate
                // check included.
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
                    // Lowercased, so proposals that differ only by case count as the same.
                    distinctes << p.toLower();
                }
                if (distinctes.size() != 4)
                    fautes << q.lieu + ": two proposals are the same";
                for (QChar c : q.texte + q.propositions.join(QString()))
                    if (c == QChar(0xA0) || c == '@' || c == '\t')
                        fautes << q.lieu + ": forbidden character " + QString(c);
                // Duplicates are found across all eighteen files, ignoring case and runs of
                // whitespace.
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
    // Every fault is printed before the single count check, so one run shows them all.
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
    // 3 levels × 6 codes × 75 questions = 1350.
    QCOMPARE(total, 1350);
}

void TestSourceQuestions::regleDeReponseDonnee_data()
{
    QTest::addColumn<QStringList>("lignes");     // "place|question|proposal 1|...|proposal 4|N"
    QTest::addColumn<QStringList>("exceptions"); // reviewed pairs
    QTest::addColumn<QStringList>("fautes");     // "answer place|answer|other place|link", or a stale exception
    QTest::addColumn<QStringList>("cadres");     // reviewed frame words

    // Each made-up line is "place|question|four proposals|number"; place "junior/QueB:2" is rank 0
    // of that file.
    const QString foret = "junior/QueB:2|Quelle est la plus vaste forêt ?|La forêt tropicale|La taïga|La savane|Le bocage|1";
    // The right answer "La forêt tropicale" appears in the other question without its article, and
    // the fault is listed on the answer's line.
    QTest::newRow("whole answer, small words aside")
        << QStringList{foret, "junior/QueB:3|Quel fleuve traverse la plus vaste forêt tropicale ?|Le Nil|L'Amazone|Le "
                              "Congo|Le Rhin|2"}
        << QStringList{} << QStringList{"junior/QueB:2|La forêt tropicale|junior/QueB:3|whole answer in the question"} << QStringList{};
    QTest::newRow("whole answer, accents and capitals aside")
        << QStringList{"moyen/QueJ:2|Quel ouvrage est tombé en 1989 ?|Le mur de Berlin|La tour Eiffel|Le pont "
                       "Neuf|L'Atomium|1",
                       "moyen/QueJ:3|En quelle année le Mur de berlin a-t-il été construit ?|1945|1961|1968|1975|2"}
        << QStringList{} << QStringList{"moyen/QueJ:2|Le mur de Berlin|moyen/QueJ:3|whole answer in the question"} << QStringList{};
    // The answer's words apart, as "forêt" and "tropicale" here, give nothing.
    QTest::newRow("whole answer, words apart")
        << QStringList{foret, "junior/QueB:3|Quelle forêt borde la côte tropicale ?|Landes|Vosges|Jura|Morvan|1"}
        << QStringList{} << QStringList{} << QStringList{};

    const QString mario = "junior/QueR:2|Quel plombier porte une casquette rouge ?|Mario|Luigi|Wario|Sonic|1";
    const QString peach = "junior/QueR:3|Quelle princesse Mario doit-il souvent délivrer ?|Peach|Daisy|Zelda|Samus|1";
    // A proper name in another question is a name link.
    QTest::newRow("name") << QStringList{mario, peach} << QStringList{}
                          << QStringList{"junior/QueR:2|Mario|junior/QueR:3|name in the question"} << QStringList{};
    const QString paris = "junior/QueB:2|Quelle est la capitale de la France ?|Lyon|Paris|Lille|Nantes|2";
    const QString seine = "junior/QueB:3|Quel fleuve traverse Paris ?|La Loire|La Seine|Le Rhône|La Garonne|2";
    const QString louvre = "junior/QueB:4|Quel musée de Paris est le plus grand ?|Orsay|Le Louvre|Guimet|Cluny|2";
    // One fault per other line naming the answer, with no cap, as the next row shows for three.
    QTest::newRow("name in two other lines")
        << QStringList{paris, seine, louvre} << QStringList{}
        << QStringList{"junior/QueB:2|Paris|junior/QueB:3|name in the question",
                       "junior/QueB:2|Paris|junior/QueB:4|name in the question"} << QStringList{};
    const QString gare = "junior/QueB:5|Quelle gare de Paris dessert Lille ?|Est|Nord|Lyon|Austerlitz|2";
    QTest::newRow("name in three other lines, however many")
        << QStringList{paris, seine, louvre, gare} << QStringList{}
        << QStringList{"junior/QueB:2|Paris|junior/QueB:3|name in the question",
                       "junior/QueB:2|Paris|junior/QueB:4|name in the question",
                       "junior/QueB:2|Paris|junior/QueB:5|name in the question"}
        << QStringList{};
    // A reviewed frame word, here "Paris", removes every fault it would cause.
    QTest::newRow("a reviewed frame word points at no line")
        << QStringList{paris, seine, louvre, gare} << QStringList{} << QStringList{} << QStringList{"Paris"};
    // "Trois" is found inside a title and in "trois fois", whatever the case.
    QTest::newRow("a word written small somewhere is a word, found in any case")
        << QStringList{"junior/QueV:2|Combien d'angles a un triangle ?|Deux|Trois|Quatre|Cinq|2",
                       "junior/QueV:3|Qui a écrit « Les Trois Mousquetaires » ?|Dumas|Hugo|Zola|Sand|1",
                       "junior/QueV:4|Que vaut trois fois rien ?|Rien|Un|Tout|Zéro|1"}
        << QStringList{}
        << QStringList{"junior/QueV:2|Trois|junior/QueV:3|word in the question",
                       "junior/QueV:2|Trois|junior/QueV:4|word in the question"} << QStringList{};

    const QString pharaons = "junior/QueJ:2|Comment appelait-on les rois de l'Égypte ancienne ?|Les tsars|Les "
                             "pharaons|Les sultans|Les empereurs|2";
    // The singular "pharaon" in a question gives away the plural answer "Les pharaons".
    QTest::newRow("single common noun, plural aside")
        << QStringList{pharaons, "junior/QueJ:3|Quel jeune pharaon doit sa gloire à son tombeau ?|Khéops|"
                                 "Toutânkhamon|Ramsès II|Akhenaton|2"}
        << QStringList{} << QStringList{"junior/QueJ:2|Les pharaons|junior/QueJ:3|word in the question"} << QStringList{};
    QTest::newRow("common noun in three other lines, however many")
        << QStringList{pharaons, "junior/QueJ:3|Quel pharaon a bâti Abou Simbel ?|Narmer|Ramsès II|Djéser|Téti|2",
                       "junior/QueJ:4|Quel pharaon a bâti la grande pyramide ?|Khéops|Sésostris|Djéser|Téti|1",
                       "junior/QueJ:5|Quel pharaon était une femme ?|Hatchepsout|Ahmôsis|Djéser|Néchao|1"}
        << QStringList{}
        << QStringList{"junior/QueJ:2|Les pharaons|junior/QueJ:3|word in the question",
                       "junior/QueJ:2|Les pharaons|junior/QueJ:4|word in the question",
                       "junior/QueJ:2|Les pharaons|junior/QueJ:5|word in the question"}
        << QStringList{};

    // "volcanique" gives away "Un volcan" across categories.
    QTest::newRow("an adjective of the answer")
        << QStringList{"junior/QueB:8|Comment appelle-t-on une montagne qui peut entrer en éruption ?|Un geyser|"
                       "Un canyon|Un plateau|Un volcan|4",
                       "junior/QueJ:45|Quelle ville romaine a été ensevelie par une éruption volcanique en 79 ?|"
                       "Syracuse|Ravenne|Pompéi|Ostie|3"}
        << QStringList{} << QStringList{"junior/QueB:8|Un volcan|junior/QueJ:45|word in the question"}
        << QStringList{};
    // Country and people are tied both ways: "Égyptiens" and "Égypte" between two right proposals,
    // "japonais" and "marocain" in questions.
    QTest::newRow("the people of a country")
        << QStringList{"junior/QueJ:24|Dans quel pays vivaient les samouraïs ?|Le Japon|La Chine|L'Inde|La Corée|1",
                       "difficile/QueR:8|Quel cinéaste japonais a réalisé « Les Sept Samouraïs » ?|Akira Kurosawa|"
                       "Kenji Mizoguchi|Nagisa Oshima|Takeshi Kitano|1",
                       "junior/QueB:14|Dans quel pays se trouve Marrakech ?|La Tunisie|L'Algérie|Le Maroc|L'Égypte|3",
                       "moyen/QueO:5|Quel plat marocain cuit dans un pot de terre ?|La paella|Le tajine|Le "
                       "goulash|La moussaka|2",
                       "junior/QueJ:10|Quel peuple a bâti les pyramides de Gizeh ?|Les Grecs|Les Romains|Les "
                       "Égyptiens|Les Perses|3",
                       "junior/QueB:2|Où coule le Nil ?|En Égypte|En Inde|Au Pérou|Au Chili|1"}
        << QStringList{}
        << QStringList{"junior/QueJ:10|Les Égyptiens|junior/QueB:2|name in the right proposal",
                       "junior/QueB:2|En Égypte|junior/QueJ:10|name in the right proposal",
                       "junior/QueJ:24|Le Japon|difficile/QueR:8|name in the question",
                       "junior/QueB:14|Le Maroc|moyen/QueO:5|name in the question"}
        << QStringList{};
    // Between L'Allemagne and allemand the two directions come out as different kinds of link,
    // name one way and word the other.
    QTest::newRow("a people whose name is not the country's")
        << QStringList{"junior/QueB:2|Quel pays a pour capitale Berlin ?|L'Autriche|L'Allemagne|La Suisse|La "
                       "Pologne|2",
                       "junior/QueM:3|Dans quelle langue les frères Grimm écrivaient-ils ?|En anglais|En "
                       "allemand|En danois|En néerlandais|2"}
        << QStringList{}
        << QStringList{"junior/QueB:2|L'Allemagne|junior/QueM:3|name in the right proposal",
                       "junior/QueM:3|En allemand|junior/QueB:2|word in the right proposal"}
        << QStringList{};
    // Alger is no people of L'Algérie, and L'argent none of L'Argentine: no fault.
    QTest::newRow("a capital is no people of its country")
        << QStringList{"junior/QueB:2|Quel pays a le plus grand territoire d'Afrique ?|Le Soudan|L'Algérie|Le "
                       "Tchad|La Libye|2",
                       "junior/QueB:3|Quelle ville fait face à Marseille au sud ?|Tunis|Alger|Rabat|Tripoli|2",
                       "junior/QueV:2|Quel métal a pour symbole Ag ?|L'or|L'argent|Le cuivre|Le zinc|2",
                       "junior/QueO:2|Quel pays a gagné la Coupe du monde en 1978 ?|Le Brésil|L'Italie|L'Argentine|"
                       "La France|3"}
        << QStringList{} << QStringList{} << QStringList{};

    // Andersen alone in the other question gives away "Hans Christian Andersen".
    QTest::newRow("surname alone")
        << QStringList{"junior/QueM:2|Qui a écrit « La Petite Sirène » ?|Charles Perrault|Hans Christian "
                       "Andersen|Les frères Grimm|Lewis Carroll|2",
                       "junior/QueM:3|Quel conte d'Andersen suit un caneton moqué ?|« Poucette »|« Le Vilain Petit "
                       "Canard »|« Le Rossignol »|« Le Briquet »|2"}
        << QStringList{}
        << QStringList{"junior/QueM:2|Hans Christian Andersen|junior/QueM:3|surname in the question"} << QStringList{};
    // Only "La Fontaine" with its particle counts: "Fontaine" alone in the football question is
    // not listed.
    QTest::newRow("surname with its particle")
        << QStringList{"junior/QueM:2|Qui a écrit « Le Corbeau et le Renard » ?|Molière|Jean de La Fontaine|"
                       "Charles Perrault|Victor Hugo|2",
                       "junior/QueM:3|Dans la fable de La Fontaine, qui gagne la course ?|Le lièvre|La tortue|"
                       "Le chien|Le loup|2",
                       "junior/QueO:2|Combien de buts l'attaquant Fontaine a-t-il marqués en 1958 ?|10|11|12|13|4"}
        << QStringList{} << QStringList{"junior/QueM:2|Jean de La Fontaine|junior/QueM:3|surname in the question"} << QStringList{};
    // "Auguste" closes the answer Philippe Auguste but is Rodin's first name in the question, so
    // nothing is listed.
    QTest::newRow("a first name is no surname")
        << QStringList{"difficile/QueJ:2|Quel roi a gagné à Bouvines ?|Louis VII|Philippe Auguste|Louis VIII|"
                       "Henri II|2",
                       "difficile/QueJ:3|Quelle œuvre d'Auguste Rodin montre un homme assis ?|Le Penseur|Le "
                       "Baiser|L'Âge d'airain|Balzac|1"}
        << QStringList{} << QStringList{} << QStringList{};

    // Hercule against Hercule Poirot and King Kong against Hong Kong are parts of other names, not
    // the answer again.
    QTest::newRow("a name against another name is part of it")
        << QStringList{"junior/QueM:2|Quel héros a accompli douze travaux ?|Ulysse|Hercule|Persée|Achille|2",
                       "junior/QueM:3|Quel détective belge est né sous la plume d'Agatha Christie ?|Jules Maigret|"
                       "Arsène Lupin|Hercule Poirot|Joseph Rouletabille|3",
                       "junior/QueR:2|Quel gorille géant grimpe sur un gratte-ciel ?|King Kong|Godzilla|Mighty Joe|"
                       "Gorgo|1",
                       "junior/QueJ:2|Quel traité a cédé Hong Kong au Royaume-Uni ?|Nankin|Pékin|Tianjin|Shimonoseki|1"}
        << QStringList{} << QStringList{} << QStringList{};

    // Only a whole proposal written as a person's name makes a one-word name
    // part of another; a brand before its model, a city in a club's name, a
    // king's number, or any name in a question are that name again.
    const QString gameBoy = "moyen/QueR:2|Quelle entreprise japonaise a lancé la Game Boy ?|Sega|Nintendo|Sony|Bandai|2";
    QTest::newRow("a brand before its model is the brand")
        << QStringList{gameBoy, "moyen/QueR:3|Quelle console portable à deux écrans est sortie en 2004 ?|Game Gear|PSP|"
                                "Nintendo DS|N-Gage|3"}
        << QStringList{} << QStringList{"moyen/QueR:2|Nintendo|moyen/QueR:3|name in the right proposal"}
        << QStringList{};
    // Both directions are listed here, each with its own kind of link.
    QTest::newRow("a city in a club's name is the city")
        << QStringList{"moyen/QueM:2|Dans quelle ville se trouve le musée du Prado ?|Barcelone|Madrid|Séville|Lisbonne|2",
                       "difficile/QueO:3|Quel club a gagné la première Coupe des clubs champions ?|Le Real Madrid|"
                       "Benfica|L'AC Milan|Le Stade de Reims|1"}
        << QStringList{}
        << QStringList{"moyen/QueM:2|Madrid|difficile/QueO:3|name in the right proposal",
                       "difficile/QueO:3|Le Real Madrid|moyen/QueM:2|surname in the right proposal"}
        << QStringList{};
    QTest::newRow("a name against another, in a question")
        << QStringList{"moyen/QueB:4|Quelle ville est surnommée « la ville des vents » ?|Boston|Chicago|Détroit|"
                       "Seattle|2",
                       "moyen/QueO:5|Quel joueur des Chicago Bulls a gagné six titres NBA ?|Larry Bird|Michael "
                       "Jordan|Magic Johnson|Kobe Bryant|2"}
        << QStringList{} << QStringList{"moyen/QueB:4|Chicago|moyen/QueO:5|name in the question"} << QStringList{};
    QTest::newRow("a king's number is no other name")
        << QStringList{"junior/QueJ:2|Quel pharaon a bâti le temple d'Abou Simbel ?|Khéops|Ramsès|Djéser|Narmer|2",
                       "junior/QueJ:3|Quel pharaon a signé la paix avec les Hittites ?|Thoutmôsis III|Ramsès II|"
                       "Séthi Ier|Akhenaton|2"}
        << QStringList{} << QStringList{"junior/QueJ:2|Ramsès|junior/QueJ:3|name in the right proposal"}
        << QStringList{};

    // The answer 40 quoted in the other question is listed.
    QTest::newRow("number")
        << QStringList{"junior/QueO:2|Au tennis, combien vaut le troisième point d'un jeu ?|30|40|45|50|2",
                       "junior/QueO:3|Au tennis, comment dit-on « 40 partout » ?|Égalité|Avantage|Jeu blanc|"
                       "Balle de jeu|1"}
        << QStringList{} << QStringList{"junior/QueO:2|40|junior/QueO:3|number in the question"} << QStringList{};
    // 7 in a question gives nothing; the next row shows that 40 inside GT40 gives nothing either.
    QTest::newRow("a one-digit number tells nothing")
        << QStringList{"junior/QueM:2|Combien de nains suivent Blanche-Neige ?|5|6|7|8|3",
                       "junior/QueM:3|Quel film de Kurosawa réunit 7 samouraïs ?|Ran|Les Sept Samouraïs|Kagemusha|"
                       "Dodes'kaden|2"}
        << QStringList{} << QStringList{} << QStringList{};

    QTest::newRow("a number inside a name tells nothing")
        << QStringList{"moyen/QueM:2|Combien de membres compte l'Académie française ?|40|50|100|30|1",
                       "moyen/QueM:3|Quel constructeur a gagné au Mans en 1966 avec sa GT40 ?|Ford|Jaguar|Ferrari|"
                       "Porsche|1"}
        << QStringList{} << QStringList{} << QStringList{};

    const QString verdi = "moyen/QueM:2|Quel compositeur a écrit « Nabucco » ?|Giuseppe Verdi|Gioachino Rossini|"
                          "Giacomo Puccini|Vincenzo Bellini|1";
    const QString opera = "moyen/QueM:3|Quel opéra est tiré de la pièce « Le roi s'amuse » ?|« Tosca » de Puccini|"
                          "« Rigoletto » de Verdi|« Norma » de Bellini|« Otello » de Rossini|";
    // "« Rigoletto » de Verdi" is listed only when it is the right proposal; as a wrong one among
    // four proposals each naming a composer, it names only a candidate.
    QTest::newRow("through the right proposal")
        << QStringList{verdi, opera + "2"} << QStringList{}
        << QStringList{"moyen/QueM:2|Giuseppe Verdi|moyen/QueM:3|surname in the right proposal"} << QStringList{};
    QTest::newRow("a wrong proposal that only names a candidate")
        << QStringList{verdi, opera + "1"} << QStringList{} << QStringList{} << QStringList{};
    // A wrong proposal that states the fact, "Verdi en tire un opéra", is listed.
    QTest::newRow("through a wrong proposal that says more")
        << QStringList{verdi, "moyen/QueM:3|Qu'est devenue la pièce « Le roi s'amuse » ?|Un ballet|Verdi en tire un "
                              "opéra|Un roman|Un film muet|1"}
        << QStringList{} << QStringList{"moyen/QueM:2|Giuseppe Verdi|moyen/QueM:3|surname in the wrong proposal"} << QStringList{};
    // 15 among proposals that are all numbers of players is only a candidate.
    QTest::newRow("a number among numbers is a candidate")
        << QStringList{"junior/QueO:2|Combien vaut le deuxième point d'un jeu au tennis ?|15|30|40|45|2",
                       "junior/QueO:3|Combien de joueurs compte une équipe de rugby à XV ?|13 joueurs|15 joueurs|"
                       "30 joueurs|11 joueurs|2"}
        << QStringList{} << QStringList{} << QStringList{};
    // A line whose right answer is the same text gives nothing away.
    QTest::newRow("the same answer again gives nothing away")
        << QStringList{verdi, "moyen/QueM:3|Quel compositeur a écrit « La Traviata » ?|Giacomo Puccini|Giuseppe "
                              "Verdi|Vincenzo Bellini|Gioachino Rossini|2"}
        << QStringList{} << QStringList{} << QStringList{};

    const QString vltava = "difficile/QueB:23|Quelle capitale est traversée par la Vltava ?|Bratislava|Vienne|"
                           "Budapest|Prague|4";
    // Vienne, Bratislava and Budapest, the three wrong proposals of the Vltava question, are named
    // together, leaving Prague alone; the next row names two and leaves two candidates.
    QTest::newRow("wrong proposals named elsewhere as what they are")
        << QStringList{"moyen/QueB:2|Quel fleuve traverse Vienne, Bratislava et Budapest ?|Le Danube|Le Rhin|"
                       "L'Elbe|La Vistule|1",
                       vltava}
        << QStringList{} << QStringList{"difficile/QueB:23|Prague|moyen/QueB:2|wrong proposals in the question"}
        << QStringList{};
    QTest::newRow("two wrong proposals named leave two candidates")
        << QStringList{"moyen/QueB:2|Quel fleuve traverse Vienne et Budapest ?|Le Danube|Le Rhin|L'Elbe|La Vistule|1",
                       vltava}
        << QStringList{} << QStringList{} << QStringList{};
    // Years named elsewhere never eliminate: 1991 stays unlisted though the other three appear.
    QTest::newRow("numbers named elsewhere eliminate nothing")
        << QStringList{"moyen/QueJ:75|En quelle année l'URSS a-t-elle été dissoute ?|1985|1993|1991|1989|3",
                       "moyen/QueO:24|Quel pilote a été champion du monde en 1985, 1986, 1989 et 1993 ?|Alain "
                       "Prost|Ayrton Senna|Nelson Piquet|Niki Lauda|1"}
        << QStringList{} << QStringList{} << QStringList{};
    const QString meridien = "moyen/QueB:19|Par quel quartier de Londres passe le méridien d'origine ?|"
                             "Westminster|Camden|Chelsea|Greenwich|4";
    // "Le méridien de Greenwich" ties the answer to what its question asks; the same name in a
    // museum question is only a candidate.
    QTest::newRow("a wrong proposal that ties the answer to its question")
        << QStringList{meridien, "junior/QueB:26|Quelle ligne imaginaire sépare l'hémisphère Nord de l'hémisphère "
                                 "Sud ?|Le méridien de Greenwich|Le tropique du Cancer|L'équateur|Le cercle polaire|3"}
        << QStringList{} << QStringList{"moyen/QueB:19|Greenwich|junior/QueB:26|name in the wrong proposal"}
        << QStringList{};
    // Achab as a wrong proposal among captains is only a candidate.
    QTest::newRow("a wrong proposal of the kind asked is a candidate")
        << QStringList{"moyen/QueM:7|Dans « Moby Dick », quel capitaine poursuit la baleine blanche ?|Nemo|Flint|"
                       "Achab|Smollett|3",
                       "junior/QueM:11|Quel capitaine commande le Nautilus ?|Le capitaine Flint|Le capitaine "
                       "Fracasse|Le capitaine Achab|Le capitaine Nemo|4"}
        << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("a wrong proposal on another subject is a candidate")
        << QStringList{meridien, "junior/QueB:26|Quel musée de Londres garde la pierre de Rosette ?|Le British "
                                 "Museum|Le musée de Greenwich|La Tate|Le Design Museum|1"}
        << QStringList{} << QStringList{} << QStringList{};

    const QString volcan = "junior/QueB:8|Comment appelle-t-on une montagne qui crache de la lave ?|Un geyser|Un "
                           "canyon|Un plateau|Un volcan|4";
    const QString pompei = "|Quel volcan a enseveli Pompéi ?|L'Etna|Le Vésuve|Le Stromboli|Le Teide|2";
    QTest::newRow("across levels, in one mixed questionnaire")
        << QStringList{volcan, "difficile/QueV:3" + pompei} << QStringList{}
        << QStringList{"junior/QueB:8|Un volcan|difficile/QueV:3|word in the question"} << QStringList{};
    QTest::newRow("across levels, in two mixed questionnaires")
        << QStringList{volcan, "difficile/QueV:40" + pompei} << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("one level, far apart")
        << QStringList{volcan, "junior/QueV:70" + pompei} << QStringList{}
        << QStringList{"junior/QueB:8|Un volcan|junior/QueV:70|word in the question"} << QStringList{};
    // An exception names the first three fields of the fault it excuses.
    QTest::newRow("an excused pair") << QStringList{volcan, "difficile/QueV:3" + pompei}
                                     << QStringList{"junior/QueB:8|Un volcan|difficile/QueV:3"} << QStringList{} << QStringList{};
    // An exception matching no fault is itself reported as nothing left to excuse.
    QTest::newRow("an exception that excuses nothing")
        << QStringList{volcan, "difficile/QueV:40" + pompei}
        << QStringList{"junior/QueB:8|Un volcan|difficile/QueV:40"}
        << QStringList{"nothing left to excuse: junior/QueB:8|Un volcan|difficile/QueV:40"} << QStringList{};
    // With a changed answer the old exception stops excusing: the fault comes back and the
    // exception is reported as stale.
    QTest::newRow("an exception whose answer changed")
        << QStringList{volcan, "difficile/QueV:3" + pompei} << QStringList{"junior/QueB:8|Un cratère|difficile/QueV:3"}
        << QStringList{"junior/QueB:8|Un volcan|difficile/QueV:3|word in the question",
                       "nothing left to excuse: junior/QueB:8|Un cratère|difficile/QueV:3"} << QStringList{};
}

// Builds the made-up bank, runs the rule with the row's frame words and exceptions, and strips the
// quoted word from each fault before comparing; QStringList comparison is order-sensitive, so the
// expected faults must come in the rule's order.
void TestSourceQuestions::regleDeReponseDonnee()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, exceptions);
    QFETCH(QStringList, fautes);
    QFETCH(QStringList, cadres);
    QList<Question> banque;
    for (const QString& ligne : lignes)
        banque << ligneInventee(ligne);
    QStringList trouvees;
    for (const QString& faute : ReponsesDonnees::fautes(ReponsesDonnees::paires(banque, cadres), exceptions))
        trouvees << enBref(faute);
    QCOMPARE(trouvees, fautes);
}

void TestSourceQuestions::aucuneReponseDonneeAilleurs()
{
    // Source read faults and malformed reviewed lines join the same list as the rule's faults, so
    // one count covers all.
    QStringList fautes;
    const QList<Question> toutes = banque(fautes);
    const QStringList revues = exceptionsRevues(fautes);
    const QStringList cadres = motsCadres(fautes);
    for (const QString& faute : ReponsesDonnees::fautes(ReponsesDonnees::paires(toutes, cadres), revues))
        fautes << faute;
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
}

// The rule's mixed questionnaires are the ones the question tool builds.
void TestSourceQuestions::melangesCommeLOutil()
{
    QStringList fautes;
    const QList<Question> toutes = banque(fautes);
    QCOMPARE(fautes, QStringList{});
    // Three levels, each indexed by category, filled with just the place of every question as
    // origine.
    std::array<FabriqueQuestions::Niveau, 3> niveaux;
    for (const Question& q : toutes) {
        FabriqueQuestions::QuestionSource s;
        s.origine = q.lieu;
        // Level and category come from the question's own fields: its niveau, and the part of
        // fichier after '/'.
        niveaux[static_cast<size_t>(Niveaux.indexOf(q.niveau))]
               [static_cast<size_t>(Codes.indexOf(q.fichier.section('/', 1)))]
                   .append(s);
    }
    // Entries 3 to 5 of the rule's questionnaires are compared with the tool's mixes 0 to 2, as
    // lists of positions in toutes.
    const QList<QList<qsizetype>> questionnaires = ReponsesDonnees::questionnaires(toutes);
    for (int rang = 0; rang < 3; ++rang) {
        QStringList parLOutil;
        for (const QList<FabriqueQuestions::QuestionSource>& categorie : FabriqueQuestions::melange(niveaux, rang))
            for (const FabriqueQuestions::QuestionSource& s : categorie)
                parLOutil << s.origine;
        QStringList parLaRegle;
        for (qsizetype i : questionnaires[3 + rang])
            parLaRegle << toutes[i].lieu;
        // Sorted because only which questions a mix holds is compared, not their order.
        parLOutil.sort();
        parLaRegle.sort();
        QCOMPARE(parLaRegle, parLOutil);
    }
}

// Files sharing their run of right-answer numbers would let a player who
// learned one order answer the other blind.
void TestSourceQuestions::suitesDeReponsesDistinctes()
{
    QStringList fautes;
    QHash<QString, QString> fichierParSuite;
    QHash<QString, QString> suiteParFichier;
    QStringList ordre;
    // Each file's right-answer numbers are concatenated in line order, e.g. 2, 1, 4 gives "214";
    // with numbers in 1..4, as banqueComplete requires, each is one digit.
    for (const Question& q : banque(fautes)) {
        // ordre keeps the files in first-seen order so faults are reported in a fixed order.
        if (!suiteParFichier.contains(q.fichier))
            ordre << q.fichier;
        suiteParFichier[q.fichier] += QString::number(q.numero);
    }
    // Eighteen files, one per level and code.
    QCOMPARE(ordre.size(), Niveaux.size() * Codes.size());
    for (const QString& fichier : ordre) {
        const QString suite = suiteParFichier.value(fichier);
        // insert() keeps the latest file for a sequence, so a third copy is reported against the
        // second.
        if (fichierParSuite.contains(suite))
            fautes << fichier + " has the same right-answer numbers, in the same order, as " + fichierParSuite.value(suite);
        fichierParSuite.insert(suite, fichier);
    }
    for (const QString& faute : fautes)
        qWarning().noquote() << faute;
    QCOMPARE(fautes.size(), 0);
}

// GUI-less main: only files are read.
QTEST_GUILESS_MAIN(TestSourceQuestions)
#include "tst_sourcequestions.moc"
