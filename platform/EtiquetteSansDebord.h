#pragma once
#include <QLabel>
#include <QStringList>

// A label whose lines always stay inside it. The text wraps at blanks when
// it fits that way; otherwise each of its lines is cut short with an
// ellipsis (a long file name, a word wider than the label), and lines that
// still find no room are left out from the end, so the first lines always
// show whole.
class EtiquetteSansDebord : public QLabel {
public:
    using QLabel::QLabel;
    // The lines as they are drawn, top to bottom.
    QStringList lignesAffichees() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
