#pragma once
#include "platform/ChameleonButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class EtiquetteSansDebord;

// A picture control. A disabled window does not grey its pictures: the
// board and the quiz are disabled while a child window is open over them,
// and their pictures must keep their look.
class ImageFixe : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// Controls placed in twips. Each control keeps its exact twips geometry (a
// pixel is 15 twips, so reading a position back from pixels would round it).
namespace Controle {

void placer(QWidget* w, float left, float top, float width, float height);
float Left(const QWidget* w);
float Top(const QWidget* w);
float Width(const QWidget* w);
float Height(const QWidget* w);
void setLeft(QWidget* w, float v);
void setTop(QWidget* w, float v);
void setWidth(QWidget* w, float v);
void setHeight(QWidget* w, float v);
void Move(QWidget* w, float left, float top);

void setForeColor(QWidget* w, const QColor& c);
void setBackColor(QWidget* w, const QColor& c);
// A label drawn over a picture: no background of its own.
void rendreTransparent(QWidget* w);
void setFont(QWidget* w, int points, bool gras = false, bool italique = false);

// Labels always show plain text: a name typed as "<b>x" is shown as typed.
QLabel* Label(QWidget* parent, const QString& nom, const QString& caption, float left, float top, float width,
              float height);
// The same, for a text of several lines that must never spill out of it.
EtiquetteSansDebord* LabelSansDebord(QWidget* parent, const QString& nom, const QString& caption, float left,
                                     float top, float width, float height);
// A picture control sized to its picture.
ImageFixe* Image(QWidget* parent, const QString& nom, const QPixmap& image, float left, float top);
// A coloured rectangle.
QFrame* Forme(QWidget* parent, const QString& nom, const QColor& couleur, float left, float top, float width,
              float height);
QFrame* Cadre(QWidget* parent, const QString& nom, float left, float top, float width, float height);
QLineEdit* Texte(QWidget* parent, const QString& nom, const QString& texte, float left, float top, float width,
                 float height);
// The box takes only what the game's 8-bit files can hold: a character
// without a Windows-1252 byte is refused, typed or pasted. With longueurMax,
// the box keeps that many of those characters: the others are dropped
// first, then a paste is cut. (Not the box's maxLength, which cuts first.)
void texteDeFichier(QLineEdit* t, int longueurMax = 0);
QPlainTextEdit* TexteMultiligne(QWidget* parent, const QString& nom, float left, float top, float width,
                                float height);
QRadioButton* Option(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                     float width, float height);
QCheckBox* Case(QWidget* parent, const QString& nom, const QString& caption, float left, float top, float width,
                float height);
QComboBox* Liste(QWidget* parent, const QString& nom, float left, float top, float width, float height);
QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                    float width, float height);
chameleonButton* BoutonJeu(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                           float width, float height,
                           chameleonButton::Style style = chameleonButton::StyleBoutonJeu);
// The hidden focus holder beyond the window's right edge: a text box.
QLineEdit* FocTexte(QWidget* parent, float left, float top);
// The same as a push button: Enter or Space on it clicks it.
QPushButton* FocBouton(QWidget* parent, float left, float top);

// Name of the element i of a control array, as "CmdRep(1)".
inline QString tableau(const QString& nom, int i) { return QStringLiteral("%1(%2)").arg(nom).arg(i); }

} // namespace Controle
