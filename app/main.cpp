#include "platform/DialoguesFichiers.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    localeFrancaise();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    // The file dialogs and their questions in French; without the
    // translation they stay in English and the game goes on.
    installerTraductionQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Programme programme(std::make_unique<HorlogeReelle>(), Services::reels());
    programme.demarrer();
    if (programme.termine())
        return 0;
    return app.exec();
}
