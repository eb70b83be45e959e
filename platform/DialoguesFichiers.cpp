#include "platform/DialoguesFichiers.h"

#include "core/Fichiers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTranslator>

namespace {

// Qt's own dialog, never the desktop's: a desktop dialog would speak the
// desktop's language and refuse a name that does not exist.
std::optional<QString> montrer(QFileDialog& dialogue)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // Above the error window too, which stays on top of the others.
    dialogue.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList choisis = dialogue.selectedFiles();
    if (choisis.isEmpty() || choisis.first().isEmpty())
        return std::nullopt;
    return choisis.first();
}

// A translation that keeps the bytes it was loaded from: Qt reads them in place.
class TraductionEnMemoire : public QTranslator {
public:
    explicit TraductionEnMemoire(QByteArray octets, QObject* parent)
        : QTranslator(parent), octets_(std::move(octets))
    {
    }
    bool charger(const QString& dossier)
    {
        return load(reinterpret_cast<const uchar*>(octets_.constData()), static_cast<int>(octets_.size()), dossier);
    }

private:
    QByteArray octets_;
};

// Far more than Qt's base translation holds (about 170 KB).
constexpr qint64 TailleMaxTraduction = 8 * 1024 * 1024;

} // namespace

std::optional<QString> DialoguesQt::ouvrir(const QString& titre, const QString& dossier, const QString& filtre)
{
    QFileDialog dialogue(QApplication::activeWindow(), titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    return montrer(dialogue);
}

std::optional<QString> DialoguesQt::enregistrer(const QString& titre, const QString& dossier,
                                                const QString& nomPropose, const QString& filtre)
{
    QFileDialog dialogue(QApplication::activeWindow(), titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // The proposal may be a bare name or the full path of the last save.
    dialogue.selectFile(QDir(dossier).filePath(nomPropose));
    return montrer(dialogue);
}

bool installerTraductionQt(const QString& dossier)
{
    if (!QCoreApplication::instance() || dossier.isEmpty())
        return false;
    // Read like every file the game touches: a regular file of a bounded size.
    QByteArray octets;
    if (Fichiers::lire(QDir(dossier).filePath(QStringLiteral("qtbase_fr.qm")), TailleMaxTraduction, octets) !=
        Fichiers::Lecture::Ok)
        return false;
    auto* traduction = new TraductionEnMemoire(std::move(octets), QCoreApplication::instance());
    if (!traduction->charger(dossier) || !QCoreApplication::installTranslator(traduction)) {
        delete traduction;
        return false;
    }
    return true;
}
