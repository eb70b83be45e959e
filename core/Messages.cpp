#include "core/Messages.h"
#include "core/EtatPartage.h"
#include "platform/Services.h"

int BoiteMessage(EtatPartage& etat, ServiceMessages& messages, int style, const QString& titre)
{
    const int reponse = messages.afficher(etat.TexteMessage, style, titre.isEmpty() ? etat.TitreProgramme : titre);
    etat.ReponseMessage = static_cast<std::int16_t>(reponse);
    return reponse;
}

void JouerSon(const EtatPartage& etat, ServiceSon& son, const QString& fichier)
{
    if (etat.SonYN == 1)
        son.jouer(etat.cheminProgramme(fichier));
}
