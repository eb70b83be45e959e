/*
 * Builds a test bench around the whole program: the constructor moves the working directory into a
 * temporary folder, installs the service doubles and hands a manual clock to the program, and the
 * destructor undoes this in reverse. The helpers read and write files in that folder, run start-up
 * on the manual clock, check the message double for faults and unused answers, and click or read
 * controls by name.
 */
#include "support/Banc.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

Banc::Banc() : ancienDossier_(QDir::currentPath())
{
    QDir::setCurrent(dossier.path());
    auto h = std::make_unique<HorlogeManuelle>();
    // Keeps a raw pointer before the unique_ptr moves into the Programme, which then owns the
    // clock.
    horloge = h.get();
    Services s;
    d = Doublures::installer(s);
    prog = std::make_unique<Programme>(std::move(h), std::move(s));
}

Banc::~Banc()
{
    // Destroys the program before clearing pending clock events and restoring the old directory.
    prog.reset();
    HorlogeManuelle::viderEvenements();
    QDir::setCurrent(ancienDossier_);
}

QString Banc::chemin(const QString& fichier) const { return QDir(dossier.path()).filePath(fichier); }

void Banc::ecrireFichier(const QString& fichier, const QByteArray& contenu) const
{
    QFile f(chemin(fichier));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the test file %s", qPrintable(fichier));
    f.write(contenu);
}

QByteArray Banc::lireFichier(const QString& fichier) const
{
    QFile f(chemin(fichier));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Banc::demarrer()
{
    prog->demarrer();
    // Advances the manual clock until Ouvert2Dem is 1, with a 5000 ms limit.
    horloge->runUntil([this] { return prog->etat.Ouvert2Dem == 1; }, 5000);
}

bool Banc::messagesEnOrdre() const
{
    if (!d.messages->fautes().isEmpty()) {
        qWarning() << d.messages->fautes();
        return false;
    }
    if (d.messages->enAttente() != 0) {
        qWarning() << d.messages->enAttente() << "scripted answers were never used";
        return false;
    }
    return true;
}

void Banc::cliquer(const Forme& fenetre, const QString& nomControle)
{
    QWidget* w = fenetre.controle<QWidget>(nomControle);
    // QFAIL returns from this function, so no click follows.
    if (!w)
        QFAIL(qPrintable(QStringLiteral("no control %1 on %2").arg(nomControle, fenetre.nom())));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QString Banc::texte(const Forme& fenetre, const QString& nomControle)
{
    QWidget* w = fenetre.controle<QWidget>(nomControle);
    if (!w)
        return QStringLiteral("<no control %1>").arg(nomControle);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    return {};
}
