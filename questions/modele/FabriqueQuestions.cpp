/*
 * Turns the writers' UTF-8 question sources into the six stored question files, and checks built
 * files back through the game's own reader. lireDossierSource reads the eighteen category files
 * through lireSource, which reports every fault but still keeps each question it could split.
 * construire stops while the report has any error, builds the three level files and three mixes
 * from melange, and encodes them with ligneStockee and composerFichier. It then hands the six
 * contents to BasculeQuestions::installer. verifierDossier removes leftover temporaries, flags a
 * pending switch, then checks files 1 to 6. Errors and warnings only accumulate in the caller's
 * Rapport.
 */
#include "questions/modele/FabriqueQuestions.h"

#include "core/Categories.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"
#include "questions/modele/BasculeQuestions.h"
#include "questions/modele/FichierQuestions.h"

#include "core/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace FabriqueQuestions {

namespace {

// Names a character for a message: known spaces and controls get words, any other character is
// quoted, then its code point follows in upper-case hex padded to four digits. For example, 0xA0
// gives "espace insécable (U+00A0)", while 0x1F600 keeps all five digits.
QString nomCaractere(char32_t u)
{
    QString nom;
    switch (u) {
    case 0x09: nom = QStringLiteral("tabulation"); break;
    case 0x0D: nom = QStringLiteral("retour chariot"); break;
    case 0xA0: nom = QStringLiteral("espace insécable"); break;
    case 0x202F: nom = QStringLiteral("espace fine insécable"); break;
    case 0x2009: nom = QStringLiteral("espace fine"); break;
    default:
        // The C0 range, DEL and the C1 range 0x80..0x9F all count as control characters.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            nom = QStringLiteral("caractère de contrôle");
        else
            nom = QStringLiteral("« %1 »").arg(QString::fromUcs4(&u, 1));
    }
    return QStringLiteral("%1 (U+%2)").arg(nom, QStringLiteral("%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0')).toUpper());
}

// Gives the bytes refused by octetInterditChiffre a name after their number; any other byte is
// only its number.
QString nomOctet(int o)
{
    switch (o) {
    case 9: return QStringLiteral("9, une tabulation");
    case 10: return QStringLiteral("10, un saut de ligne");
    case 13: return QStringLiteral("13, un retour chariot");
    case 64: return QStringLiteral("64, le signe « @ »");
    default: return QString::number(o);
    }
}

// The four bytes an enciphered field must not produce: tab, LF, CR and "@".
bool octetInterditChiffre(int o) { return o == 9 || o == 10 || o == 13 || o == 64; }

// The faults of one field. A plain field must only avoid the characters
// that separate fields and lines; an enciphered one must also give, at each
// position under the key, no byte that the file format reserves.
void defautsChamp(const QString& texte, const QString& nomChamp, bool chiffre, QStringList& defauts)
{
    // Works on code points rather than UTF-16 units, so a character beyond U+FFFF counts once.
    // Each accepted character is one Windows-1252 byte, so i is also the byte position that picks
    // the key byte.
    const QList<uint> points = texte.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t u = points[i];
        // Composed only for a fault: most characters have none.
        auto ici = [&] { return QStringLiteral("%1 en position %2 %3").arg(nomCaractere(u)).arg(i + 1).arg(nomChamp); };
        if (u == '\t' || u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            defauts << ici() + QStringLiteral(" : caractère invisible interdit ; supprimez-le.");
            continue;
        }
        if (u == '@') {
            defauts << ici() + QStringLiteral(" : le fichier ne peut pas contenir « @ » ; reformulez sans ce signe.");
            continue;
        }
        if (u == '|') {
            defauts << ici() + QStringLiteral(" : « | » sépare les champs et ne peut pas figurer dans un texte.");
            continue;
        }
        // A code point above U+FFFF has no Windows-1252 byte, so it goes straight to the fault
        // without a lookup.
        const auto octet = u <= 0xFFFF ? Texte1252::octet(QChar(static_cast<char16_t>(u))) : std::nullopt;
        if (!octet) {
            defauts << ici() + QStringLiteral(" : absent du jeu de caractères Windows-1252 ; "
                                              "remplacez-le par un caractère courant.");
            continue;
        }
        if (chiffre) {
            // Enciphering adds the position's key byte modulo 256. For example, byte 240 at a
            // place whose key byte is 80 gives (240 + 80) % 256 = 64, "@", which is refused; the
            // same character elsewhere may pass.
            const int crypte = (*octet + FichierQuestions::octetCle(i)) % 256;
            if (octetInterditChiffre(crypte))
                defauts << ici() + QStringLiteral(" : chiffré à cette place il donnerait l'octet %1, que le fichier "
                                                  "ne peut pas contenir ; reformulez le texte (autre mot, ou ce "
                                                  "caractère à une autre place).")
                                       .arg(nomOctet(crypte));
        }
    }
}

// Origin and question text, the prefix of every per-question message.
QString citation(const QuestionSource& q) { return QStringLiteral("%1 (« %2 »)").arg(q.origine, q.question); }

QByteArray octets1252(const QString& texte)
{
    // Only called on checked texts, which all have their byte.
    return Texte1252::encoder(texte).value_or(QByteArray());
}

// Path <dossier>/<level folder>/<category code>.txt; niveau indexes Niveaux, so it must be 0, 1 or
// 2.
QString cheminSource(const QString& dossier, int niveau, int k)
{
    return QDir(dossier).filePath(QStringLiteral("%1/%2.txt").arg(QLatin1String(Niveaux[static_cast<size_t>(niveau)]),
                                                                   Categories::code(k)));
}

} // namespace

// Only the question and the proposal numbered numeroReponse are checked as enciphered; the other
// proposals are checked as plain text. With numeroReponse 0 (not yet known) no proposal gets the
// enciphered check. An empty text is reported and gives no character fault.
QStringList defautsStockage(const QuestionSource& q)
{
    QStringList defauts;
    if (q.question.isEmpty())
        defauts << QStringLiteral("la question est vide.");
    defautsChamp(q.question, QStringLiteral("de la question"), true, defauts);
    for (int n = 1; n <= 4; ++n) {
        const QString& p = q.propositions[static_cast<size_t>(n - 1)];
        if (p.isEmpty())
            defauts << QStringLiteral("la proposition %1 est vide.").arg(n);
        const bool reponse = n == q.numeroReponse;
        defautsChamp(p,
                     reponse ? QStringLiteral("de la proposition %1 (la bonne réponse, stockée chiffrée)").arg(n)
                             : QStringLiteral("de la proposition %1").arg(n),
                     reponse, defauts);
    }
    return defauts;
}

// Lengths are counted in code points, and only lengths strictly above 130 or 40 are warned about.
QStringList avertissementsLongueur(const QuestionSource& q)
{
    QStringList avis;
    const qsizetype lq = q.question.toUcs4().size();
    if (lq > LongueurQuestionConseillee)
        avis << QStringLiteral("%1 : question de %2 caractères (plus de %3), elle risque de ne pas tenir à l'écran.")
                    .arg(citation(q))
                    .arg(lq)
                    .arg(LongueurQuestionConseillee);
    for (int n = 1; n <= 4; ++n) {
        const qsizetype lp = q.propositions[static_cast<size_t>(n - 1)].toUcs4().size();
        if (lp > LongueurPropositionConseillee)
            avis << QStringLiteral("%1 : proposition %2 de %3 caractères (plus de %4), elle risque de ne pas tenir "
                                   "sur son bouton.")
                        .arg(citation(q))
                        .arg(n)
                        .arg(lp)
                        .arg(LongueurPropositionConseillee);
    }
    return avis;
}

QList<QuestionSource> lireSource(const QByteArray& contenu, const QString& nomFichier, Rapport& rapport)
{
    QList<QuestionSource> questions;
    // Counts blank-free, non-comment lines and undecodable lines alike, so a broken line still
    // counts toward the total checked at the end.
    int nombre = 0; // question lines, readable or not
    // A final line break leaves an empty last element, which is skipped as blank.
    const QList<QByteArray> lignes = contenu.split('\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QByteArray brute = lignes[i];
        if (brute.endsWith('\r'))
            brute.chop(1);
        // The UTF-8 byte-order mark is dropped only at the start of the first line.
        if (i == 0 && brute.startsWith("\xEF\xBB\xBF"))
            brute.remove(0, 3);
        const QString origine = QStringLiteral("%1, ligne %2").arg(nomFichier).arg(i + 1);
        // A new decoder for each line keeps one line's bad bytes from affecting the next, and
        // hasError then speaks of this line only.
        auto decodeur = QStringDecoder(QStringDecoder::Utf8);
        const QString ligne = decodeur.decode(brute);
        if (decodeur.hasError()) {
            ++nombre;
            rapport.erreurs << origine + QStringLiteral(" : texte qui n'est pas en UTF-8 ; enregistrez le fichier en UTF-8.");
            continue;
        }
        const QString nette = ligne.trimmed();
        // A "#" after leading spaces still marks a comment; blank and comment lines are not
        // counted.
        if (nette.isEmpty() || nette.startsWith(QLatin1Char('#')))
            continue;
        ++nombre;
        // The untrimmed line is split, so a "|" inside a text gives seven fields and is reported
        // here.
        const QStringList champs = ligne.split(QLatin1Char('|'));
        if (champs.size() != 6) {
            rapport.erreurs << QStringLiteral("%1 (« %2 ») : %3 champs au lieu de 6 ; une question s'écrit "
                                              "question|proposition 1|proposition 2|proposition 3|proposition 4|N, "
                                              "sans « | » dans les textes.")
                                   .arg(origine, nette)
                                   .arg(champs.size());
            continue;
        }
        QuestionSource q;
        q.origine = origine;
        q.question = champs[0].trimmed();
        for (int n = 0; n < 4; ++n)
            q.propositions[static_cast<size_t>(n)] = champs[n + 1].trimmed();
        const QString numero = champs[5].trimmed();
        // Only a single digit 1 to 4 after trimming is accepted: " 4 " passes, "04" does not, and
        // numeroReponse then stays 0.
        if (numero.size() == 1 && numero[0] >= QLatin1Char('1') && numero[0] <= QLatin1Char('4'))
            q.numeroReponse = numero[0].unicode() - '0';
        else
            rapport.erreurs << citation(q) + QStringLiteral(" : le dernier champ « %1 » doit être le numéro de la "
                                                            "bonne réponse, 1, 2, 3 ou 4.")
                                                 .arg(numero);
        // The question is kept even with errors so the count stays right; construire goes no
        // further while any error stands.
        for (const QString& defaut : defautsStockage(q))
            rapport.erreurs << citation(q) + QStringLiteral(" : ") + defaut;
        rapport.avertissements << avertissementsLongueur(q);
        questions.append(q);
    }
    // For example, 74 questions plus a comment line give 74, reported against 75.
    if (nombre != FichierQuestions::LignesParCategorie)
        rapport.erreurs << QStringLiteral("%1 : %2 questions au lieu de %3.")
                               .arg(nomFichier)
                               .arg(nombre)
                               .arg(FichierQuestions::LignesParCategorie);
    return questions;
}

// Encodes each text to Windows-1252 and lets composerLigne build the stored line with the answer
// number. Only for a question with no fault; an unencodable text would become empty bytes.
QByteArray ligneStockee(const QuestionSource& q)
{
    std::array<QByteArray, 4> propositions;
    for (size_t n = 0; n < 4; ++n)
        propositions[n] = octets1252(q.propositions[n]);
    return FichierQuestions::composerLigne(octets1252(q.question), propositions, q.numeroReponse);
}

// Categories are written in array order, and CR LF follows every line, the last one included.
QByteArray composerFichier(const Niveau& niveau)
{
    QByteArray contenu;
    for (const QList<QuestionSource>& categorie : niveau)
        for (const QuestionSource& q : categorie)
            contenu += ligneStockee(q) + "\r\n";
    return contenu;
}

// For each category, line n (0..74) takes level n % 3 and entry rang × 25 + n / 3. For example,
// rang 1 and n = 7 give moyen, entry 27 (0-based). at() needs at least 75 entries per list, which
// a report clear of errors ensures.
Niveau melange(const std::array<Niveau, 3>& niveaux, int rang)
{
    constexpr int ParNiveau = FichierQuestions::LignesParCategorie / 3;
    Niveau m;
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 0; n < FichierQuestions::LignesParCategorie; ++n) {
            const auto& source = niveaux[static_cast<size_t>(n % 3)][static_cast<size_t>(k)];
            m[static_cast<size_t>(k)].append(source.at(rang * ParNiveau + n / 3));
        }
    return m;
}

// A missing file leaves that category empty and the loop goes on, so all faults of the folder are
// reported in one run.
std::array<Niveau, 3> lireDossierSource(const QString& dossierSource, Rapport& rapport)
{
    std::array<Niveau, 3> niveaux;
    for (int niveau = 0; niveau < 3; ++niveau)
        for (int k = 0; k < Categories::Nombre; ++k) {
            const QString chemin = cheminSource(dossierSource, niveau, k);
            // Relative name for messages; the full path appears only in the missing-file message.
            const QString nom = QStringLiteral("%1/%2.txt").arg(QLatin1String(Niveaux[static_cast<size_t>(niveau)]),
                                                                 Categories::code(k));
            QByteArray contenu;
            if (Fichiers::lire(chemin, TailleSourceMaximale, contenu) != Fichiers::Lecture::Ok) {
                rapport.erreurs << QStringLiteral("%1 : fichier manquant ou illisible (%2) ; chaque niveau a besoin "
                                                  "de ses six catégories QueB, QueR, QueJ, QueM, QueV et QueO.")
                                       .arg(nom, chemin);
                continue;
            }
            niveaux[static_cast<size_t>(niveau)][static_cast<size_t>(k)] = lireSource(contenu, nom, rapport);
        }
    return niveaux;
}

bool construire(const QString& dossierSource, const QString& dossierSortie, Rapport& rapport)
{
    const std::array<Niveau, 3> niveaux = lireDossierSource(dossierSource, rapport);
    // Also returns false at once if the caller's report already held errors.
    if (!rapport.ok())
        return false;
    // Questionnaires 1 to 3 are the levels as read; 4 to 6 are the mixes of rang 0, 1 and 2.
    const std::array<Niveau, 6> questionnaires{niveaux[0], niveaux[1], niveaux[2], melange(niveaux, 0),
                                               melange(niveaux, 1), melange(niveaux, 2)};
    std::array<QByteArray, 6> contenus;
    for (size_t q = 0; q < 6; ++q) {
        contenus[q] = composerFichier(questionnaires[q]);
        // The game refuses a file that starts like a byte-order mark.
        if (FichierQuestions::commenceParMarque(contenus[q]))
            rapport.erreurs << citation(questionnaires[q][0].at(0)) +
                                   QStringLiteral(" : première question de %1, son début chiffré ressemble à une "
                                                  "marque d'ordre des octets que le jeu refuse ; reformulez son début.")
                                       .arg(FichierQuestions::nomFichier(static_cast<int>(q) + 1));
    }
    if (!rapport.ok())
        return false;
    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(dossierSortie)) {
        rapport.erreurs << QStringLiteral("%1 : dossier impossible à créer.").arg(dossierSortie);
        return false;
    }
    // All six files or none, even across a failure or a kill.
    BasculeQuestions::Compte compte;
    // installer may first finish a switch left by a killed run; its errors and warnings join the
    // report.
    const bool installe = BasculeQuestions::installer(dossierSortie, contenus, compte);
    rapport.erreurs << compte.erreurs;
    rapport.avertissements << compte.avertissements;
    // The report was clear at the last check, so only installer's errors can make it fail here.
    return installe && rapport.ok();
}

// Reads at most TailleMaximale bytes; each read outcome gets one message, and only Ok goes on to
// the content check.
void verifierFichier(const QString& chemin, Rapport& rapport)
{
    const QString nom = QFileInfo(chemin).fileName();
    QByteArray contenu;
    switch (Fichiers::lire(chemin, FichierQuestions::TailleMaximale, contenu)) {
    case Fichiers::Lecture::Ok:
        verifierContenu(contenu, nom, rapport);
        return;
    case Fichiers::Lecture::Absent:
        rapport.erreurs << QStringLiteral("%1 : fichier introuvable.").arg(nom);
        return;
    case Fichiers::Lecture::PasOrdinaire:
        rapport.erreurs << QStringLiteral("%1 : ce n'est pas un fichier ordinaire.").arg(nom);
        return;
    case Fichiers::Lecture::TropGrand:
        rapport.erreurs << QStringLiteral("%1 : plus de %2 octets, trop grand pour un questionnaire.")
                               .arg(nom)
                               .arg(FichierQuestions::TailleMaximale);
        return;
    case Fichiers::Lecture::Illisible:
        rapport.erreurs << QStringLiteral("%1 : fichier illisible.").arg(nom);
        return;
    }
}

void verifierContenu(const QByteArray& contenu, const QString& nom, Rapport& rapport)
{
    // A file refused by the game for its start is not read further.
    if (FichierQuestions::commenceParMarque(contenu)) {
        rapport.erreurs << QStringLiteral("%1 : commence par une marque d'ordre des octets (BOM) ; le jeu refuse ce "
                                          "fichier, reconstruisez-le avec l'outil.")
                               .arg(nom);
        return;
    }
    FichierQuestions::LecteurQuestions lecteur;
    lecteur.ouvrirContenu(contenu);
    // One decipherer serves every line in file order.
    FichierQuestions::Dechiffreur dechiffreur;
    int nombre = 0;
    for (;;) {
        QByteArray ligne;
        try {
            // The reader signals the end of the file by throwing, so any read failure also ends
            // the loop here.
            ligne = lecteur.ligneSuivante();
        } catch (const ErreurExecution&) {
            break; // end of the file
        }
        ++nombre;
        // Lines past NombreLignes are counted but not checked, so the excess is reported once by
        // the final count.
        if (nombre > FichierQuestions::NombreLignes)
            continue;
        auto ici = [&] { return QStringLiteral("%1, ligne %2").arg(nom).arg(nombre); };
        const qsizetype tabulations = ligne.count('\t');
        // Expects exactly NombreChamps tabs with the last at the end of the line; a line with too
        // many tabs is still parsed below.
        if (tabulations != FichierQuestions::NombreChamps || !ligne.endsWith('\t'))
            rapport.erreurs << ici() + QStringLiteral(" : %1 tabulations au lieu de 7, la dernière en fin de ligne.")
                                         .arg(tabulations);
        // With too few tabs, the parse is skipped and reported with the game's error 5 text.
        if (tabulations < FichierQuestions::NombreChamps) {
            // The game's reader refuses such a line with error 5: said here
            // without running it, since a thrown error is slow to catch.
            rapport.erreurs << ici() + QStringLiteral(" : illisible par le jeu, erreur %1, %2.")
                                         .arg(ErreurExecution::ArgumentIncorrect)
                                         .arg(ErreurExecution::texteStandard(ErreurExecution::ArgumentIncorrect));
            continue;
        }
        FicheQuestion fiche;
        try {
            // The game's own line parser; whatever number and text it throws are reported as the
            // game would give them.
            fiche = FichierQuestions::LigneQuestion(ligne, dechiffreur);
        } catch (const ErreurExecution& e) {
            rapport.erreurs << ici() + QStringLiteral(" : illisible par le jeu, erreur %1, %2.")
                                         .arg(e.NumeroErreur())
                                         .arg(e.TexteErreur());
            continue;
        }
        if (fiche.Question.isEmpty() || fiche.Proposition1.isEmpty() || fiche.Proposition2.isEmpty() ||
            fiche.Proposition3.isEmpty() || fiche.Proposition4.isEmpty())
            rapport.erreurs << ici() + QStringLiteral(" : champ vide.");
        // The stored answer text must equal the proposal that the stored number points to.
        if (fiche.Reponse != fiche.proposition(fiche.NumeroReponse))
            rapport.erreurs << ici() + QStringLiteral(" : la réponse « %1 » n'est pas la proposition %2 « %3 ».")
                                         .arg(fiche.Reponse)
                                         .arg(fiche.NumeroReponse)
                                         .arg(fiche.proposition(fiche.NumeroReponse));
    }
    lecteur.fermer();
    if (nombre != FichierQuestions::NombreLignes)
        rapport.erreurs << QStringLiteral("%1 : %2 lignes au lieu de %3.").arg(nom).arg(nombre).arg(FichierQuestions::NombreLignes);
}

bool verifierDossier(const QString& dossier, Rapport& rapport)
{
    // Only errors added by this call decide the result, whatever the report held before.
    const qsizetype avant = rapport.erreurs.size();
    BasculeQuestions::Compte compte;
    // Removes leftover temporaries before checking, so this check can change the folder.
    BasculeQuestions::retirerProvisoires(dossier, compte);
    rapport.avertissements << compte.avertissements;
    // A pending journal is an error, but the six files are still checked.
    if (BasculeQuestions::enSuspens(dossier))
        rapport.erreurs << QStringLiteral("%1 : bascule des questionnaires inachevée ; relancez la construction pour "
                                          "la terminer.")
                               .arg(QDir(dossier).filePath(QString::fromLatin1(BasculeQuestions::NomJournal)));
    for (int q = 1; q <= 6; ++q)
        verifierFichier(QDir(dossier).filePath(FichierQuestions::nomFichier(q)), rapport);
    return rapport.erreurs.size() == avant;
}

} // namespace FabriqueQuestions
