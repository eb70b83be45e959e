#include "platform/Services.h"
#include "platform/DialoguesFichiers.h"
#include "platform/InstanceVerrou.h"
#include "platform/MessagesQt.h"
#include "platform/ReglagesBureau.h"
#include "platform/ReglagesFichier.h"
#include "platform/SonQt.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cmath>
#include <pwd.h>
#include <random>
#include <unistd.h>

namespace {

class MessagesQt : public ServiceMessages {
public:
    int afficher(const QString& texte, int style, const QString& titre) override
    {
        QMessageBox box(QApplication::activeWindow());
        // Above the error window too, which stays on top of the others.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.setWindowTitle(titre);
        box.setText(texte);
        box.setTextFormat(Qt::PlainText);
        // The game breaks its own lines: the box must not break them again.
        if (auto* libelle = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics fm(libelle->font());
            int largeur = 0;
            for (const QString& ligne : texte.split(QRegularExpression(QStringLiteral("\\r\\n|\\n"))))
                largeur = std::max(largeur, fm.horizontalAdvance(ligne));
            libelle->setMinimumWidth(std::min(largeur + 8, 1000));
        }
        switch (style & 0x70) {
        case Critique: box.setIcon(QMessageBox::Critical); break;
        case Question: box.setIcon(QMessageBox::Question); break;
        case Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        QList<QPair<QPushButton*, int>> boutons;
        auto ajouter = [&](const QString& libelle, QMessageBox::ButtonRole role, int reponse) {
            boutons.append({box.addButton(libelle, role), reponse});
        };
        switch (style & 0x7) {
        case OuiNonAnnuler:
            ajouter(QStringLiteral("Oui"), QMessageBox::YesRole, Oui);
            ajouter(QStringLiteral("Non"), QMessageBox::NoRole, Non);
            ajouter(QStringLiteral("Annuler"), QMessageBox::RejectRole, Annuler);
            break;
        case OuiNon:
            ajouter(QStringLiteral("Oui"), QMessageBox::YesRole, Oui);
            ajouter(QStringLiteral("Non"), QMessageBox::NoRole, Non);
            break;
        default:
            ajouter(QStringLiteral("OK"), QMessageBox::AcceptRole, OK);
            break;
        }
        const int defaut = (style & DeuxiemeParDefaut) && boutons.size() > 1 ? 1 : 0;
        box.setDefaultButton(boutons[defaut].first);
        box.setEscapeButton(boutons.size() == 3 ? boutons[2].first : boutons.last().first);
        box.exec();
        for (const auto& [bouton, reponse] : boutons)
            if (box.clickedButton() == bouton)
                return reponse;
        return boutons.size() == 3 ? Annuler : boutons.last().second;
    }
};

class ShellQt : public ServiceShell {
public:
    bool ouvrir(const QString& chemin) override
    {
        return QFileInfo::exists(chemin) && QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
    }
    bool lancer(const QString& programme, const QStringList& arguments, const QString& dossier) override
    {
        const QFileInfo fichier(programme);
        if (!fichier.isFile() || !fichier.isExecutable())
            return false;
        return QProcess::startDetached(fichier.absoluteFilePath(), arguments, dossier);
    }
};

class PressePapiersQt : public ServicePressePapiers {
public:
    void effacer() override { QGuiApplication::clipboard()->clear(); }
    void mettreTexte(const QString& texte) override { QGuiApplication::clipboard()->setText(texte); }
    QString texte() const override { return QGuiApplication::clipboard()->text(); }
};

class EcranQt : public ServiceEcran {
public:
    float largeurTwips() const override { return Twips::depuisPixels(taille().width()); }
    float hauteurTwips() const override { return Twips::depuisPixels(taille().height()); }

private:
    static QSize taille()
    {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        return ecran ? ecran->size() : QSize(800, 600);
    }
};

class SystemeReel : public ServiceSysteme {
public:
    QString nomOrdinateur() const override { return QSysInfo::machineHostName(); }
    QString nomUtilisateur() const override
    {
        const passwd* pw = getpwuid(getuid());
        return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    }
};

class HasardReel : public Hasard {
public:
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generateur_); }
    void Randomize() override
    {
        generateur_.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    }

private:
    std::mt19937 generateur_{std::random_device{}()};
};

class FinReelle : public ServiceFin {
public:
    void terminer() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    }
};

} // namespace

std::unique_ptr<ServiceMessages> messagesQt() { return std::make_unique<MessagesQt>(); }

Services Services::reels()
{
    Services s;
    s.messages = messagesQt();
    s.dialogues = std::make_unique<DialoguesQt>();
    s.son = std::make_unique<SonQt>();
    s.shell = std::make_unique<ShellQt>();
    s.reglagesBureau = std::make_unique<ReglagesBureauReel>();
    s.reglages = std::make_unique<ReglagesFichier>(ReglagesFichier::cheminUtilisateur());
    s.pressePapiers = std::make_unique<PressePapiersQt>();
    s.ecran = std::make_unique<EcranQt>();
    s.instance = std::make_unique<InstanceVerrou>();
    s.systeme = std::make_unique<SystemeReel>();
    s.hasard = std::make_unique<HasardReel>();
    s.fin = std::make_unique<FinReelle>();
    return s;
}
