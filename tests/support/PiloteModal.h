#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

// Acts on the modal windows that the code under test opens, one step per
// window, in order. A modal window no step expects is recorded and closed,
// and after a few seconds everything is closed, so that a test never hangs.
class Pilote : public QObject {
public:
    using Etape = std::function<void(QWidget*)>;
    Pilote()
    {
        connect(&minuterie_, &QTimer::timeout, this, [this] { tic(); });
        minuterie_.start(10);
        duree_.start();
    }
    void ajouter(Etape e) { etapes_.push_back(std::move(e)); }
    QStringList imprevus;
    bool toutFait() const { return etapes_.empty(); }

private:
    void tic()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (!m)
            return;
        if (duree_.elapsed() > 5000) {
            imprevus << QStringLiteral("timeout on %1").arg(QString::fromLatin1(m->metaObject()->className()));
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
            return;
        }
        // The window a step has just answered may still be closing.
        if (m == traite_)
            return;
        if (etapes_.empty()) {
            auto* b = qobject_cast<QMessageBox*>(m);
            imprevus << (b ? b->text() : QString::fromLatin1(m->metaObject()->className()));
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
            return;
        }
        Etape e = std::move(etapes_.front());
        etapes_.pop_front();
        traite_ = m;
        e(m);
    }
    QTimer minuterie_;
    QElapsedTimer duree_;
    std::deque<Etape> etapes_;
    QPointer<QWidget> traite_;
};

// The file dialog a step expects, or null with a warning.
inline QFileDialog* dialogue(QWidget* m)
{
    auto* d = qobject_cast<QFileDialog*>(m);
    if (!d)
        qWarning("expected a file dialog, got %s", m->metaObject()->className());
    return d;
}
