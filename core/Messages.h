#pragma once
#include <QString>

struct EtatPartage;
class ServiceMessages;
class ServiceSon;

// Shows TexteMessage in a message box titled TitreProgramme unless a title
// is given, stores the answer in ReponseMessage and returns it.
int BoiteMessage(EtatPartage& etat, ServiceMessages& messages, int style, const QString& titre = {});

// Plays a sound of the program folder when sounds are on.
void JouerSon(const EtatPartage& etat, ServiceSon& son, const QString& fichier);
