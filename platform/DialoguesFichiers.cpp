#include "platform/DialoguesFichiers.h"

#include "core/Fichiers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// The extension of the dialog's file type, "par" for "Tolvane (*.par)".
QString extensionDuFiltre(const QString& filtre)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)")).match(filtre);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Qt's dialog reads a double quote in the typed name as the start of a list
// of quoted names and keeps a piece only: such a name is taken whole here,
// with the same extension rule and the same question before replacing.
class Dialogue : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    std::optional<QString> nomEntier;

    void accept() override
    {
        auto* ligne = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString tape = ligne ? ligne->text() : QString();
        if (!tape.contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        QString chemin = QDir(directory().absolutePath()).absoluteFilePath(tape);
        if (!defaultSuffix().isEmpty() && !QFileInfo(chemin).fileName().contains(u'.'))
            chemin += u'.' + defaultSuffix();
        const QFileInfo info(chemin);
        if (info.isDir())
            return;
        if (acceptMode() == AcceptSave && info.exists() &&
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate("QFileDialog",
                                                             "%1 already exists.\nDo you want to replace it?")
                                     .arg(info.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        nomEntier = chemin;
        QDialog::accept();
    }
};

// Qt's file list writes sizes and dates in the machine's locale, whatever
// the program's: here they follow the program's ("119 octets", 14/12/2026).
class ColonnesDuProgramme : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* fichiers = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && fichiers && (index.column() == 1 || index.column() == 3)) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == 3)
                return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
            return fichiers->isDir(source) ? QString() : QLocale().formattedDataSize(fichiers->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own dialog, never the desktop's: a desktop dialog would speak the
// desktop's language and refuse a name that does not exist.
std::optional<QString> montrer(Dialogue& dialogue)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // Above the error window too, which stays on top of the others.
    dialogue.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setProxyModel(new ColonnesDuProgramme(&dialogue));
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialogue.nomEntier)
        return dialogue.nomEntier;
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
    Dialogue dialogue(QApplication::activeWindow(), titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    return montrer(dialogue);
}

std::optional<QString> DialoguesQt::enregistrer(const QString& titre, const QString& dossier,
                                                const QString& nomPropose, const QString& filtre)
{
    Dialogue dialogue(QApplication::activeWindow(), titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // As every save dialog of the desktop: a name typed without an extension
    // takes the type's, so that the open dialog lists it.
    dialogue.setDefaultSuffix(extensionDuFiltre(filtre));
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

void localeFrancaise() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
