#include "platform/BoitesModales.h"
#include "platform/Forme.h"

namespace {

class MessagesModaux : public ServiceMessages {
public:
    explicit MessagesModaux(std::unique_ptr<ServiceMessages> interne) : interne_(std::move(interne)) {}
    int afficher(const QString& texte, int style, const QString& titre) override
    {
        const Forme::BoiteOuverte boite;
        return interne_->afficher(texte, style, titre);
    }

private:
    std::unique_ptr<ServiceMessages> interne_;
};

class DialoguesModaux : public ServiceDialoguesFichiers {
public:
    explicit DialoguesModaux(std::unique_ptr<ServiceDialoguesFichiers> interne) : interne_(std::move(interne)) {}
    std::optional<QString> ouvrir(const QString& titre, const QString& dossier, const QString& filtre) override
    {
        const Forme::BoiteOuverte boite;
        return interne_->ouvrir(titre, dossier, filtre);
    }
    std::optional<QString> enregistrer(const QString& titre, const QString& dossier, const QString& nomPropose,
                                       const QString& filtre) override
    {
        const Forme::BoiteOuverte boite;
        return interne_->enregistrer(titre, dossier, nomPropose, filtre);
    }

private:
    std::unique_ptr<ServiceDialoguesFichiers> interne_;
};

} // namespace

void entourerBoitesModales(Services& services)
{
    if (services.messages)
        services.messages = std::make_unique<MessagesModaux>(std::move(services.messages));
    if (services.dialogues)
        services.dialogues = std::make_unique<DialoguesModaux>(std::move(services.dialogues));
}
