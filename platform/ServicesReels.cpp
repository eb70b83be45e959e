#include "platform/Services.h"
#include "platform/DialoguesFichiers.h"
#include "platform/ReglagesBureau.h"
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
#include <QSettings>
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

class SonQt : public ServiceSon {
public:
    void jouer(const QString& chemin) override
    {
        // One sound at a time, as an asynchronous sound of the original
        // platform: the new one cuts the one playing.
        if (courant_) {
            courant_->stop();
            courant_.release()->deleteLater();
        }
        if (!QFileInfo::exists(chemin))
            return;
        courant_ = std::make_unique<QSoundEffect>();
        courant_->setSource(QUrl::fromLocalFile(chemin));
        courant_->play();
    }

private:
    std::unique_ptr<QSoundEffect> courant_;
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

class ReglagesQt : public MagasinReglages {
public:
    QString lire(const QString& section, const QString& cle, const QString& defaut) override
    {
        return magasin()->value(section + QLatin1Char('/') + cle, defaut).toString();
    }
    bool ecrire(const QString& section, const QString& cle, const QString& valeur) override
    {
        // A fresh object for each write: QSettings keeps the first error it
        // met, and a store that failed once must be able to succeed again.
        const auto s = magasin();
        s->setValue(section + QLatin1Char('/') + cle, valeur);
        s->sync();
        // A failed sync leaves the old file in place; the status says so.
        return s->status() == QSettings::NoError;
    }

private:
    static std::unique_ptr<QSettings> magasin()
    {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tolvane"),
                                           QStringLiteral("DirSav"));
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

// One lock file per user: a second copy finds it held.
class InstanceVerrou : public ServiceInstance {
public:
    bool autreInstanceLancee() override
    {
        if (!verrou_) {
            QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            if (dossier.isEmpty())
                dossier = QDir::tempPath();
            verrou_ = std::make_unique<QLockFile>(QDir(dossier).filePath(QStringLiteral("tolvane.lock")));
            verrou_->setStaleLockTime(0);
            tenu_ = verrou_->tryLock(0);
        }
        return !tenu_;
    }

private:
    std::unique_ptr<QLockFile> verrou_;
    bool tenu_ = false;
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

Services Services::reels()
{
    Services s;
    s.messages = std::make_unique<MessagesQt>();
    s.dialogues = std::make_unique<DialoguesQt>();
    s.son = std::make_unique<SonQt>();
    s.shell = std::make_unique<ShellQt>();
    s.reglagesBureau = std::make_unique<ReglagesBureauReel>();
    s.reglages = std::make_unique<ReglagesQt>();
    s.pressePapiers = std::make_unique<PressePapiersQt>();
    s.ecran = std::make_unique<EcranQt>();
    s.instance = std::make_unique<InstanceVerrou>();
    s.systeme = std::make_unique<SystemeReel>();
    s.hasard = std::make_unique<HasardReel>();
    s.fin = std::make_unique<FinReelle>();
    return s;
}
