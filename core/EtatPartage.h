#pragma once
#include <QString>
#include <array>
#include <cstdint>

// One question of a bank.
struct FicheQuestion {
    QString Question;
    QString Proposition1;
    QString Proposition2;
    QString Proposition3;
    QString Proposition4;
    QString Reponse;           // text of the right proposal
    std::int16_t NumeroReponse = 0; // 1..4

    const QString& proposition(int n) const;
};

// The questions of one category of the loaded questionnaire: entries 1..75,
// and an entry 0 that stays empty.
struct BanqueQuestions {
    static constexpr int Taille = 75;
    std::array<FicheQuestion, Taille + 1> entrees{};
    FicheQuestion& operator[](int n) { return entrees.at(static_cast<size_t>(n)); }
    const FicheQuestion& operator[](int n) const { return entrees.at(static_cast<size_t>(n)); }
};

// The program-wide shared state: every window reads and writes these fields
// by name. Numbers start at 0 and texts empty; start-up gives the rest.
struct EtatPartage {
    // Message and file helpers
    QString SautLigne;
    QString TexteMessage;
    std::int16_t ReponseMessage = 0;
    std::int16_t ReponseErreur = 0;
    QString TitreProgramme;
    QString VersionProgramme;
    QString DossierProgramme; // ends with a separator
    QString DossierParties;   // ends with a separator

    // Options, kept in "option.ret"
    std::uint8_t Questionnaire = 0;
    std::uint8_t SonYN = 0;
    QString NomJ1;
    QString NomJ2;
    QString NomJ3;
    std::uint8_t Minut = 0;
    std::int16_t Duree = 0;
    std::int16_t ArretQG = 0;
    std::uint8_t Aide = 0;
    std::int16_t DelaiPion = 0;

    // Game set-up and hand-over
    std::uint8_t TypePartie = 0;
    std::uint8_t QuestionnaireCharge = 0;
    // PositionsQuestions[q][k]: next question of questionnaire q (1..6; row 0
    // unused) and category k.
    std::array<std::array<std::int16_t, 6>, 7> PositionsQuestions{};
    std::int16_t NbQuestionsCategorie = 0;
    std::int16_t NbQuestionsQuizz = 0;
    QString Categorie;
    QString TypeCase;
    std::uint8_t JoueurQuiJoue = 0;
    std::int16_t CasePion = 0;
    QString Direction;
    std::int16_t ValeurDeForcee = 0;
    std::uint8_t FenetreControle = 0;
    std::int16_t NbTriangles1 = 0;
    std::int16_t NbTriangles2 = 0;
    std::array<std::uint8_t, 6> Triangles1{};
    std::array<std::uint8_t, 6> Triangles2{};
    std::uint8_t ReponseJuste = 0;
    std::uint8_t CategorieChoisie = 0;
    std::int16_t VerdictQuizz = 0;
    QString BonneReponse;
    QString ReponseDonnee;
    std::uint8_t NbChargements = 0;

    // Window-open flags: the frame re-centres these windows when resized.
    std::uint8_t OuvertEQ = 0;
    std::uint8_t Ouvert2Dem = 0;
    std::uint8_t OuvertCJeu = 0;
    std::uint8_t OuvertEntraine = 0;

    // Error report
    std::int16_t NumeroInterne = 0;
    float NumeroErreur = 0;
    QString TexteErreur;
    std::uint8_t ErreurFatale = 0;
    std::uint8_t NbFenetresErreur = 0;

    // The six banks, in the internal order B R J M V O.
    BanqueQuestions BanqueB, BanqueR, BanqueJ, BanqueM, BanqueV, BanqueO;
    BanqueQuestions& banque(int k);
    const BanqueQuestions& banque(int k) const;
    // The bank of a category code; throws for an unknown code.
    BanqueQuestions& banque(const QString& code);

    // Wedge flags and count of a side (1 red, 2 blue).
    std::array<std::uint8_t, 6>& triangles(int camp) { return camp == 2 ? Triangles2 : Triangles1; }
    std::int16_t& nbTriangles(int camp) { return camp == 2 ? NbTriangles2 : NbTriangles1; }

    // The path of a file of the program folder.
    QString cheminProgramme(const QString& fichier) const { return DossierProgramme + fichier; }
};
