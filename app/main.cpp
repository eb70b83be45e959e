#include "shell/Programme.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    Programme programme(std::make_unique<HorlogeReelle>(), Services::reels());
    programme.demarrer();
    if (programme.termine())
        return 0;
    return app.exec();
}
