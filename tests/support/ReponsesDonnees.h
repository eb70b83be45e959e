#pragma once
// The rule that finds a line handing a player another line's right answer,
// apart from the bank so that a few made-up lines can test it. Two lines meet
// when one questionnaire holds both: the whole level (Serie11, 12, 13), or a
// mixed one (SerieP1, P2, P3: questions 1-25, 26-50 or 51-75 of every file of
// every level). A player reads the other line's question and its proposals.
// A wrong proposal that is mostly the answer again ("La Seine" among rivers)
// is one more candidate; one that says more around it ("Panoramix est
// fâché") ties the answer to a fact.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace ReponsesDonnees {

struct Question {
    QString texte;
    QStringList propositions;
    int numero = 0;
    QString lieu;    // "junior/QueB:12": level, file, line of the file
    QString niveau;  // "junior"
    QString fichier; // "junior/QueB"
    int rang = 0;    // 0..74 among the questions of its file
    QString bonne() const { return propositions.value(numero - 1); }
};

inline constexpr int ParMelange = 25; // questions of each file in one mixed questionnaire


struct Mot {
    QString brut;
    QString cle; // as compared: see cle()
    bool nombre = false;
    bool colle = false;      // a number glued to letters, as in "GT40"
    bool apresUnNom = false; // a capitalised word just before it, only a blank or hyphen between
    bool avantUnNom = false; // the same just after it
    bool dansUnePersonne = false; // in a proposal that is one person's name, next to another name word
    bool majuscule() const { return !nombre && brut.at(0).isUpper(); }
};

// Lower case, accents dropped, "œ" as "oe", and a final s or x dropped when
// four letters stay: "Pharaons" and "pharaon" meet, "maïs" and "mai" do not.
inline QString cle(const QString& brut)
{
    QString sortie;
    for (QChar c : brut.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar p = c.toLower();
        if (p == QChar(0x153))
            sortie += QStringLiteral("oe");
        else if (p == QChar(0xE6))
            sortie += QStringLiteral("ae");
        else
            sortie += p;
    }
    if (sortie.size() >= 5 && (sortie.endsWith('s') || sortie.endsWith('x')))
        sortie.chop(1);
    return sortie;
}

// The root shared by a place and its people or adjective: "Japon",
// "japonais" and "japonaises" meet, as do "volcan" and "volcanique", "Égypte"
// and "égyptien". Returns the root and whether a people or adjective ending
// was cut, on a key as cle() gives it (a final s already gone).
struct Racine {
    QString racine;
    bool derive = false; // a people or adjective: an ending such as -ien, -ais, -ique was cut
};

inline Racine racine(const QString& c)
{
    // Irregular pairs, both sides written as cle() writes them.
    static const QHash<QString, QString> irreguliers{
        {"allemand", "allemagne"}, {"allemande", "allemagne"}, {"anglai", "angleterre"},
        {"anglaise", "angleterre"}, {"mexicain", "mexique"}, {"mexicaine", "mexique"},
        {"africain", "afrique"}, {"africaine", "afrique"}, {"peruvien", "perou"},
        {"peruvienne", "perou"}, {"turc", "turquie"}, {"turque", "turquie"},
        {"polonai", "pologne"}, {"polonaise", "pologne"}, {"danoi", "danemark"},
        {"danoise", "danemark"}, {"neerlandai", "pays-bas"}, {"neerlandaise", "pays-bas"},
        {"hollandai", "hollande"}, {"hollandaise", "hollande"}, {"argentin", "argentine"},
        {"argentine", "argentine"}, {"senegalai", "senegal"}, {"senegalaise", "senegal"},
        {"grecque", "grece"}, {"americain", "amerique"}, {"americaine", "amerique"},
        {"indien", "inde"}, {"indienne", "inde"}, {"portugai", "portugal"}, {"portugaise", "portugal"},
        {"chinoi", "chine"}, {"chinoise", "chine"}, {"russe", "russie"}, {"grec", "grece"},
        {"iranien", "iran"}, {"iranienne", "iran"}, {"cubain", "cuba"}, {"cubaine", "cuba"}};
    static const QSet<QString> pays = [] {
        QSet<QString> s;
        for (const QString& v : irreguliers)
            s << v;
        return s;
    }();
    if (irreguliers.contains(c))
        return {irreguliers.value(c), true};
    if (pays.contains(c))
        return {c, false};
    static const QStringList derivees{"iennes", "ienne", "ien", "eenne", "een", "aise", "ai", "aine", "ain",
                                      "oise", "oi", "ique", "ole", "ol"};
    // Five letters at least stay: "mortaise" is no word of "mort", nor
    // "terrain" of "Terre".
    for (const QString& fin : derivees)
        if (c.endsWith(fin) && c.size() - fin.size() >= 5)
            return {c.chopped(fin.size()), true};
    for (const QString& fin : {QStringLiteral("ie"), QStringLiteral("e"), QStringLiteral("a")})
        if (c.endsWith(fin) && c.size() - fin.size() >= 4)
            return {c.chopped(fin.size()), false};
    return {c, false};
}

// Two different words of one family: the same root, and one of them is
// the people or adjective ("Alger" is no word of "Algérie", nor "Georges"
// of "Géorgie").
inline bool memeFamille(const QString& a, const QString& b)
{
    if (a == b)
        return false;
    // Asked some million times over the bank: each word's root once.
    static QHash<QString, Racine> connues;
    const auto de = [](const QString& c) -> const Racine& {
        auto it = connues.constFind(c);
        if (it == connues.cend())
            it = connues.insert(c, racine(c));
        return *it;
    };
    const Racine ra = de(a);
    const Racine rb = de(b);
    return ra.racine == rb.racine && ra.racine.size() >= 4 && (ra.derive || rb.derive);
}

// Small words that tell nothing: "La forêt tropicale" is looked for as
// "forêt tropicale", also when written "de la forêt tropicale".
inline bool estArticle(const QString& c)
{
    static const QSet<QString> articles{"le", "la", "les", "l", "un", "une", "des", "du",
                                        "de", "d", "au", "aux", "a", "en", "et"};
    return articles.contains(c);
}

// A king's or pope's number: "Ier", "II", "XIV".
inline bool estOrdinal(const QString& brut)
{
    static const QRegularExpression ordinal(QStringLiteral("^(?:[IVXL]+|Ier|Ire|Ère)$"));
    return ordinal.match(brut).hasMatch();
}

// Words and numbers; "1 500" and "42,195" are one number each. A proposal
// is a name or a noun, a question a sentence: only the proposal's first
// word may be a name.
inline QList<Mot> mots(const QString& texte, bool proposition = false)
{
    QList<Mot> sortie;
    QList<qsizetype> debuts, fins;
    const qsizetype n = texte.size();
    const auto chiffre = [&](qsizetype i) { return i < n && texte.at(i).isDigit(); };
    qsizetype i = 0;
    while (i < n) {
        const qsizetype debut = i;
        Mot m;
        if (chiffre(i)) {
            m.nombre = true;
            while (chiffre(i))
                ++i;
            // A blank then exactly three digits goes on the same number.
            while (i < n && (texte.at(i) == ' ' || texte.at(i) == QChar(0xA0)) && chiffre(i + 1) && chiffre(i + 2) &&
                   chiffre(i + 3) && !chiffre(i + 4))
                i += 4;
            if (i + 1 < n && texte.at(i) == ',' && chiffre(i + 1)) {
                ++i;
                while (chiffre(i))
                    ++i;
            }
            m.brut = texte.mid(debut, i - debut);
            m.cle = m.brut;
            m.cle.remove(' ').remove(QChar(0xA0));
            m.colle = (debut > 0 && texte.at(debut - 1).isLetter()) || (i < n && texte.at(i).isLetter());
        } else if (texte.at(i).isLetter()) {
            while (i < n && texte.at(i).isLetter())
                ++i;
            m.brut = texte.mid(debut, i - debut);
            m.cle = cle(m.brut);
        } else {
            ++i;
            continue;
        }
        sortie << m;
        debuts << debut;
        fins << i;
    }
    // "Hercule" in "Hercule Poirot", "Kong" in "Hong Kong", "Lee" in
    // "Berners-Lee": one name standing against another is part of it.
    // Articles are no names.
    const auto nom = [&](qsizetype k) {
        return (k > 0 || proposition) && sortie[k].majuscule() && !estArticle(sortie[k].cle);
    };
    const auto joints = [&](qsizetype k) {
        for (qsizetype c = fins[k]; c < debuts[k + 1]; ++c)
            if (texte.at(c) != ' ' && texte.at(c) != '-')
                return false;
        return true;
    };
    for (qsizetype k = 0; k + 1 < sortie.size(); ++k) {
        sortie[k].avantUnNom = joints(k) && nom(k + 1);
        sortie[k + 1].apresUnNom = joints(k) && nom(k);
    }
    // "Hercule Poirot", "Philippe Auguste": a proposal that is a person's
    // name, no article first. "La Nintendo DS", "Le Real Madrid" and
    // "Ramsès II" name the brand, the city, the king.
    const auto motDeNom = [&](qsizetype k) {
        const QString& b = sortie[k].brut;
        return nom(k) && b.size() >= 2 && b.at(1).isLower() && !estOrdinal(b);
    };
    bool personne =
        proposition && !sortie.isEmpty() && !texte.startsWith(QChar(0xAB)) && !estArticle(sortie[0].cle);
    for (const Mot& m : sortie)
        personne = personne && !m.nombre && (m.majuscule() || estArticle(m.cle));
    for (qsizetype k = 0; personne && k < sortie.size(); ++k)
        sortie[k].dansUnePersonne =
            (k > 0 && joints(k - 1) && motDeNom(k - 1)) || (k + 1 < sortie.size() && joints(k) && motDeNom(k + 1));
    return sortie;
}

inline QList<Mot> pleins(const QList<Mot>& liste)
{
    QList<Mot> sortie;
    for (const Mot& m : liste)
        if (!estArticle(m.cle))
            sortie << m;
    return sortie;
}

inline QStringList cles(const QList<Mot>& liste)
{
    QStringList sortie;
    for (const Mot& m : liste)
        sortie << m.cle;
    return sortie;
}

// One line as the rule reads it, cut into words once.
struct Lue {
    QList<Mot> question;
    QList<Mot> bonne;          // the right proposal
    QList<Mot> questionPleine; // the question, small words aside
    QList<Mot> reponse;        // the right proposal, small words aside
    QList<QList<Mot>> fausses; // the wrong proposals
    QList<QList<Mot>> faussesPleines;
    QString texteReponse;      // as written
    QString nomDeFamille;      // the name that ends a person-like answer, or empty
    QStringList faussesTextes; // the wrong proposals as written
};

// "Hans Christian Andersen" ends with "Andersen", "Jean de La Fontaine" with
// "La Fontaine", "Napoléon Ier" with no surname; "Le mont Fuji" is no person,
// nor is a title in quotes.
inline QString nomDeFamille(const QString& reponse, const QList<Mot>& reponsePleine)
{
    if (reponsePleine.isEmpty() || reponse.startsWith(QChar(0xAB)))
        return {};
    for (const Mot& m : reponsePleine)
        if (!m.majuscule())
            return {};
    QStringList parts = reponse.split(' ', Qt::SkipEmptyParts);
    while (!parts.isEmpty() && estOrdinal(parts.last()))
        parts.removeLast();
    if (parts.size() < 2)
        return {};
    static const QStringList particules{"La", "Le", "Du", "Des", "De", "Da", "Di", "Van", "Von"};
    if (parts.size() >= 3 && particules.contains(parts.at(parts.size() - 2)))
        return parts.at(parts.size() - 2) + ' ' + parts.last();
    return parts.last();
}

inline Lue lue(const Question& q)
{
    Lue l;
    l.question = mots(q.texte);
    l.bonne = mots(q.bonne(), true);
    l.questionPleine = pleins(l.question);
    l.reponse = pleins(l.bonne);
    l.texteReponse = q.bonne();
    l.nomDeFamille = nomDeFamille(q.bonne(), l.reponse);
    for (int i = 0; i < q.propositions.size(); ++i)
        if (i != q.numero - 1) {
            l.fausses << mots(q.propositions[i], true);
            l.faussesPleines << pleins(l.fausses.last());
            l.faussesTextes << q.propositions[i];
        }
    return l;
}

// One questionnaire's words that stand in lower case somewhere, so are no
// names.
struct Lexique {
    QSet<QString> minuscules;
};

inline Lexique lexique(const QList<Question>& questionnaire)
{
    Lexique lex;
    for (const Question& q : questionnaire)
        for (const QString& texte : QStringList{q.texte} + q.propositions)
            for (const Mot& m : mots(texte))
                if (!m.nombre && m.brut.at(0).isLower())
                    lex.minuscules << m.cle;
    return lex;
}

enum class Sorte { ReponseEntiere, Nom, MotRare, NomDeFamille, Nombre, Elimination };

inline QString nomSorte(Sorte s)
{
    switch (s) {
    case Sorte::ReponseEntiere: return QStringLiteral("whole answer");
    case Sorte::Nom: return QStringLiteral("name");
    case Sorte::MotRare: return QStringLiteral("word");
    case Sorte::NomDeFamille: return QStringLiteral("surname");
    case Sorte::Nombre: return QStringLiteral("number");
    case Sorte::Elimination: return QStringLiteral("wrong proposals");
    }
    return {};
}

// What of a right answer gives it away when another line names it.
struct Cle {
    Sorte sorte;
    QStringList cles;
    bool majuscule = false; // only written with its capital
    bool seul = false;      // a name standing alone, no other name against it
    QString texte;          // as written in the answer
};

// Units that leave a number answer bare: "40", "50 m", "66 millions".
inline bool estUnite(const QString& c)
{
    static const QSet<QString> unites{"m", "km", "cm", "mm", "kg", "g", "t", "s", "min", "minute", "h", "heure",
                                      "an", "ans", "metre", "million", "milliard", "c", "n"};
    return unites.contains(c);
}

// A bare number of two digits or more ("40", "50 m"); an answer of two words
// or more, whole; a one-word answer, as a name when never written small in
// the questionnaire, else as a word of three letters or more; the surname of
// a person-like answer. However many lines hold it, a key is looked for,
// unless it is one of the reviewed frame words ("France", "pays"), which
// stand in so many lines that they point at none.
inline QList<Cle> clesDe(const QList<Mot>& r, const QString& texte, const QString& famille, const Lexique& lex,
                         const QSet<QString>& cadres)
{
    QList<Cle> sortie;
    if (r.isEmpty())
        return sortie;
    bool nombreNu = r.first().nombre && r.first().cle.section(',', 0, 0).size() >= 2;
    for (qsizetype i = 1; i < r.size(); ++i)
        nombreNu = nombreNu && !r[i].nombre && estUnite(r[i].cle);
    if (nombreNu) {
        if (!cadres.contains(r.first().cle))
            sortie << Cle{Sorte::Nombre, {r.first().cle}, false, false, r.first().brut};
        return sortie;
    }
    if (r.size() >= 2)
        sortie << Cle{Sorte::ReponseEntiere, cles(r), false, false, texte};
    if (r.size() == 1 && !r.first().nombre && !cadres.contains(r.first().cle)) {
        const Mot& m = r.first();
        if (m.majuscule() && !lex.minuscules.contains(m.cle))
            sortie << Cle{Sorte::Nom, {m.cle}, true, true, m.brut};
        else if (m.cle.size() >= 3)
            sortie << Cle{Sorte::MotRare, {m.cle}, false, false, m.brut};
    }
    if (!famille.isEmpty()) {
        const QStringList c = cles(mots(famille));
        if (!c.isEmpty() && c != cles(r) && !lex.minuscules.contains(c.last()) && !cadres.contains(c.last()))
            sortie << Cle{Sorte::NomDeFamille, c, true, true, famille};
    }
    return sortie;
}

inline QList<Cle> clesDeLaReponse(const Lue& a, const Lexique& lex, const QSet<QString>& cadres)
{
    return clesDe(a.reponse, a.texteReponse, a.nomDeFamille, lex, cadres);
}

struct Lien {
    Sorte sorte;
    QString mot;
    enum Ou { Question, BonneProposition, FausseProposition } ou = Question;
    QString texte() const
    {
        static const char* const lieux[] = {"question", "right proposal", "wrong proposal"};
        return nomSorte(sorte) + QStringLiteral(" « ") + mot + QStringLiteral(" » in the ") +
               QLatin1String(lieux[ou]);
    }
};

// The whole answer is looked for small words aside, the rest word for word;
// a one-word answer also by its people or adjective ("japonais" for "Le
// Japon", "volcanique" for "Un volcan"), written small or not.
inline bool contient(const QList<Mot>& texte, const QList<Mot>& textePlein, const Cle& c)
{
    const QList<Mot>& lus = c.sorte == Sorte::ReponseEntiere ? textePlein : texte;
    const bool unMot = c.sorte == Sorte::Nom || c.sorte == Sorte::MotRare;
    for (qsizetype i = 0; i + c.cles.size() <= lus.size(); ++i) {
        if (unMot && !lus[i].nombre && memeFamille(lus[i].cle, c.cles.first()))
            return true;
        bool egal = true;
        for (qsizetype k = 0; k < c.cles.size() && egal; ++k)
            egal = lus[i + k].cle == c.cles[k];
        if (!egal || (c.majuscule && !lus[i].majuscule()))
            continue;
        // A surname against another name is a first name or part of another
        // ("Hong Kong"); a one-word answer gives way only in a person's name.
        const bool colle = c.sorte == Sorte::NomDeFamille
                               ? lus[i].apresUnNom || lus[i + c.cles.size() - 1].avantUnNom
                               : lus[i].dansUnePersonne;
        if (c.seul && colle)
            continue;
        if (c.sorte == Sorte::Nombre && lus[i].colle)
            continue;
        return true;
    }
    return false;
}

// Words of a question that say nothing of its subject.
inline bool motDeQuestion(const QString& c)
{
    static const QSet<QString> vides{"quel", "quelle", "quels", "quelles", "comment", "combien", "quoi", "dans",
                                     "pour", "avec", "sous", "plus", "moin", "cette", "etait", "sont", "elle",
                                     "leur", "entre", "celui", "celle", "appelle", "appelait", "nomme", "porte"};
    return c.size() < 4 || vides.contains(c);
}

// A wrong proposal names a candidate. It states a fact when it is a phrase
// around the answer ("« Rigoletto » de Verdi"), or when it ties the answer to
// the subject of the answer's own question: "Le méridien de Greenwich" among
// the lines of the equator says where the prime meridian runs. A number
// among numbers, or a name with a word or two ("Le traité de Madrid") on
// another subject, is a candidate still.
inline bool ditPlus(const QList<Mot>& propositionPleine, const Cle& c, const Lue& a)
{
    if (c.sorte == Sorte::Nombre)
        return false;
    if (propositionPleine.size() >= c.cles.size() + 2)
        return true;
    // The kind the question asks for ("quel capitaine", "quel musée") is
    // every candidate's: "Le capitaine Achab" ties nothing to "Moby Dick".
    QSet<QString> sujet;
    for (qsizetype i = 0; i < a.question.size(); ++i) {
        const QString& q = a.question[i].cle;
        const bool genre = i > 0 && (a.question[i - 1].cle.startsWith(QStringLiteral("quel")) ||
                                     a.question[i - 1].cle.startsWith(QStringLiteral("lequel")) ||
                                     a.question[i - 1].cle.startsWith(QStringLiteral("laquelle")));
        if (!a.question[i].nombre && !estArticle(q) && !motDeQuestion(q) && !genre)
            sujet << q;
    }
    for (const Mot& m : propositionPleine) {
        if (m.nombre || c.cles.contains(m.cle) || motDeQuestion(m.cle))
            continue;
        for (const QString& q : sujet)
            if (q == m.cle || memeFamille(q, m.cle))
                return true;
    }
    return false;
}

// Does line b give away the right answer of line a, whose keys are given?
// b's right proposal counts unless it is that same answer again; a wrong
// proposal counts when it says more than the answer alone.
inline std::optional<Lien> lien(const QList<Cle>& clesA, const Lue& a, const Lue& b)
{
    const bool memeReponse = cles(b.reponse) == cles(a.reponse);
    for (const Cle& c : clesA) {
        if (contient(b.question, b.questionPleine, c))
            return Lien{c.sorte, c.texte, Lien::Question};
        if (!memeReponse && contient(b.bonne, b.reponse, c))
            return Lien{c.sorte, c.texte, Lien::BonneProposition};
        for (qsizetype i = 0; i < b.fausses.size(); ++i)
            if (ditPlus(b.faussesPleines[i], c, a) && contient(b.fausses[i], b.faussesPleines[i], c))
                return Lien{c.sorte, c.texte, Lien::FausseProposition};
    }
    return std::nullopt;
}

// Does line b name, as true, every wrong proposal of line a? A player who
// reads "Quel fleuve traverse Vienne, Bratislava et Budapest ?" then strikes
// those three from "Quelle capitale est traversée par la Vltava ?". Years
// named elsewhere say nothing of what they are.
inline std::optional<Lien> elimination(const QList<QList<Cle>>& faussesA, const Lue& b)
{
    if (faussesA.isEmpty())
        return std::nullopt;
    QStringList nommees;
    for (const QList<Cle>& cles : faussesA) {
        bool nommee = false;
        for (const Cle& c : cles)
            if (c.sorte != Sorte::Nombre && (contient(b.question, b.questionPleine, c) || contient(b.bonne, b.reponse, c))) {
                nommee = true;
                nommees << c.texte;
                break;
            }
        if (!nommee)
            return std::nullopt;
    }
    return Lien{Sorte::Elimination, nommees.join(QStringLiteral(", ")), Lien::Question};
}

// The six questionnaires, as lists of indexes into the bank.
inline QList<QList<qsizetype>> questionnaires(const QList<Question>& banque)
{
    const QStringList niveaux{"junior", "moyen", "difficile"};
    QList<QList<qsizetype>> sortie(6);
    for (qsizetype i = 0; i < banque.size(); ++i) {
        const qsizetype niveau = niveaux.indexOf(banque[i].niveau);
        if (niveau >= 0)
            sortie[niveau] << i;
        const int melange = banque[i].rang / ParMelange;
        if (melange >= 0 && melange < 3)
            sortie[3 + melange] << i;
    }
    return sortie;
}

struct Paire {
    QString cle; // "answer place|right answer|other place", as the exceptions file writes it
    QString lien;
};

// Every pair of lines where one gives away the other's answer, each once
// however many questionnaires they meet in, in the bank's order.
inline QList<Paire> paires(const QList<Question>& banque, const QStringList& motsCadres = {})
{
    QSet<QString> cadres;
    for (const QString& m : motsCadres)
        cadres << cle(m);
    QList<Lue> toutes;
    for (const Question& q : banque)
        toutes << lue(q);
    QList<Paire> sortie;
    QSet<QString> vues;
    for (const QList<qsizetype>& indexes : questionnaires(banque)) {
        QList<Question> questions;
        QList<Lue> lues;
        for (qsizetype i : indexes) {
            questions << banque[i];
            lues << toutes[i];
        }
        const Lexique lex = lexique(questions);
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const Lue& a = lues[i];
            const QList<Cle> clesA = clesDeLaReponse(a, lex, cadres);
            // Every wrong proposal needs a key for the line to fall by elimination.
            QList<QList<Cle>> faussesA;
            for (qsizetype k = 0; k < a.fausses.size(); ++k) {
                faussesA << clesDe(a.faussesPleines[k], a.faussesTextes[k],
                                   nomDeFamille(a.faussesTextes[k], a.faussesPleines[k]), lex, cadres);
                if (faussesA.last().isEmpty()) {
                    faussesA.clear();
                    break;
                }
            }
            if (clesA.isEmpty() && faussesA.isEmpty())
                continue;
            for (qsizetype j = 0; j < questions.size(); ++j) {
                if (i == j)
                    continue;
                std::optional<Lien> l = lien(clesA, a, lues[j]);
                if (!l)
                    l = elimination(faussesA, lues[j]);
                if (!l)
                    continue;
                const QString c = questions[i].lieu + '|' + questions[i].bonne() + '|' + questions[j].lieu;
                if (!vues.contains(c))
                    sortie << Paire{c, l->texte()};
                vues << c;
            }
        }
    }
    return sortie;
}

// The pairs no reviewed exception excuses, then the exceptions that excuse
// nothing any more.
inline QStringList fautes(const QList<Paire>& trouvees, const QStringList& exceptions)
{
    QStringList sortie;
    QSet<QString> restantes(exceptions.cbegin(), exceptions.cend());
    for (const Paire& p : trouvees) {
        if (exceptions.contains(p.cle))
            restantes.remove(p.cle);
        else
            sortie << p.cle + '|' + p.lien;
    }
    for (const QString& e : exceptions)
        if (restantes.contains(e))
            sortie << QStringLiteral("nothing left to excuse: ") + e;
    return sortie;
}

} // namespace ReponsesDonnees
