// The settings store's file as the game reads it. Any bytes read without a
// crash; the table written back reads as the same table; a text written
// back reads as the same text; the question positions read from it, written
// back through the file and read again, are the same.
#include "core/EtatPartage.h"
#include "core/ReglagesIni.h"
#include "platform/Services.h"
#include "shell/modele/Options.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The store's reading and writing over a table held in memory.
class MagasinTable : public MagasinReglages {
public:
    explicit MagasinTable(ReglagesIni::Table t) : table(std::move(t)) {}
    QString lire(const QString& section, const QString& cle, const QString& defaut) override
    {
        const auto it = table.constFind(ReglagesIni::cle(section, cle));
        return it == table.cend() ? defaut : ReglagesIni::texte(*it).value_or(defaut);
    }
    bool ecrire(const QString& section, const QString& cle, const QString& valeur) override
    {
        table.insert(ReglagesIni::cle(section, cle), ReglagesIni::brut(valeur));
        return true;
    }
    ReglagesIni::Table table;
};

EtatPartage depart()
{
    EtatPartage e;
    for (auto& rangee : e.PositionsQuestions)
        rangee.fill(1);
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const ReglagesIni::Table table = ReglagesIni::lire(octets);
    const QByteArray ecrit = ReglagesIni::composer(table);
    if (ReglagesIni::lire(ecrit) != table)
        std::abort();
    for (const QByteArray& brut : table) {
        const std::optional<QString> t = ReglagesIni::texte(brut);
        if (t && ReglagesIni::texte(ReglagesIni::brut(*t)) != t)
            std::abort();
    }
    // The same bytes as UTF-16 text, halves of pairs included.
    const QString texte(reinterpret_cast<const QChar*>(donnees), static_cast<qsizetype>(taille / 2));
    if (ReglagesIni::texte(ReglagesIni::brut(texte)) != texte)
        std::abort();

    MagasinTable magasin(table);
    EtatPartage e = depart();
    magasin.lire(QStringLiteral("Developpeur"), QStringLiteral("Ordinateur"), QStringLiteral("KEVX"));
    if (!PositionsReglages::lire(e, magasin))
        return 0;
    PositionsReglages::ecrire(e, magasin);
    MagasinTable relu(ReglagesIni::lire(ReglagesIni::composer(magasin.table)));
    EtatPartage apres = depart();
    if (!PositionsReglages::lire(apres, relu) || apres.PositionsQuestions != e.PositionsQuestions)
        std::abort();
    return 0;
}
