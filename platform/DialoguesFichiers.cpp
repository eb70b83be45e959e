#include "platform/DialoguesFichiers.h"

#include "core/Fichiers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>

namespace {

// The extension of the dialog's file type, "par" for "Tolvane (*.par)".
QString extensionDuFiltre(const QString& filtre)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)")).match(filtre);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The name of the dialog's file type, "Tolvane" for "Tolvane (*.par)".
QString nomDuFiltre(const QString& filtre)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(.*?)\\s*\\(")).match(filtre);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The list names a file's type and picks its icon from its name and from
// what stat says it is, never from its bytes: Qt's own provider reads a file
// whose extension it does not know, and a read that blocks (a kernel file in
// /proc, say) would freeze the game with its unsaved game. The game's own
// files take the name of the dialog's type.
class TypesParLeNom : public QFileIconProvider {
public:
    TypesParLeNom(QString extension, QString nomDuType)
        : extension_(std::move(extension)), nomDuType_(std::move(nomDuType))
    {
    }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        if (info.isSymLink())
            return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirLinkIcon
                                                                     : QStyle::SP_FileLinkIcon);
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::type(info);
        if (info.isFile() && !extension_.isEmpty() && !nomDuType_.isEmpty() &&
            info.suffix().compare(extension_, Qt::CaseInsensitive) == 0)
            return nomDuType_;
        // A folder, a pipe or a device by what stat says; a file by its name.
        return commentaire(QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension));
    }

    // The types of what the list shows: the game's files and folders.
    QStringList typesListes() const
    {
        return {nomDuType_, commentaire(QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")))};
    }

private:
    static QString commentaire(const QMimeType& mime) { return mime.comment().isEmpty() ? mime.name() : mime.comment(); }

    const QString extension_;
    const QString nomDuType_;
};

// The dialog's file list keeps a pointer to its provider up to its last
// moment: the provider is a base of the dialog, built before it and gone after.
struct AvecTypes {
    explicit AvecTypes(const QString& filtre) : types(extensionDuFiltre(filtre), nomDuFiltre(filtre)) {}
    TypesParLeNom types;
};

// Qt's dialog reads a double quote in the typed name as the start of a list
// of quoted names and keeps a piece only: such a name is taken whole here,
// with the same extension rule and the same question before replacing.
class Dialogue : public AvecTypes, public QFileDialog {
public:
    Dialogue(QWidget* parent, const QString& titre, const QString& dossier, const QString& filtre);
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

protected:
    void showEvent(QShowEvent* e) override;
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

// The given folder, or the nearest folder above it that still exists.
QString dossierExistant(const QString& dossier)
{
    QString chemin = QDir::cleanPath(QDir(dossier).absolutePath());
    while (!QFileInfo(chemin).isDir()) {
        const QString parent = QFileInfo(chemin).absolutePath();
        if (parent == chemin)
            break;
        chemin = parent;
    }
    return chemin;
}

// Qt's own dialog, never the desktop's: a desktop dialog would speak the
// desktop's language and refuse a name that does not exist. Its folder is
// given last: the list is told how to name types before it lists one.
Dialogue::Dialogue(QWidget* parent, const QString& titre, const QString& dossier, const QString& filtre)
    : AvecTypes(filtre), QFileDialog(parent, titre, QString(), filtre)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&types);
    // Above the error window too, which stays on top of the others.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFileMode(QFileDialog::AnyFile);
    setProxyModel(new ColonnesDuProgramme(this));
    if (!dossier.isEmpty())
        setDirectory(dossierExistant(dossier));
}

// The width a cell of the list needs to show a text whole, margins included.
int largeurCellule(const QTreeView& vue, const QString& texte)
{
    QStyleOptionViewItem option;
    option.initFrom(&vue);
    option.font = vue.font();
    option.fontMetrics = QFontMetrics(vue.font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = texte;
    return vue.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &vue).width();
}

// Qt sizes the columns for English samples ("128.88 GB", "10/29/81 02:02PM"):
// "Taille", "Type" and "Dernière modification" are sized here for the longest
// French size, type and date the list shows, and for their own titles. A
// column the player widened in an earlier dialog stays as wide.
void dimensionnerColonnes(Dialogue& dialogue)
{
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue)
        return;
    vue->ensurePolished();
    QHeaderView* entete = vue->header();
    entete->ensurePolished();
    const QLocale francais;

    // Just under the next unit, the longest number of each ("1 023 octets",
    // "1 024,00 Kio").
    QStringList tailles;
    for (qint64 unite = 1; unite <= (qint64(1) << 40); unite <<= 10)
        tailles << francais.formattedDataSize(1023 * unite + (unite > 1 ? 1023 * (unite >> 10) : 0));
    QStringList dates;
    for (const QDateTime& date : {QDateTime(QDate(2028, 12, 28), QTime(23, 58)),
                                  QDateTime(QDate(2000, 10, 10), QTime(10, 10)),
                                  QDateTime(QDate(2044, 4, 24), QTime(14, 44))})
        dates << francais.toString(date, QLocale::ShortFormat);

    const QList<QStringList> textes{tailles, dialogue.types.typesListes(), dates};
    for (int colonne = 1; colonne <= 3; ++colonne) {
        int largeur = entete->sectionSizeHint(colonne);
        for (const QString& texte : textes[colonne - 1])
            largeur = std::max(largeur, largeurCellule(*vue, texte));
        entete->resizeSection(colonne, std::max(largeur, entete->sectionSize(colonne)));
    }
}

// Measured once the dialog has its fonts and its size; the dialog grows, as
// far as the screen allows, to show the four columns without scrolling.
void Dialogue::showEvent(QShowEvent* e)
{
    QFileDialog::showEvent(e);
    dimensionnerColonnes(*this);
    auto* vue = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue)
        return;
    // Room kept for the vertical scroll bar that a long folder brings.
    const int barre = vue->verticalScrollBar()->isVisible()
                          ? 0
                          : vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue->verticalScrollBar());
    const int manque = vue->header()->length() + barre - vue->viewport()->width();
    if (manque <= 0)
        return;
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect();
    const int largeur = ecran.isValid() ? std::min(width() + manque, ecran.width()) : width() + manque;
    if (largeur <= width())
        return;
    // Grown on both sides, as centred as it was, and inside the screen.
    int gauche = x() - (largeur - width()) / 2;
    if (ecran.isValid())
        gauche = std::clamp(gauche, ecran.left(), ecran.left() + ecran.width() - largeur);
    setGeometry(gauche, y(), largeur, height());
}

std::optional<QString> montrer(Dialogue& dialogue)
{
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
