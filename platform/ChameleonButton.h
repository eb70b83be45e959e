#pragma once
#include <QAbstractButton>
#include <QColor>

// The skinned push button of the game windows. Only its click, caption,
// enabled state, visibility and position matter to the game.
class chameleonButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Style { StyleBoutonJeu, StyleBoutonClair };

    explicit chameleonButton(QWidget* parent = nullptr, Style style = StyleBoutonJeu);

    void setStyle(Style style);
    Style style() const { return style_; }
    // Some buttons keep their text colour under the mouse.
    void setSurvolColore(bool colore) { survolColore_ = colore; update(); }
    QColor couleurTexte() const;
    bool survole() const { return survol_; }

    QSize sizeHint() const override;
    // The button shows its focus frame while it holds the focus, unless a
    // click gave it and no key has reached it since.
    bool cadreFocus() const { return cadreFocus_ && hasFocus(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Style style_;
    bool survol_ = false;
    bool survolColore_ = true;
    bool cadreFocus_ = false;
};
