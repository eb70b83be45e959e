#pragma once
#include "core/Fichiers.h"
#include "core/ReglagesIni.h"
#include "platform/Services.h"

// The per-user settings store "DirSav.ini" under the user's config folder
// ("Tolvane/DirSav.ini", where Qt's settings class kept it). Read once, only
// when it is a regular file of at most TailleMax bytes: anything else (a
// FIFO, a device, a folder, a huge file) reads as no store and every value
// takes its default. Each write reads the store again and rewrites it whole
// through the atomic writer, keeping every key it holds; when it cannot be
// read, the keys it held when it last could are written back. A store that
// is there but could not be read at first (no permission, an I/O error) is
// never written in that run: every write fails, giving the cause seen then,
// and the file stays as it is.
class ReglagesFichier : public MagasinReglages {
public:
    static constexpr qint64 TailleMax = 1 << 20;

    explicit ReglagesFichier(QString chemin);
    // "<config>/Tolvane/DirSav.ini".
    static QString cheminUtilisateur();

    QString lire(const QString& section, const QString& cle, const QString& defaut = {}) override;
    bool ecrire(const QString& section, const QString& cle, const QString& valeur) override;
    QString raisonEchec() const override { return raison_; }

private:
    void charger();
    Fichiers::Lecture relire(ReglagesIni::Table& table, int* cause = nullptr) const;
    void nettoyer() const;

    QString chemin_;
    bool charge_ = false;
    bool illisible_ = false;
    QString raisonIllisible_; // the cause of the first read, when illisible_
    ReglagesIni::Table table_;
    QString raison_;
};
